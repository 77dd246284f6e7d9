#pragma once
// CPU pixels: RGBA8 with straight alpha, rows top to bottom. Decodes PNG and
// JPEG (and anything else SDL2_image reads) and writes PNG.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Rgba8.h"

namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    // A width x height image filled with `fill` (transparent by default).
    // Negative or oversized dimensions give an empty image.
    Bitmap(int width, int height, Rgba8 fill = Rgba8::Transparent());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    // width * 4 bytes per row, no padding.
    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }
    std::size_t ByteSize() const { return pixels_.size(); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Out-of-range reads answer transparent; out-of-range writes do nothing.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 colour);
    void Fill(Rgba8 colour);
    // Composites `colour` over the pixel (source-over, straight alpha).
    void Blend(int x, int y, Rgba8 colour);
    // Composites `source` with its top-left at (x, y), clipped to this image.
    void Draw(const Bitmap& source, int x, int y);
    // A copy of the given rectangle, clipped to the image.
    Bitmap Crop(int x, int y, int width, int height) const;

    // Decodes an encoded image (PNG, JPEG). Empty image and a logged error
    // ("Bitmap::Decode() ...") when the bytes are not an image.
    static Bitmap Decode(std::span<const std::uint8_t> bytes);
    static Bitmap Decode(const std::string& bytes);
    static Bitmap LoadFile(const std::filesystem::path& path);
    // Writes a PNG whole to a temporary file and renames it over `path`.
    // False and a logged error on failure (an empty image is a failure).
    bool SavePng(const std::filesystem::path& path) const;
    // The PNG bytes of the image; empty on failure.
    std::vector<std::uint8_t> EncodePng() const;

    friend bool operator==(const Bitmap& x, const Bitmap& y) {
        return x.width_ == y.width_ && x.height_ == y.height_ && x.pixels_ == y.pixels_;
    }

    static constexpr int kMaxDimension = 16384;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Source-over composition of straight-alpha colours.
Rgba8 BlendOver(Rgba8 destination, Rgba8 source);

// How far two pictures of the same size differ: the pixels with a channel
// more than `tolerance` apart, and the largest channel difference.
struct PictureDifference {
    bool sameSize = false;
    std::size_t differingPixels = 0;
    std::size_t pixels = 0;
    int largestDifference = 0;
    double DifferingFraction() const {
        return pixels ? static_cast<double>(differingPixels) / static_cast<double>(pixels) : 0.0;
    }
    // Same size, with at most `fraction` of the pixels beyond the tolerance.
    bool Within(double fraction) const { return sameSize && DifferingFraction() <= fraction; }
};
PictureDifference ComparePictures(const Bitmap& a, const Bitmap& b, int tolerance);

}  // namespace engine
