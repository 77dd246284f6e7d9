// zelto_arttool: draws the built-in pictures that are not drawn at run time —
// the token sheets and the chapter title pictures — and writes them as PNG
// files under content/resources/.
//
//   zelto_arttool [--tokens FILE] [--out DIR]
//
// Tokens: every sheet named by the token file ("sheet" of each token) becomes
// Tokens/<sheet>.png, a row of square cells, one picture per sheet index; the
// game counts a sheet's pictures as its width divided by its height.
// Chapter titles: ChapterTitles/fancyText_CHAPTER_00.png ("TUTORIAL") up to
// fancyText_CHAPTER_15.png ("CHAPTER 15").
// Title animation: TitleAnimation/title_00.png onwards, the frames of the
// title's flip-book: the letter tiles of the game's name drop in one after
// another, then the word under them fades in; the last frame is the still title.
//
// Exit status 0 on success, 1 when something could not be drawn or written,
// 2 for a bad command line.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "engine/text/FontLibrary.h"

namespace fs = std::filesystem;
using engine::Art;
using engine::Bitmap;
using engine::Paint;
using engine::RectF;
using engine::Rgba8;

namespace {

// Turns the token file and built-in style tables into PNG files, by way of an in-memory bitmap for
// each picture. main first learns how many pictures each sheet needs, then starts SDL_ttf and runs
// three stages: token sheets, chapter titles and title frames. All lettering takes the same two
// steps: RenderMask turns text into a coverage mask, and DrawMask lays paint through that mask
// onto the picture. Drawing functions report failure by returning false; a picture that failed is
// not saved, but the remaining ones are still attempted. Fonts may be open only between TTF_Init
// and TTF_Quit.
constexpr int kCell = 192;
// Counts chapter 0, the tutorial, so the highest numbered title is 15.
constexpr int kChapterTitles = 16;

// Look of one token set: the medallion's colours and the symbol of each picture.
struct SheetStyle {
    Rgba8 light;
    Rgba8 dark;
    // Must hold at least one entry, because DrawTokenSheet takes the sheet index modulo the size
    // of this list.
    std::vector<std::string> symbols;  // UTF-8, one per sheet index; an empty one draws a critter face
};

// Looks are found by the sheet name exactly as the token file spells it. A sheet named there but
// absent here makes DrawTokenSheet fail, so a new sheet needs an entry in this table first.
const std::map<std::string, SheetStyle>& Styles() {
    // Built once, on the first call, and never changed afterwards, so references into it, such as
    // the style DrawTokenSheet holds, stay valid for the whole run.
    static const std::map<std::string, SheetStyle> styles = {
        {"critters", {Rgba8::Hex(0xFFD59A), Rgba8::Hex(0xE8913A), {"", "", "", "", ""}}},
        {"kitchen", {Rgba8::Hex(0xFFB3A7), Rgba8::Hex(0xD9534F), {"\u2615", "\u2668", "\u2702", "\u2696", "\u2606"}}},
        {"garden", {Rgba8::Hex(0xB8E6A0), Rgba8::Hex(0x4E9A3A), {"\u273F", "\u2740", "\u2618", "\u2698", "\u2766"}}},
        {"seaside", {Rgba8::Hex(0xA8DDF5), Rgba8::Hex(0x2E86C1), {"\u2693", "\u2600", "\u2652", "\u2602", "\u2605"}}},
        {"sky", {Rgba8::Hex(0xC9D8FF), Rgba8::Hex(0x5566CC), {"\u2600", "\u2601", "\u263E", "\u2605", "\u2708"}}},
        {"treasure", {Rgba8::Hex(0xFFE680), Rgba8::Hex(0xC99A00), {"\u2666", "\u265B", "\u269C", "\u272A", "\u2756"}}},
        {"winter_fair",
         {Rgba8::Hex(0xDDF1FF), Rgba8::Hex(0x5B8DB8), {"\u2744", "\u2603", "\u2605", "\u266B", "\u2745"}}},
        {"spring_garden",
         {Rgba8::Hex(0xFFD1E8), Rgba8::Hex(0xC2497F), {"\u273F", "\u2740", "\u2618", "\u2600", "\u2741"}}},
    };
    return styles;
}

// Owns one SDL_ttf font handle and closes it at the end of its scope. The constructor does not
// report failure: font is then null, and the caller has to test it before use. Objects must be
// gone before TTF_Quit runs.
struct TtfFont {
    TTF_Font* font = nullptr;
    TtfFont(const std::string& path, int size) { font = TTF_OpenFont(path.c_str(), size); }
    ~TtfFont() {
        if (font) TTF_CloseFont(font);
    }
    // A copy would hold the same handle, and the second destructor would close it again.
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;
};

// The coverage of `text` in `font` as an image of white with that alpha.
Bitmap RenderMask(TTF_Font* font, const std::string& text) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    // RGBA32 names a byte order, not a packed integer layout, so alpha is the fourth byte of a
    // pixel on little- and big-endian machines alike. The read of row[x * 4 + 3] below depends on
    // this.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};
    Bitmap mask(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond width times 4 bytes.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) mask.Set(x, y, Rgba8(255, 255, 255, row[x * 4 + 3]));
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return mask;
}

