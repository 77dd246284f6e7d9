/*
 * Checks an address by its scheme and passes it on as an argument list, either to the launcher
 * that was set or to a directly spawned process. The launcher is shared state behind a mutex. A
 * spawned program runs on its own while a detached thread waits for its end, so callers learn only
 * whether it started.
 */
#include "platform/os/OpenUrl.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {
namespace {

bool SpawnDetached(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    // posix_spawnp takes mutable char pointers and a null-terminated list. The pointers lead into
    // this copy, which must stay unchanged until the call returns.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from /dev/null instead of sharing this program's standard input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        engine::Log::Error("platform::OpenUrl() cannot start " + args[0] + ": " + std::strerror(rc));
        return false;
    }
    // Reap the opener whenever it ends, so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, in which case it is taken up again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

struct LauncherState {
    std::mutex mutex;
    UrlLauncher launcher;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

std::string Scheme(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string();
}

// The address as it may appear in a log line: short, without control characters.
std::string Shown(std::string_view url) {
    std::string shown(url.substr(0, 200));
    for (char& c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return shown;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
    }
    const std::string scheme = Scheme(url);
    // "mailto:" has seven characters, so at least one more must follow.
    if (scheme == "mailto") return url.size() > 7;
    if (scheme != "http" && scheme != "https") return false;
    // An address needs its host: "https://x", not "https:" or "https:/x".
    const std::string_view rest = url.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.starts_with("//");
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Error("platform::OpenUrl() refused an address that is not an http, https or mailto link: " +
                           Shown(url));
        return false;
    }
    UrlLauncher launcher;
    {
        // Copied out under the lock and called without it, so a launcher may itself call
        // SetUrlLauncher without deadlock.
        std::lock_guard<std::mutex> lock(State().mutex);
        launcher = State().launcher;
    }
    const std::vector<std::string> argv = {"xdg-open", url};
    if (!launcher) return SpawnDetached(argv);  // logs its own failure
    const bool started = launcher(argv);
    if (!started) engine::Log::Error("platform::OpenUrl() could not hand over " + Shown(url));
    return started;
}

void SetUrlLauncher(UrlLauncher launcher) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().launcher = std::move(launcher);
}

}  // namespace platform
