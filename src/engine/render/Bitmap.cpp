/*
 * Stores pixels as tightly packed rows of four bytes, red, green, blue, alpha, with alpha not
 * multiplied into the colours, and builds drawing, file access and comparison on that layout.
 * Pixel access is bounds-checked, so Draw and Blend may be given positions outside the image.
 * Loading runs from LoadFile through Decode, and saving from SavePng through EncodePng, with
 * SDL_image doing the format work. Failures are logged and reported as an empty Bitmap, an empty
 * buffer or false.
 */
#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

void EnsureImageLibrary() {
    // Initialising a local static runs the lambda exactly once, even when several threads arrive
    // together.
    static const bool initialised = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)initialised;
}

// Wraps the image's pixels in a surface without copying.
SDL_Surface* WrapSurface(const Bitmap& image) {
    // The surface borrows the pixels, so it must be freed before `image` changes or goes away. The
    // const_cast is there because SDL takes a mutable pointer; use the surface for reading only.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Data()), image.Width(), image.Height(),
                                              32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgba8 fill) {
    // A size out of range leaves the image empty instead of throwing; callers such as Decode
    // detect this with Empty().
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    Fill(fill);
}

Rgba8 Bitmap::At(int x, int y) const {
    if (!Contains(x, y)) return Rgba8::Transparent();
    // The cast makes the whole product size_t, so large images do not overflow int. In an image 10
    // wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Rgba8(p[0], p[1], p[2], p[3]);
}