// Composites the mask at (x, y) painted with `paint` over `mask`'s own rectangle.
void DrawMask(Bitmap& target, const Bitmap& mask, int x, int y, const Paint& paint, float opacity = 1.0f) {
    const RectF rect{0, 0, static_cast<float>(mask.Width()), static_cast<float>(mask.Height())};
    for (int my = 0; my < mask.Height(); ++my) {
        for (int mx = 0; mx < mask.Width(); ++mx) {
            const std::uint8_t coverage = mask.At(mx, my).a;
            // Clips as well as skipping blank pixels: a mask may hang over any edge of the target,
            // and the part outside is dropped.
            if (coverage == 0 || !target.Contains(x + mx, y + my)) continue;
            // The half-pixel offset samples the paint at the pixel's centre.
            Rgba8 colour = paint.At(rect, mx + 0.5f, my + 0.5f);
            // Paint alpha, coverage and opacity multiply. Alpha 255 with coverage 128 and opacity
            // 0.25 gives 32. Opacity has to stay within 0 to 1, or the result may not fit in eight
            // bits.
            colour.a = static_cast<std::uint8_t>(std::lround(colour.a * (coverage / 255.0f) * opacity));
            target.Blend(x + mx, y + my, colour);
        }
    }
}

// A round face with ears, eyes, a muzzle and a nose; `variant` picks the animal.
void DrawCritter(Bitmap& image, float ox, int variant, const SheetStyle& style) {
    static const Rgba8 furs[] = {Rgba8::Hex(0x9C6B3E), Rgba8::Hex(0xB0B0B8), Rgba8::Hex(0xF5F5F5), Rgba8::Hex(0xE07B39),
                                 Rgba8::Hex(0x7BAF5A)};
    static const float earSizes[] = {0.16f, 0.22f, 0.15f, 0.12f, 0.10f};
    const Rgba8 fur = furs[variant % 5];
    const Rgba8 dark = Rgba8::Lerp(fur, Rgba8::Hex(0x222222), 0.55f);
    const float c = kCell / 2.0f;
    const float head = kCell * 0.27f;
    const float ear = kCell * earSizes[variant % 5];
    for (float side : {-1.0f, 1.0f}) {
        // The ears go first so that the head covers their inner edge. With a head radius of about
        // 52, their centres lie about 40 pixels to each side and 37 above the cell's middle.
        Art::FillCircle(image, ox + c + side * head * 0.78f, c - head * 0.72f, ear, Paint::Solid(dark));
        Art::FillCircle(image, ox + c + side * head * 0.78f, c - head * 0.72f, ear * 0.6f,
                        Paint::Solid(Rgba8::Lerp(fur, style.light, 0.5f)));
    }
    Art::FillCircle(image, ox + c, c + 4, head, Paint::Vertical(Rgba8::Lerp(fur, Rgba8::White(), 0.25f), fur));
    Art::FillCircle(image, ox + c, c + head * 0.42f, head * 0.45f,
                    Paint::Solid(Rgba8::Lerp(fur, Rgba8::White(), 0.7f)));
    for (float side : {-1.0f, 1.0f}) {
        Art::FillCircle(image, ox + c + side * head * 0.4f, c - head * 0.1f, head * 0.13f,
                        Paint::Solid(Rgba8::Hex(0x222222)));
        Art::FillCircle(image, ox + c + side * head * 0.4f + 2, c - head * 0.1f - 3, head * 0.045f,
                        Paint::Solid(Rgba8::White()));
    }
    Art::FillCircle(image, ox + c, c + head * 0.3f, head * 0.12f, Paint::Solid(Rgba8::Hex(0x3A2A2A)));
}

