/*
 * Assembles a zip archive as one string. MakeZip writes each entry's local header, name and data
 * to the output and collects the matching directory records on the side, then appends those
 * records and the closing record. Names are written as given, with no check for duplicates or odd
 * paths.
 */
#include "support/ZipBuilder.h"

#include <array>
#include <cstdint>

namespace testsupport {
namespace {

// Standard CRC-32, one table lookup per byte; "123456789" gives 0xCBF43926 and empty data gives 0.
// The table is built once, on the first call.
std::uint32_t Crc32(const std::string& data) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Low byte first, as zip requires: 0x0800 becomes the bytes 00 08. Higher bits of v are dropped.
void Put16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
    // Low half first, so 0x04034b50 comes out as 50 4B 03 04, the "PK" mark of a local header.
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    constexpr std::uint32_t kUtf8Names = 0x0800;
    constexpr std::uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
    std::string out;
    std::string central;
    for (const auto& [name, data] : entries) {
        // Taken before the header is appended, because the directory must point at the header's
        // start. After a first entry "a.txt" with 3 bytes of data, the second starts at 30 + 5 + 3
        // = 38.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = Crc32(data);
        const auto size = static_cast<std::uint32_t>(data.size());
        const auto nameLength = static_cast<std::uint32_t>(name.size());

        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, kUtf8Names);
        Put16(out, 0);  // stored
        Put16(out, 0);
        Put16(out, kDosDate);
        Put32(out, crc);
        // Compressed and plain size are the same number, since the data is stored as it is.
        Put32(out, size);
        Put32(out, size);
        Put16(out, nameLength);
        Put16(out, 0);
        out += name;
        out += data;

        // The directory record repeats the local header's flags, date, checksum and sizes; readers
        // may compare the two, so change them together.
        Put32(central, 0x02014b50);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, kUtf8Names);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, kDosDate);
        Put32(central, crc);
        Put32(central, size);
        Put32(central, size);
        Put16(central, nameLength);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put32(central, 0);
        Put32(central, offset);
        central += name;
    }
    // The directory starts where the last entry ends, so its offset must be taken before it is
    // appended.
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The entry count is written twice, for this disk and for the whole archive. With no entries
    // the result is just this 22-byte closing record.
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, static_cast<std::uint32_t>(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

}  // namespace testsupport
