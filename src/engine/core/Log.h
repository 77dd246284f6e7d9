#pragma once
// Process-wide logging with three levels (plus debug), written to stderr and to
// any number of sinks. Tests add a sink to read exact log texts.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Sinks receive every message, whatever the console level.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Messages below this level are not printed to stderr (default Info;
    // ZELTO_LOG_LEVEL=debug|info|warning|error overrides it at start-up).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
};

}  // namespace engine
