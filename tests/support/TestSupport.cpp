/*
 * Implements the temporary folder, the log recorder and the plain file helpers used by tests. The
 * folder and the recorder tie a resource to an object's life: the constructor acquires it and the
 * destructor gives it back.
 */
#include "support/TestSupport.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    // Process id, counter and random number keep folders of parallel processes and of one process
    // apart, as in "zelto-test-4242-0-73155".
    path_ = std::filesystem::temp_directory_path() / ("zelto-test-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(counter++) + "-" + std::to_string(rd() % 100000));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
    // The sink holds a pointer to this object, so it must be removed before the object goes.
    sinkId_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
        records_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sinkId_);
}

int LogCapture::Count(engine::LogLevel level, const std::string& fragment) const {
    int n = 0;
    for (const auto& r : records_) {
        // An empty fragment is found in every text, so then the level alone decides.
        if (r.level == level && r.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // A bare file name has no parent, and there is no folder to create for it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace testsupport
