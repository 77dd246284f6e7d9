#pragma once
// Whole-file reads, existence tests and writes, from a local path or a URL.
//
// Any path that contains "://" is a URL (also "jar:file:///...", and also a
// local-looking path with "://" inside it); a URL read is a blocking web request
// with a time-out on the calling thread. Reads answer nothing (and existence
// tests false) on failure: a local file that is missing is answered silently,
// a failed URL request logs "File read error: <error>" at information level,
// any other failure logs an error.
//
// The (root, relativePath) forms join a relative path to a content root and
// refuse, with a logged error, a relative path that could leave the root
// (absolute, "..", drive, backslash, control characters, or a URL inside it).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CorvitLib::IO {

class FileTools {
public:
    static constexpr std::string_view URL_HEADER = "://";

    static bool IsUrl(std::string_view path) { return path.find(URL_HEADER) != std::string_view::npos; }

    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
    // The whole content as UTF-8 text (a leading byte-order mark is dropped).
    static std::optional<std::string> ReadText(const std::string& path);
    // A regular local file, or a URL that answers a HEAD request successfully.
    static bool Exists(const std::string& path);

    // Create or overwrite a local file with the data, written whole to a
    // temporary file and renamed over the old one (missing folders are made).
    // False, with a logged error, when it could not be written or the path is a URL.
    static bool WriteBytes(const std::string& path, std::span<const std::uint8_t> data);
    static bool WriteText(const std::string& path, std::string_view text);

    // `relativePath` joined to `root` ("root/relativePath"), or nothing (error
    // logged) when the relative path is unsafe or the root is empty. Under a
    // URL root '?', '#' and '%' are refused too.
    static std::optional<std::string> ResolveUnder(const std::string& root, const std::string& relativePath);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& root, const std::string& relativePath);
    static std::optional<std::string> ReadText(const std::string& root, const std::string& relativePath);
    static bool Exists(const std::string& root, const std::string& relativePath);
    static bool WriteBytes(const std::string& root, const std::string& relativePath,
                           std::span<const std::uint8_t> data);
    static bool WriteText(const std::string& root, const std::string& relativePath, std::string_view text);

    // Longest time a URL read or existence test may take (seconds, default 30).
    static void SetUrlTimeout(double seconds);
    static double UrlTimeout();
};

}  // namespace CorvitLib::IO