// Draws count cells side by side into out. One symbol that cannot be drawn makes the result false,
// yet the loop goes on so that each bad symbol is reported in one run. The caller then does not
// save the sheet.
bool DrawTokenSheet(const std::string& sheet, int count, const std::string& symbolFont, Bitmap& out) {
    const auto it = Styles().find(sheet);
    if (it == Styles().end()) {
        std::cerr << "zelto_arttool: no look for the token sheet '" << sheet << "'\n";
        return false;
    }
    const SheetStyle& style = it->second;
    // Opened for critter sheets too, although they draw no text, so a missing font fails those as
    // well.
    TtfFont font(symbolFont, static_cast<int>(kCell * 0.5f));
    if (!font.font) {
        std::cerr << "zelto_arttool: cannot open " << symbolFont << ": " << TTF_GetError() << "\n";
        return false;
    }
    // Replaces whatever out held. Each medallion fits its cell: the shadow, the lowest part, ends
    // at 96 + 5 + 84.48 = 185.48 of 192 pixels, so neighbours do not overlap.
    out = Bitmap(kCell * count, kCell);
    bool ok = true;
    for (int index = 0; index < count; ++index) {
        const float ox = static_cast<float>(index * kCell);
        const float c = kCell / 2.0f;
        // Shadow, rim and face of the medallion.
        Art::FillCircle(out, ox + c, c + 5, kCell * 0.44f, Paint::Solid(Rgba8(0, 0, 0, 60)));
        Art::FillCircle(out, ox + c, c, kCell * 0.44f, Paint::Solid(style.dark));
        // The smaller radius leaves 0.05 of the cell, 9.6 pixels, of the dark disc visible as the
        // rim.
        Art::FillCircle(out, ox + c, c, kCell * 0.39f,
                        Paint::Vertical(style.light, Rgba8::Lerp(style.light, style.dark, 0.45f)));
        Art::FillRing(out, ox + c, c, kCell * 0.44f, 3.0f,
                      Paint::Solid(Rgba8::Lerp(style.dark, Rgba8::Hex(0x000000), 0.2f)));
        // An index past the list starts over: with five symbols, index 5 shows the first one
        // again.
        const std::string& symbol = style.symbols[static_cast<std::size_t>(index) % style.symbols.size()];
        if (symbol.empty()) {
            DrawCritter(out, ox, index, style);
            continue;
        }
        const Bitmap mask = RenderMask(font.font, symbol);
        if (mask.Empty()) {
            std::cerr << "zelto_arttool: cannot draw the symbol of " << sheet << ":" << index << "\n";
            ok = false;
            continue;
        }
        // Centres the mask in its cell. For index 1 the middle is 192 + 96 = 288, so a mask 80
        // wide starts at 248.
        const int x = static_cast<int>(ox + c) - mask.Width() / 2;
        const int y = static_cast<int>(c) - mask.Height() / 2;
        // The faint black copy, shifted right and down, must come before the symbol, which is then
        // painted over it.
        DrawMask(out, mask, x + 3, y + 4, Paint::Solid(Rgba8(0, 0, 0, 255)), 0.25f);
        DrawMask(out, mask, x, y, Paint::Vertical(Rgba8::White(), Rgba8::Lerp(Rgba8::White(), style.light, 0.6f)));
    }
    return ok;
}

