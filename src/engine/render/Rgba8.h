/*
 * Stores a colour in four bytes and converts it to and from floats, packed numbers and hex text.
 * Float results go through ToByte, which clamps and rounds, while Modulated stays in integers so
 * that it can run at compile time.
 */
#pragma once
// An 8-bit-per-channel colour with straight (not premultiplied) alpha, the
// pixel format of every Bitmap and the vertex colour of the renderer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Rgba8() = default;
    constexpr Rgba8(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB with full alpha.
    static constexpr Rgba8 Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each cast keeps the low eight bits: 0x336699 gives 0x33, 0x66 and 0x99.
        return Rgba8(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb), alpha);
    }
    // From channels in 0..1 (clamped, rounded).
    static Rgba8 FromFloats(float red, float green, float blue, float alpha = 1.0f) {
        return Rgba8(ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha));
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing for anything else.
    static std::optional<Rgba8> Parse(std::string_view text);

    constexpr Rgba8 WithAlpha(std::uint8_t alpha) const { return Rgba8(r, g, b, alpha); }
    // Channels multiplied by `factor` (0.9 darkens by 10%), alpha kept.
    Rgba8 Scaled(float factor) const {
        // A factor above 1 saturates at 255 instead of wrapping round.
        return Rgba8(ToByte(r / 255.0f * factor), ToByte(g / 255.0f * factor), ToByte(b / 255.0f * factor), a);
    }
    // Each channel multiplied with the other colour's (tinting).
    constexpr Rgba8 Modulated(Rgba8 o) const {
        // Adding 127 rounds to the nearest value: 100 * 130 = 13000 gives 51, where plain division
        // would give 50. White leaves a colour unchanged.
        return Rgba8(static_cast<std::uint8_t>((r * o.r + 127) / 255), static_cast<std::uint8_t>((g * o.g + 127) / 255),
                     static_cast<std::uint8_t>((b * o.b + 127) / 255),
                     static_cast<std::uint8_t>((a * o.a + 127) / 255));
    }

    static Rgba8 Lerp(Rgba8 x, Rgba8 y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            // The difference may be negative: from 200 to 100 at t 0.25 gives 200 - 25 = 175.
            return static_cast<std::uint8_t>(std::lround(p + (static_cast<float>(q) - p) * t));
        };
        return Rgba8(mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a));
    }

    static std::uint8_t ToByte(float v) {
        // Clamping comes first because the cast would wrap values above 255. An input of 0.5 gives
        // 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }

    friend constexpr bool operator==(Rgba8, Rgba8) = default;

    static constexpr Rgba8 White() { return Rgba8(255, 255, 255, 255); }
    static constexpr Rgba8 Black() { return Rgba8(0, 0, 0, 255); }
    static constexpr Rgba8 Transparent() { return Rgba8(0, 0, 0, 0); }
};

inline std::optional<Rgba8> Rgba8::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // Counted after the '#' is gone, so short forms such as "#FFF" are refused. Eight digits fill
    // the 32 bits of v exactly.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : text) {
        // Stays -1 for a character that is not a hex digit, which rejects the whole text.
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        // Each digit moves the earlier ones up four bits: "1F" goes from 1 to 31.
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    if (text.size() == 6) return Hex(v);
    // With eight digits red is the top byte and alpha the lowest: "11223380" has alpha 0x80, or
    // 128.
    return Rgba8(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                 static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
}

}  // namespace engine
