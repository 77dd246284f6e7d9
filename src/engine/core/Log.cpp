/*
 * Sends each message to stderr and to the registered sinks. One LogState, guarded by its mutex,
 * holds the sinks and the console level. Write prints and copies the sink list under the lock,
 * then calls the sinks after releasing it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogLevel consoleLevel = InitialLevel();

    // An unset or unrecognised value gives Info; the match is case-sensitive.
    static LogLevel InitialLevel() {
        const char* env = std::getenv("ZELTO_LOG_LEVEL");
        if (env == nullptr) return LogLevel::Info;
        if (std::strcmp(env, "debug") == 0) return LogLevel::Debug;
        if (std::strcmp(env, "warning") == 0) return LogLevel::Warning;
        if (std::strcmp(env, "error") == 0) return LogLevel::Error;
        return LogLevel::Info;
    }
};

LogState& State() {
    // Built on first use, so logging works during static initialisation too; the environment is
    // read at that moment.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (level >= state.consoleLevel) {
            // The explicit length is needed because a string_view may lack a terminating null.
            std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
        }
        // The mutex is not recursive, so a sink that logs or removes itself would deadlock if
        // called under it. The copy also means a sink removed meanwhile may still receive this
        // message.
        sinks = state.sinks;
    }
    if (sinks.empty()) return;
    const std::string text(message);
    for (const SinkEntry& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    std::erase_if(state.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.consoleLevel = level;
}

LogLevel Log::ConsoleLevel() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.consoleLevel;
}

}  // namespace engine
