/*
 * Reads, tests and writes whole files, choosing between the local file system and a blocking web
 * request by the form of the path. The public calls share one Read and one Write helper, which
 * take the calling method's name for their log lines and turn exceptions into an empty or false
 * answer. The rooted overloads first pass through ResolveUnder and then call the plain ones. The
 * URL time-out is the one piece of shared state, kept in an atomic so threads can change and read
 * it without a lock.
 */
#include "utility/io/FileTools.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/os/SafePath.h"
#include "platform/storage/Storage.h"
#include "platform/web/Web.h"

namespace CorvitLib::IO {
namespace {

namespace fs = std::filesystem;

// Being a function-local static, the setting is initialised on first use, so code running during
// static initialisation can already call it.
std::atomic<double>& UrlTimeoutSetting() {
    static std::atomic<double> seconds{30.0};
    return seconds;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

void DropBom(std::string& text) {
    // Only one mark at the very start is removed; the same bytes further on stay in the text.
    if (std::string_view(text).starts_with(kBom)) text.erase(0, kBom.size());
}

// Whether `path` names a regular file (following links). Anything else (missing,
// a folder, a device or a pipe) is "no file", answered silently.
bool IsRegularFile(const std::string& path) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

// The local file's bytes; nothing when it is not a file (silently) or cannot be
// read (error logged under `method`).
std::optional<std::string> ReadLocal(const std::string& path, const char* method) {
    // Testing before opening also keeps a pipe from being opened, which could block until a writer
    // appears.
    if (!IsRegularFile(path)) return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        engine::Log::Error(std::string("FileTools::") + method + "() cannot open " + path + ": " +
                           std::strerror(errno));
        return std::nullopt;
    }
    std::string data;
    char buffer[64 * 1024];
    for (;;) {
        // A read may return fewer bytes than asked for, so the loop goes on until 0 marks the end.
        // A 100 KiB file takes at least two data reads with this 64 KiB buffer.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any data arrived; this is no failure, so the
            // read is repeated.
            if (errno == EINTR) continue;
            engine::Log::Error(std::string("FileTools::") + method + "() cannot read " + path + ": " +
                               std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

// The URL's body; nothing (and "File read error: ..." at information level)
// when the request did not succeed.
std::optional<std::string> ReadUrl(const std::string& url) {
    // The time-out is fetched for each request, so a changed setting applies from the next one.
    platform::WebResponse response = platform::Web::Get(url, FileTools::UrlTimeout());
    if (!response.Ok()) {
        engine::Log::Info("File read error: " + response.error);
        return std::nullopt;
    }
    // The body is a member, not a local variable, so without the move it would be copied.
    return std::move(response.body);
}

// Common path of ReadBytes and ReadText. Exceptions, such as running out of memory on a huge file,
// end here as a logged error and an empty answer.
std::optional<std::string> Read(const std::string& path, const char* method) {
    try {
        return FileTools::IsUrl(path) ? ReadUrl(path) : ReadLocal(path, method);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FileTools::") + method + "() " + path + ": " + e.what());
        return std::nullopt;
    }
}

bool Write(const std::string& path, std::string_view data, const char* method) {
    // The URL test comes first because a URL would otherwise be taken for a local path, with
    // folders made from its parts.
    if (FileTools::IsUrl(path)) {
        engine::Log::Error(std::string("FileTools::") + method + "() cannot write to a URL: " + path);
        return false;
    }
    if (path.empty()) {
        engine::Log::Error(std::string("FileTools::") + method + "() no path given");
        return false;
    }
    try {
        return platform::Storage::WriteFileAtomic(fs::path(path), std::string(data));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FileTools::") + method + "() " + path + ": " + e.what());
        return false;
    }
}

std::vector<std::uint8_t> ToBytes(const std::string& data) {
    return {data.begin(), data.end()};
}

// A view over the caller's bytes without a copy; it is valid only as long as they are.
std::string_view AsChars(std::span<const std::uint8_t> data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace

std::optional<std::vector<std::uint8_t>> FileTools::ReadBytes(const std::string& path) {
    auto data = Read(path, "ReadBytes");
    if (!data) return std::nullopt;
    return ToBytes(*data);
}

std::optional<std::string> FileTools::ReadText(const std::string& path) {
    auto text = Read(path, "ReadText");
    // The mark is dropped for text only; ReadBytes hands it on unchanged.
    if (text) DropBom(*text);
    return text;
}

bool FileTools::Exists(const std::string& path) {
    try {
        if (!IsUrl(path)) return IsRegularFile(path);
        // HEAD asks for the answer without its body, so testing a large remote file does not
        // download it.
        const platform::WebResponse response = platform::Web::Head(path, UrlTimeout());
        if (!response.Ok()) {
            engine::Log::Info("File read error: " + response.error);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("FileTools::Exists() " + path + ": " + e.what());
        return false;
    }
}

bool FileTools::WriteBytes(const std::string& path, std::span<const std::uint8_t> data) {
    return Write(path, AsChars(data), "WriteBytes");
}

bool FileTools::WriteText(const std::string& path, std::string_view text) {
    return Write(path, text, "WriteText");
}

std::optional<std::string> FileTools::ResolveUnder(const std::string& root, const std::string& relativePath) {
    // With an empty root the join below would give "/relativePath", an absolute path from the top
    // of the file system.
    if (root.empty()) {
        engine::Log::Error("FileTools::ResolveUnder() no root given for " + relativePath);
        return std::nullopt;
    }
    bool safe = platform::IsSafeRelativePath(relativePath);
    // In a URL these characters start a query, a fragment or an escape: "%2e%2e" can be read as
    // ".." by a server though the plain path test sees no dots. In local file names they are
    // ordinary, so they stay allowed there.
    if (safe && IsUrl(root)) safe = relativePath.find_first_of("?#%") == std::string::npos;
    if (!safe) {
        // The log gets at most 120 bytes, with control characters shown as '?', so a refused path
        // cannot break the log into extra lines.
        std::string shown = relativePath.substr(0, 120);
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20) c = '?';
        }
        engine::Log::Error("FileTools::ResolveUnder() refused a path that leaves its root: " + shown);
        return std::nullopt;
    }
    // Avoids a double slash: "data/" and "data" both give "data/a.txt" for "a.txt". root.back()
    // relies on the empty-root test above.
    return root.back() == '/' ? root + relativePath : root + "/" + relativePath;
}

std::optional<std::vector<std::uint8_t>> FileTools::ReadBytes(const std::string& root,
                                                              const std::string& relativePath) {
    // ResolveUnder has already logged a refusal, so the rooted forms just pass the failure on.
    auto path = ResolveUnder(root, relativePath);
    if (!path) return std::nullopt;
    return ReadBytes(*path);
}

std::optional<std::string> FileTools::ReadText(const std::string& root, const std::string& relativePath) {
    auto path = ResolveUnder(root, relativePath);
    if (!path) return std::nullopt;
    return ReadText(*path);
}

bool FileTools::Exists(const std::string& root, const std::string& relativePath) {
    auto path = ResolveUnder(root, relativePath);
    // The short circuit keeps the dereference from running on an empty path.
    return path && Exists(*path);
}

bool FileTools::WriteBytes(const std::string& root, const std::string& relativePath,
                           std::span<const std::uint8_t> data) {
    auto path = ResolveUnder(root, relativePath);
    return path && WriteBytes(*path, data);
}

bool FileTools::WriteText(const std::string& root, const std::string& relativePath, std::string_view text) {
    auto path = ResolveUnder(root, relativePath);
    return path && WriteText(*path, text);
}

void FileTools::SetUrlTimeout(double seconds) {
    // Zero, negative, infinite and NaN values are ignored and the earlier setting stays; NaN fails
    // the first comparison.
    if (seconds > 0.0 && std::isfinite(seconds)) UrlTimeoutSetting().store(seconds);
}

double FileTools::UrlTimeout() {
    return UrlTimeoutSetting().load();
}

}  // namespace CorvitLib::IO
