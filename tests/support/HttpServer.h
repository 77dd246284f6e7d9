#pragma once
// A local HTTP server for tests: http_fixture_server.py started on 127.0.0.1 at
// a free port, stopped when the fixture dies. It serves the files of `root` at
// their relative paths and test endpoints under "/_/":
//   /_/status/<code>        that status, body "status <code>"
//   /_/bytes/<n>            n bytes with Content-Length
//   /_/slow/<seconds>       announces 1000 bytes, sends 10, waits, sends the rest
//   /_/drip/<chunks>/<ms>   chunks of 100 bytes, <ms> apart, with Content-Length
//   /_/redirect?to=<url>    302 to <url>
// Requests() lists what reached the server, as "<METHOD> <path>", in order.

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/TestSupport.h"

namespace testsupport {

class HttpServer {
public:
    explicit HttpServer(std::filesystem::path root = {});
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    bool Running() const { return port_ > 0; }
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
    std::string Url(const std::string& path = "/") const;
    std::vector<std::string> Requests() const;

private:
    TempDir scratch_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
