/*
 * Runs a Python HTTP server as a child process for as long as a test object lives. The constructor
 * spawns the script with its standard output on a pipe and blocks until the child reports its port
 * there. After that the pipe is closed, and the log file in the scratch folder is how requests get
 * back to the test. A failed start is reported as a test failure rather than thrown, and leaves
 * the port at 0 or below.
 */
#include "support/HttpServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

extern char** environ;

namespace testsupport {
namespace {

// From the source tree: a compiler cache may leave __FILE__ relative to the build folder.
std::filesystem::path ScriptPath() {
    // ZELTO_SOURCE_DIR has to be defined by the build; it is joined here as a path, not looked up
    // at run time.
    return std::filesystem::path(ZELTO_SOURCE_DIR) / "tests" / "support" / "http_fixture_server.py";
}

// Reads the "PORT <n>" line the server prints once it listens; 0 on failure.
int ReadPort(int fd) {
    std::string line;
    // The wait is bounded at 20 seconds. Polling in slices of 100 ms lets the loop look at the
    // deadline again even when the child stays silent.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        // A read of 0 bytes means the child closed its output, for example by exiting early. This
        // end is seen only because the constructor closes its own write end before calling
        // ReadPort.
        if (n <= 0) return 0;
        if (c == '\n') break;
        line += c;
    }
    // "PORT 8080" gives 8080: the prefix is 5 characters long and the number starts right after
    // it.
    if (!line.starts_with("PORT ")) return 0;
    return std::atoi(line.c_str() + 5);
}

}  // namespace

HttpServer::HttpServer(std::filesystem::path root) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "HttpServer: pipe failed: " << std::strerror(errno);
        return;
    }
    const std::string script = ScriptPath().string();
    const std::string rootText = root.string();
    const std::string logPath = (scratch_ / "requests.log").string();
    std::vector<std::string> args = {"python3", script, "--root", rootText, "--log", logPath};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change or go away before the spawn.
    // The list ends with a null pointer, as posix_spawnp requires.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The write end becomes standard output first; only then are both original descriptors closed
    // in the child.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    const int rc = ::posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawnp returns its error code, so the message uses rc and not errno.
    if (rc != 0) {
        pid_ = -1;
        ::close(pipeFds[0]);
        ADD_FAILURE() << "HttpServer: cannot start python3: " << std::strerror(rc);
        return;
    }
    port_ = ReadPort(pipeFds[0]);
    ::close(pipeFds[0]);
    if (port_ <= 0) ADD_FAILURE() << "HttpServer: the fixture server did not start (" << script << ")";
}

HttpServer::~HttpServer() {
    // The check matters because kill with -1 would signal every process the user may signal.
    // Waiting reaps the child, and the scratch folder is removed only after this body, when the
    // server has ended.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> HttpServer::Requests() const {
    std::vector<std::string> lines;
    // The log is read afresh on each call; if it does not exist yet, the list is empty.
    std::ifstream in(scratch_ / "requests.log");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
