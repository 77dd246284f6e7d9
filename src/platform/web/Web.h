#pragma once
// HTTP GET and HEAD (and file:// reads) through libcurl.
//
// A WebRequest runs on a worker thread of its own once sent; the caller polls
// it (IsDone, Progress, byte counts) from the main thread, or blocks on it with
// Wait(). Every request carries a connect time-out and a total time-out, so
// nothing waits forever. Redirects are followed only to http and https
// addresses; a request reaches only the address it was given (and the
// redirects that address answers with). Nothing here logs: callers decide what
// a failure means to them.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

enum class WebMethod { Get, Head };

enum class WebResult {
    InProgress,       // not sent yet, or still running
    Success,          // finished with a 1xx-3xx status (or a file read)
    ConnectionError,  // no answer: refused, unresolved, timed out, unsupported address, read failure
    ProtocolError,    // the server answered with a 4xx or 5xx status
    Aborted,          // Abort() was called before the request finished
};

struct WebOptions {
    double connectTimeoutSeconds = 10.0;
    // Longest time for the whole request, from sending to the last byte.
    double timeoutSeconds = 60.0;
};

class WebRequest {
public:
    static std::unique_ptr<WebRequest> Get(std::string url, WebOptions options = {});
    static std::unique_ptr<WebRequest> Head(std::string url, WebOptions options = {});

    WebRequest(WebMethod method, std::string url, WebOptions options);
    // Aborts a request still running and waits for its worker.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Starts the transfer; a second call does nothing.
    void Send();
    // Stops the transfer; the request is then done with WebResult::Aborted.
    // Does nothing once the request is done.
    void Abort();

    bool IsDone() const;
    // Blocks until the request is done (bounded by its time-outs), sending it first if needed.
    void Wait();

    // Share of the body received, 0..1: 0 while the size is unknown, 1 once done.
    float Progress() const;
    std::uint64_t DownloadedBytes() const { return downloaded_.load(); }
    // The size the server announced, when it did.
    std::optional<std::uint64_t> TotalBytes() const;

    // The following are meaningful once IsDone().
    WebResult Result() const;
    // The last HTTP status received (0 for file:// reads and when nothing came back).
    long ResponseCode() const;
    // Empty on success; the status line ("HTTP/1.1 404 Not Found") for a
    // protocol error; curl's description of a connection error.
    std::string Error() const;
    // The response body (also the body of an error page).
    const std::string& Body() const;

    const std::string& Url() const { return url_; }
    WebMethod Method() const { return method_; }

private:
    void Run();
    void Finish(WebResult result, long code, std::string error);

    const WebMethod method_;
    const std::string url_;
    const WebOptions options_;

    std::atomic<bool> abort_{false};
    std::atomic<std::uint64_t> downloaded_{0};
    std::atomic<std::uint64_t> total_{0};

    mutable std::mutex mutex_;
    std::condition_variable doneChanged_;
    bool sent_ = false;
    bool done_ = false;
    WebResult result_ = WebResult::InProgress;
    long code_ = 0;
    std::string error_;
    std::string body_;        // written by the worker only until done
    std::string statusLine_;  // worker only

    void* multi_ = nullptr;  // CURLM*, lives until the destructor
    std::thread worker_;
};

// The outcome of a blocking request.
struct WebResponse {
    WebResult result = WebResult::InProgress;
    long responseCode = 0;
    std::string error;
    std::string body;
    bool Ok() const { return result == WebResult::Success; }
};

class Web {
public:
    // Blocking forms: send, wait, and hand back the outcome. The time-out is
    // the longest time for the whole request; the connect time-out is the
    // smaller of it and WebOptions' default.
    static WebResponse Get(const std::string& url, double timeoutSeconds);
    static WebResponse Head(const std::string& url, double timeoutSeconds);
    static WebResponse Send(WebMethod method, const std::string& url, WebOptions options);
};

}  // namespace platform
