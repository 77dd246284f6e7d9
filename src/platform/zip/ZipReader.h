#pragma once
// Reads zip archives held in memory (downloaded pack parcels) through libzip.
//
// A damaged or truncated archive, an entry whose data does not match its
// checksum or size, and an entry larger than the caller's cap are errors,
// answered with nothing and an error text; nothing here logs, the caller says
// what the failure means. Entry names come from the archive and are not to be
// trusted: check them with IsSafeEntryName before they become paths.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ZipEntry {
    std::uint64_t index = 0;
    std::string name;        // full name inside the archive, as stored (UTF-8)
    std::uint64_t size = 0;  // uncompressed size the archive declares
    std::uint64_t compressedSize = 0;
    bool isDirectory = false;  // the name ends with "/"
    bool isEncrypted = false;  // such entries cannot be read
};

class ZipReader {
public:
    // Opens the archive in `bytes` (copied). Nothing, with `error` set when
    // given, when the bytes are not a readable zip archive.
    static std::unique_ptr<ZipReader> Open(std::string_view bytes, std::string* error = nullptr);
    static std::unique_ptr<ZipReader> Open(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // The entries in archive order.
    const std::vector<ZipEntry>& Entries() const { return entries_; }

    // The whole content of an entry of this archive, or nothing (with `error`)
    // when it holds more than `maxBytes`, is damaged, encrypted or a folder.
    std::optional<std::string> Read(const ZipEntry& entry, std::uint64_t maxBytes, std::string* error = nullptr) const;

    // Whether an entry name may be used as a relative file path: not empty, no
    // "..", not absolute, no drive, no backslash, no NUL or control character.
    static bool IsSafeEntryName(std::string_view name);

private:
    ZipReader() = default;

    std::string data_;
    void* archive_ = nullptr;  // zip_t*
    std::vector<ZipEntry> entries_;
};

}  // namespace platform
