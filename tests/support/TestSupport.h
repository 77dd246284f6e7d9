#pragma once
// Shared test fixtures: a temporary folder removed afterwards, and a log
// capture that records every message while it lives.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct LogRecord {
    engine::LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& Records() const { return records_; }
    // Number of messages of `level` containing `fragment`.
    int Count(engine::LogLevel level, const std::string& fragment = "") const;
    bool Contains(engine::LogLevel level, const std::string& fragment) const { return Count(level, fragment) > 0; }
    int Errors() const { return Count(engine::LogLevel::Error); }
    void Clear() { records_.clear(); }

private:
    int sinkId_ = 0;
    std::vector<LogRecord> records_;
};

// Writes `text` to `path`, creating parent folders.
void WriteFile(const std::filesystem::path& path, const std::string& text);
std::string ReadFile(const std::filesystem::path& path);
// Every line of a JSON-lines file that parses, in order; none for a missing file.
std::vector<engine::json::OrderedJson> ReadJsonLines(const std::filesystem::path& file);

}  // namespace testsupport