// Layers three masks of the same text: a dropped shadow, a purple rim and the gradient body. The
// picture is sized from the rendered rim, so its width varies with the text.
bool DrawChapterTitle(int chapter, const std::string& boldFont, Bitmap& out) {
    const std::string text = chapter == 0 ? "TUTORIAL" : "CHAPTER " + std::to_string(chapter);
    TtfFont fill(boldFont, 84);
    // A second handle on the same file, because the outline setting belongs to the handle and
    // would otherwise thicken the body too.
    TtfFont outline(boldFont, 84);
    if (!fill.font || !outline.font) {
        std::cerr << "zelto_arttool: cannot open " << boldFont << ": " << TTF_GetError() << "\n";
        return false;
    }
    constexpr int kOutline = 7;
    TTF_SetFontOutline(outline.font, kOutline);
    const Bitmap body = RenderMask(fill.font, text);
    const Bitmap rim = RenderMask(outline.font, text);
    if (body.Empty() || rim.Empty()) return false;
    constexpr int kMargin = 12;
    // The 6 extra rows make room for the shadow, which is drawn 6 pixels lower than the rim, and
    // keep the full margin beneath it.
    out = Bitmap(rim.Width() + 2 * kMargin, rim.Height() + 2 * kMargin + 6);
    DrawMask(out, rim, kMargin, kMargin + 6, Paint::Solid(Rgba8(0, 0, 0, 255)), 0.3f);
    DrawMask(out, rim, kMargin, kMargin, Paint::Vertical(Rgba8::Hex(0x6A3FA0), Rgba8::Hex(0x3B1F66)));
    // The outlined text is larger by kOutline on each side, so the body moves in by that amount to
    // sit in the middle of its rim.
    DrawMask(out, body, kMargin + kOutline, kMargin + kOutline,
             Paint::Vertical(Rgba8::Hex(0xFFFFFF), Rgba8::Hex(0xFFD54F)));
    return true;
}

// The title flip-book: the frame's size, the tiles and the word, laid out as
// the title screen lays out its still title.
constexpr int kTitleWidth = 480;
constexpr int kTitleHeight = 240;
// Frames are numbered 0 to 29; DrawTitleFrame divides by 29 so that the last one falls exactly at
// time 1.
constexpr int kTitleFrames = 30;
constexpr float kTitleTile = 80.0f;
constexpr float kTitleGap = 6.0f;