void Bitmap::Set(int x, int y, Rgba8 c) {
    if (!Contains(x, y)) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Bitmap::Fill(Rgba8 c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

// Source-over for colours with straight alpha: `s` is laid over `d`. The two early returns give
// exact results without rounding, and the second also guarantees that oa is above 0 for the
// division. White with alpha 128 over opaque black gives grey 128 with alpha 255.
Rgba8 BlendOver(Rgba8 d, Rgba8 s) {
    if (s.a == 255) return s;
    if (s.a == 0) return d;
    const float sa = s.a / 255.0f;
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    auto channel = [&](std::uint8_t sc, std::uint8_t dc) {
        const float v = (sc * sa + dc * da * (1.0f - sa)) / oa;
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    };
    return Rgba8(channel(s.r, d.r), channel(s.g, d.g), channel(s.b, d.b), Rgba8::ToByte(oa));
}

void Bitmap::Blend(int x, int y, Rgba8 c) {
    if (!Contains(x, y) || c.a == 0) return;
    Set(x, y, BlendOver(At(x, y), c));
}

void Bitmap::Draw(const Bitmap& source, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // The loop covers just the overlap of the two images. Drawn at x = -3, target column 0 takes
    // source column 3.
    const int x1 = std::min(width_, x + source.Width()), y1 = std::min(height_, y + source.Height());
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) Blend(px, py, source.At(px - x, py - y));
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    // The requested area is cut to the image, so the result can be smaller than asked: 5 columns
    // from x = 8 of a 10-wide image give 2. With no overlap the result is empty, and the pointer
    // arithmetic below is never reached.
    if (x1 <= x0 || y1 <= y0) return Bitmap();
    Bitmap out(x1 - x0, y1 - y0);
    for (int py = y0; py < y1; ++py)
        std::copy_n(&pixels_[(static_cast<std::size_t>(py) * width_ + x0) * 4], static_cast<std::size_t>(x1 - x0) * 4,
                    out.Data() + static_cast<std::size_t>(py - y0) * out.Width() * 4);
    return out;
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    EnsureImageLibrary();
    if (bytes.empty()) {
        Log::Error("Bitmap::Decode() no bytes");
        return Bitmap();
    }
    // SDL takes the length as an int, so a larger size would be mangled by the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Error("Bitmap::Decode() image data too large");
        return Bitmap();
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close `rw`, on failure too, so it must not be closed here.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Error(std::string("Bitmap::Decode() could not decode image: ") + IMG_GetError());
        return Bitmap();
    }
    // RGBA32 means the byte order r, g, b, a on any endianness, matching pixels_.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(std::string("Bitmap::Decode() could not convert image: ") + SDL_GetError());
        return Bitmap();
    }
    Bitmap out(rgba->w, rgba->h);
    if (out.Empty()) {
        Log::Error("Bitmap::Decode() image dimensions out of range");
        SDL_FreeSurface(rgba);
        return Bitmap();
    }
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may include padding, while this class stores
    // none.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4, out.Data() + static_cast<std::size_t>(y) * rgba->w * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Bitmap Bitmap::Decode(const std::string& bytes) {
    return Decode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Bitmap Bitmap::LoadFile(const std::filesystem::path& path) {
    std::string bytes;
    std::string reason;
    if (ReadWholeFile(path, bytes, reason) != FileReadResult::Read) {
        Log::Error("Bitmap::LoadFile() cannot open '" + path.string() + "': " + reason);
        return Bitmap();
    }
    return Decode(bytes);
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    EnsureImageLibrary();
    if (Empty()) {
        Log::Error("Bitmap::EncodePng() empty image");
        return {};
    }
    SDL_Surface* surface = WrapSurface(*this);
    if (!surface) {
        Log::Error(std::string("Bitmap::EncodePng() ") + SDL_GetError());
        return {};
    }
    // A PNG is never larger than the raw pixels plus per-row and chunk
    // overhead; give the writer generous room.
    std::vector<std::uint8_t> buffer(ByteSize() + static_cast<std::size_t>(height_) * 8 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open, since its position afterwards is the only record of how many
    // bytes were written. It is closed once that has been read.
    const int rc = rw ? IMG_SavePNG_RW(surface, rw, 0) : -1;
    const Sint64 written = rw ? SDL_RWtell(rw) : -1;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (rc != 0 || written <= 0) {
        Log::Error(std::string("Bitmap::EncodePng() ") + IMG_GetError());
        return {};
    }
    buffer.resize(static_cast<std::size_t>(written));
    return buffer;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) {
        Log::Error("Bitmap::SavePng() nothing written to '" + path.string() + "'");
        return false;
    }
    std::error_code ec;
    // An error here is not checked on its own: if the folder is missing, opening the temporary
    // file fails and is reported below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The data goes to a neighbouring file first and is then renamed, so a failed write leaves an
    // existing picture at `path` as it was. Sharing the folder keeps the rename within one file
    // system.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.flush();
        if (!out) {
            Log::Error("Bitmap::SavePng() cannot write '" + temp.string() + "'");
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Logged before the clean-up, because remove() overwrites `ec`.
        Log::Error("Bitmap::SavePng() cannot rename to '" + path.string() + "': " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

PictureDifference ComparePictures(const Bitmap& a, const Bitmap& b, int tolerance) {
    PictureDifference d;
    // Two empty images do not count as the same size, so a failed load cannot pass as a match.
    d.sameSize = a.Width() == b.Width() && a.Height() == b.Height() && !a.Empty();
    if (!d.sameSize) return d;
    d.pixels = static_cast<std::size_t>(a.Width()) * static_cast<std::size_t>(a.Height());
    const std::uint8_t* pa = a.Data();
    const std::uint8_t* pb = b.Data();
    for (std::size_t i = 0; i < d.pixels; ++i) {
        int largest = 0;
        for (std::size_t c = 0; c < 4; ++c)
            largest = std::max(largest, std::abs(static_cast<int>(pa[4 * i + c]) - static_cast<int>(pb[4 * i + c])));
        // A pixel counts once, by its worst channel, alpha included, and the tolerance itself
        // still passes. (10, 20, 30, 255) against (12, 20, 25, 255) differs by 5: counted at
        // tolerance 4, not at 5. largestDifference is tracked regardless of tolerance.
        if (largest > tolerance) ++d.differingPixels;
        d.largestDifference = std::max(d.largestDifference, largest);
    }
    return d;
}

}  // namespace engine
