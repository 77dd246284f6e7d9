/*
 * Counts the pictures in the PNG sheets of a folder without decoding the images. FromFolder walks
 * the folder, takes the size from each PNG's header and returns sheet names with their counts, the
 * form TokenRepository expects from its sheet source.
 */
#include "content/TokenSheets.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "platform/storage/Storage.h"

namespace zelto::inline content {

namespace {

// Width and height from a PNG's header chunk, without decoding the picture.
bool ReadPngSize(const std::filesystem::path& file, std::uint32_t& width, std::uint32_t& height) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, the chunk type
    // at 12, the width at 16 and the height at 20.
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    // PNG numbers are big-endian, so they are built by shifts: the bytes 0, 0, 2, 128 give 2 * 256
    // + 128 = 640.
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
               (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
    };
    width = be32(16);
    height = be32(20);
    return true;
}

}  // namespace

std::map<std::string, int> TokenSheets::FromResources() {
    return FromFolder(platform::Storage::ResourcesPath() / FOLDER);
}

std::map<std::string, int> TokenSheets::FromFolder(const std::filesystem::path& folder) {
    std::map<std::string, int> sheets;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        engine::Log::Error("TokenSheets::FromFolder() no token pictures in " + folder.string());
        return sheets;
    }
    for (const auto& entry : it) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        // A zero height would break the division below, and a width under the height would give 0
        // pictures.
        if (!ReadPngSize(entry.path(), width, height) || height == 0 || width < height) {
            engine::Log::Error("TokenSheets::FromFolder() " + entry.path().filename().string() +
                               " is not a sheet of square token pictures");
            continue;
        }
        // Whole cells count: 640 by 128 gives 5, and so does 700 by 128. The key is the file name
        // without ".png".
        sheets[entry.path().stem().string()] = static_cast<int>(width / height);
    }
    return sheets;
}

}  // namespace zelto::inline content