// Runs from 0 at t = 0 to 1 at t = 1, but overshoots to about 1.10 near t = 0.58 before settling.
// With the 90 pixel drop in DrawTitleFrame, a tile dips about 9 pixels below its resting place and
// springs back.
float EaseOutBack(float t) {
    const float c = 1.7f;
    const float u = t - 1.0f;
    return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

// Computes the frame from its number alone, with nothing carried over from earlier frames. Both
// fonts are borrowed from DrawTitleAnimation and must not be null. Frame 0 shows neither tile nor
// word, because everything is still at its starting point.
bool DrawTitleFrame(int frame, TTF_Font* letters, TTF_Font* word, Bitmap& out) {
    const std::string name = "ZELTO";
    const Rgba8 tileTop = Rgba8::White();
    const Rgba8 border(196, 204, 224);
    const Rgba8 tileBottom = Rgba8::Lerp(tileTop, border, 0.25f);
    const Rgba8 ink(38, 42, 58);
    const Rgba8 primary(76, 104, 214);
    out = Bitmap(kTitleWidth, kTitleHeight);
    const float time = static_cast<float>(frame) / static_cast<float>(kTitleFrames - 1);  // 0..1
    // Five tiles and four gaps take 5 * 80 + 4 * 6 = 424 pixels, which leaves 28 on each side of
    // the 480.
    const float width = name.size() * kTitleTile + (name.size() - 1) * kTitleGap;
    const float left = (kTitleWidth - width) / 2.0f;
    // Each tile takes 0.4 of the book to land, one after another.
    constexpr float kTileSpan = 0.4f;
    // Tile i starts at 0.1 * i and lands 0.4 later, so the fifth lands at 0.8. Another letter or a
    // longer span must still end by 1, or the last frame would not be at rest.
    constexpr float kTileStagger = 0.1f;
    bool ok = true;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Progress of this tile alone. In frame 10 the time is about 0.345: the first tile is at
        // 0.86, the third at 0.36, and the fifth has not started.
        const float local = std::clamp((time - kTileStagger * static_cast<float>(i)) / kTileSpan, 0.0f, 1.0f);
        if (local <= 0.0f) continue;
        // Top edge of the landed tile: 44 for even positions and 50 for odd ones, which gives the
        // row its uneven look.
        const float rest = 84.0f - kTitleTile / 2 + (i % 2 == 0 ? 0.0f : 6.0f);
        const float y = rest - (1.0f - EaseOutBack(local)) * 90.0f;
        const RectF rect{left + i * (kTitleTile + kTitleGap), y, kTitleTile, kTitleTile};
        // Fully opaque after a third of the tile's own fall.
        const float opacity = std::min(1.0f, local * 3.0f);
        // Shadow, face and letter are put together on a separate layer, then faded as one. Fading
        // each directly onto the frame would let the shadow and face show through the letter.
        Bitmap tile(kTitleWidth, kTitleHeight);
        Art::DrawShadow(tile, RectF{rect.x, rect.y + 4, rect.w, rect.h},
                        engine::CornerRadii::Uniform(kTitleTile * 0.18f), 6.0f, Rgba8(10, 12, 30, 60));
        Art::FillRoundedRect(tile, rect, engine::CornerRadii::Uniform(kTitleTile * 0.18f),
                             Paint::Vertical(tileTop, tileBottom), 2.0f, Paint::Solid(border));
        const Bitmap mask = RenderMask(letters, std::string(1, name[i]));
        if (mask.Empty()) {
            ok = false;
            continue;
        }
        DrawMask(tile, mask, static_cast<int>(rect.x + (rect.w - mask.Width()) / 2),
                 static_cast<int>(rect.y + (rect.h - mask.Height()) / 2), Paint::Solid(ink));
        for (int py = 0; py < kTitleHeight; ++py)
            for (int px = 0; px < kTitleWidth; ++px) {
                Rgba8 c = tile.At(px, py);
                if (c.a == 0) continue;
                c.a = static_cast<std::uint8_t>(std::lround(c.a * opacity));
                out.Blend(px, py, c);
            }
    }
    // The word fades in over the last third.
    const float wordOpacity = std::clamp((time - 0.66f) / 0.34f, 0.0f, 1.0f);
    if (wordOpacity > 0.0f) {
        const Bitmap mask = RenderMask(word, "PHRASES");
        if (mask.Empty()) return false;
        // Centres the word on row 172, below the tiles, whose resting bottoms are at 124 and 130.
        DrawMask(out, mask, (kTitleWidth - mask.Width()) / 2, static_cast<int>(172 - mask.Height() / 2.0f),
                 Paint::Solid(primary), wordOpacity);
    }
    return ok;
}

// Opens the two fonts once for all frames. A frame that fails is reported and the rest are still
// written, so a false result can leave a partial set in the folder.
bool DrawTitleAnimation(const std::string& boldFont, const fs::path& folder) {
    TtfFont letters(boldFont, static_cast<int>(kTitleTile * 0.62f));
    TtfFont word(boldFont, 44);
    if (!letters.font || !word.font) {
        std::cerr << "zelto_arttool: cannot open " << boldFont << ": " << TTF_GetError() << "\n";
        return false;
    }
    std::error_code ec;
    // The error code is not examined here; if the folder cannot be made, the saves below fail and
    // are reported.
    fs::create_directories(folder, ec);
    bool ok = true;
    for (int frame = 0; frame < kTitleFrames; ++frame) {
        Bitmap image;
        char name[32];
        std::snprintf(name, sizeof name, "title_%02d.png", frame);
        const fs::path file = folder / name;
        if (!DrawTitleFrame(frame, letters.font, word.font, image) || !image.SavePng(file)) {
            std::cerr << "zelto_arttool: " << file << " not written\n";
            ok = false;
        }
    }
    return ok;
}

// Fills sheets with the number of pictures each sheet needs. Only an unreadable file or one that
// is not a JSON array is an error; sets and tokens without the expected fields are skipped
// silently.
bool ReadSheets(const fs::path& tokens, std::map<std::string, int>& sheets) {
    std::ifstream in(tokens);
    std::stringstream text;
    text << in.rdbuf();
    // The false argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested below.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || json.is_discarded() || !json.is_array()) {
        std::cerr << "zelto_arttool: " << tokens << " is not a token file\n";
        return false;
    }
    for (const auto& set : json) {
        if (!set.is_object() || !set.contains("tokens") || !set["tokens"].is_array()) continue;
        for (const auto& token : set["tokens"]) {
            if (!token.is_object() || !token.contains("sheet") || !token["sheet"].is_string() ||
                !token.contains("sheetIndex") || !token["sheetIndex"].is_number_integer())
                continue;
            // A new name starts at 0, and tokens from different sets that share a sheet add to the
            // same entry.
            int& count = sheets[token["sheet"].get<std::string>()];
            // The highest index decides, not the number of tokens: indices 0 and 4 alone give 5
            // pictures, with the unused cells drawn too.
            count = std::max(count, token["sheetIndex"].get<int>() + 1);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path tokens = fs::path(ZELTO_SOURCE_DIR) / "content" / "streaming" / "embedded" / "tokens" / "tokens.json";
    fs::path out = fs::path(ZELTO_SOURCE_DIR) / "content" / "resources";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, falls through to the usage message.
        if ((arg == "--tokens" || arg == "--out") && i + 1 < argc) {
            (arg == "--tokens" ? tokens : out) = argv[++i];
        } else {
            std::cerr << "usage: zelto_arttool [--tokens FILE] [--out DIR]\n";
            return 2;
        }
    }
    std::map<std::string, int> sheets;
    // Read before SDL_ttf starts, so a bad token file can end the run with nothing to shut down.
    if (!ReadSheets(tokens, sheets)) return 1;
    if (TTF_Init() != 0) {
        std::cerr << "zelto_arttool: the font renderer did not start: " << TTF_GetError() << "\n";
        return 1;
    }
    // The paths are not tested here; one that cannot be opened shows up as an error in the drawing
    // functions.
    const std::string symbolFont = engine::FontLibrary::FindFile(engine::FontLibrary::kDefaultFamily, false);
    const std::string boldFont = engine::FontLibrary::FindFile(engine::FontLibrary::kDefaultFamily, true);
    bool ok = true;
    std::error_code ec;
    fs::create_directories(out / "Tokens", ec);
    fs::create_directories(out / "ChapterTitles", ec);
    for (const auto& [sheet, count] : sheets) {
        Bitmap image;
        const fs::path file = out / "Tokens" / (sheet + ".png");
        // The order matters: saving is tried only after drawing succeeded, so a failed sheet
        // leaves any earlier file of that name untouched.
        if (!DrawTokenSheet(sheet, count, symbolFont, image) || !image.SavePng(file)) {
            std::cerr << "zelto_arttool: " << file << " not written\n";
            ok = false;
        }
    }
    for (int chapter = 0; chapter < kChapterTitles; ++chapter) {
        Bitmap image;
        char name[40];
        // The file name pads the number to two digits while the drawn text does not: chapter 5 is
        // saved as fancyText_CHAPTER_05.png and reads "CHAPTER 5".
        std::snprintf(name, sizeof name, "fancyText_CHAPTER_%02d.png", chapter);
        const fs::path file = out / "ChapterTitles" / name;
        if (!DrawChapterTitle(chapter, boldFont, image) || !image.SavePng(file)) {
            std::cerr << "zelto_arttool: " << file << " not written\n";
            ok = false;
        }
    }
    if (!DrawTitleAnimation(boldFont, out / "TitleAnimation")) ok = false;
    // Each font was local to a drawing function that has returned by now, so none is closed after
    // the library shuts down.
    TTF_Quit();
    return ok ? 0 : 1;
}
