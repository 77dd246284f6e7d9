/*
 * Opens fonts through SDL_ttf and packs their glyphs into atlas pages on the CPU. GetGlyph()
 * renders a missing glyph, trims it, has Place() find room and raises the page's version.
 * PageTexture() and InkedPageTexture() compare that version with the one they last uploaded for
 * the renderer, so new glyphs reach a texture only when the page is next asked for. Request a
 * text's glyphs before its page textures.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kPad = 1;  // transparent border around each glyph for filtering
}

std::shared_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
    if (pixelSize < 1 || pixelSize > 512) {
        Log::Error("Font::Open() invalid size " + std::to_string(pixelSize) + " for '" + path + "'");
        return nullptr;
    }
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log::Error("Font::Open() no font file '" + path + "'");
        return nullptr;
    }
    // SDL_ttf counts its initialisations, so each font holds one: it is given back below if
    // opening fails, otherwise in the destructor.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font::Open() cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize);
    if (!ttf) {
        Log::Error("Font::Open() cannot open '" + path + "': " + TTF_GetError());
        TTF_Quit();
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    f->font_ = ttf;
    f->path_ = path;
    f->size_ = pixelSize;
    f->ascent_ = TTF_FontAscent(ttf);
    // SDL_ttf reports the descent as a negative number; it is kept positive here.
    f->descent_ = -TTF_FontDescent(ttf);
    f->lineHeight_ = TTF_FontLineSkip(ttf);
    if (const char* family = TTF_FontFaceFamilyName(ttf)) f->family_ = family;
    // Larger sizes get larger pages so that a page still holds a useful number of glyphs: 64
    // pixels uses 512, 65 uses 1024.
    f->pageSize_ = pixelSize > 64 ? 1024 : 512;
    return f;
}

// Textures belong to renderers that may have gone before the font, so each is looked up by its id
// and skipped when no longer live.
Font::~Font() {
    for (auto& [rendererId, list] : uploads_)
        if (Renderer* r = Renderer::FindLive(rendererId))
            for (const Upload& u : list) r->DestroyTexture(u.texture);
    for (auto& [rendererId, list] : inkedUploads_)
        if (Renderer* r = Renderer::FindLive(rendererId))
            for (const InkedUpload& u : list) r->DestroyTexture(u.upload.texture);
    if (font_) {
        // The font must be closed while the library is still initialised, hence before TTF_Quit().
        TTF_CloseFont(font_);
        TTF_Quit();
    }
}

bool Font::HasGlyph(char32_t cp) const {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

// Packs rectangles left to right on shelves, each as high as its tallest entry, and only ever
// fills the last page. On a 512 page with the cursor at 500, a width of 20 would end at 520, so it
// starts a new shelf below. False when the rectangle exceeds an empty page.
bool Font::Place(int width, int height, int& page, int& x, int& y) {
    if (width > pageSize_ || height > pageSize_) return false;
    if (pages_.empty()) pages_.push_back(AtlasPage{Bitmap(pageSize_, pageSize_)});
    AtlasPage* p = &pages_.back();
    if (p->cursorX + width > pageSize_) {  // next shelf
        p->shelfY += p->shelfHeight;
        p->shelfHeight = 0;
        p->cursorX = 0;
    }
    if (p->shelfY + height > pageSize_) {  // next page
        pages_.push_back(AtlasPage{Bitmap(pageSize_, pageSize_)});
        // Adding a page may move the vector's storage, so the pointer is taken anew.
        p = &pages_.back();
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = p->cursorX;
    y = p->shelfY;
    p->cursorX += width;
    p->shelfHeight = std::max(p->shelfHeight, height);
    return true;
}

// The result is cached even when the glyph is blank or has no bitmap, so each code point is
// rendered once. The reference stays valid while the font lives, as entries are not erased and the
// map does not move them when it grows.
const Glyph& Font::GetGlyph(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    g.codepoint = cp;
    g.provided = HasGlyph(cp);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = static_cast<float>(advance);
    // The rendered surface's left edge lies at the pen or, for a glyph that
    // reaches left of it, at its leftmost ink; its top at the line's top
    // (ascent above the baseline).
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (rgba) {
        SDL_LockSurface(rgba);
        // Start values form an inverted box; if no pixel has any alpha, x1 stays below x0 and the
        // glyph keeps page -1 and zero size.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        auto alpha = [&](int x, int y) {
            // RGBA32 fixes the byte order, so alpha is the fourth byte; rows are stepped by pitch
            // because they may be padded.
            return static_cast<const std::uint8_t*>(
                rgba->pixels)[static_cast<std::size_t>(y) * rgba->pitch + x * 4 + 3];
        };
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alpha(x, y) > 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            int page = -1, ax = 0, ay = 0;
            // Room is taken for the border on all sides, so 10 x 12 of ink occupies 12 x 14, while
            // atlasRect covers the ink alone.
            if (Place(w + 2 * kPad, h + 2 * kPad, page, ax, ay)) {
                AtlasPage& p = pages_[static_cast<std::size_t>(page)];
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        p.image.Set(ax + kPad + x, ay + kPad + y, Rgba8(255, 255, 255, alpha(x0 + x, y0 + y)));
                ++p.version;
                g.page = page;
                g.atlasRect = PixelRect{ax + kPad, ay + kPad, w, h};
                g.width = w;
                g.height = h;
                // With minx -2 the surface starts at -2 and ink at column 0 gives -2; with minx 1
                // it starts at the pen and ink at column 1 gives 1.
                g.offsetX = std::min(0, minx) + x0;
                // With an ascent of 20 and the first ink in row 5 this is -15: the top lies 15
                // pixels above the baseline.
                g.offsetY = y0 - ascent_;
            } else {
                Log::Warning("Font::GetGlyph() glyph too large for the atlas");
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    return glyphs_.emplace(cp, g).first->second;
}

TextureId Font::PageTexture(Renderer& renderer, int page) {
    if (page < 0 || page >= PageCount()) return kNoTexture;
    auto& list = uploads_[renderer.InstanceId()];
    if (list.size() < pages_.size()) list.resize(pages_.size());
    Upload& u = list[static_cast<std::size_t>(page)];
    const AtlasPage& p = pages_[static_cast<std::size_t>(page)];
    if (u.texture == kNoTexture) {
        u.texture = renderer.CreateTexture(p.image);
        u.version = p.version;
    } else if (u.version != p.version) {
        // The version is recorded only on success, so a failed update is tried again at the next
        // request.
        if (renderer.UpdateTexture(u.texture, p.image)) u.version = p.version;
    }
    return u.texture;
}

TextureId Font::InkedPageTexture(Renderer& renderer, int page, Rgba8 ink) {
    if (ink.r == 255 && ink.g == 255 && ink.b == 255) return PageTexture(renderer, page);
    if (page < 0 || page >= PageCount()) return kNoTexture;
    // One byte per channel: (255, 128, 0) becomes 0xFF8000. Alpha is not part of the key, so inks
    // differing only in alpha share a texture.
    const std::uint32_t key = static_cast<std::uint32_t>(ink.r) << 16 | static_cast<std::uint32_t>(ink.g) << 8 | ink.b;
    auto& list = inkedUploads_[renderer.InstanceId()];
    // A request counter serves as the clock for ageing; white inks and bad pages return before it
    // and do not advance it.
    const std::uint64_t now = ++inkRequests_;
    InkedUpload* found = nullptr;
    InkedUpload* oldest = nullptr;
    int onPage = 0;
    for (InkedUpload& u : list) {
        if (u.page != page) continue;
        ++onPage;
        if (u.ink == key) found = &u;
        if (!oldest || u.lastUse < oldest->lastUse) oldest = &u;
    }
    if (!found) {
        if (onPage < kInksPerPage) {
            list.push_back(InkedUpload{page, key, {}, now});
            // All slots of the page are taken. At request 5000 an ink last used at 900 is 4100
            // requests old and gives way, while one used at 1000 stays and the caller gets no
            // texture. This keeps five inks used in turn from refilling textures on every call.
            found = &list.back();
        } else if (oldest && now - oldest->lastUse > kInkStaleRequests) {
            // Its texture is refilled with the new ink below.
            found = oldest;
            found->ink = key;
            // A version no page reaches, so the check below cannot take the old ink's pixels for
            // current.
            found->upload.version = ~std::uint64_t{0};
        } else {
            return kNoTexture;
        }
    }
    found->lastUse = now;
    const AtlasPage& p = pages_[static_cast<std::size_t>(page)];
    Upload& u = found->upload;
    if (u.texture != kNoTexture && u.version == p.version) return u.texture;
    Bitmap inked(p.image.Width(), p.image.Height());
    const std::uint8_t* from = p.image.Data();
    std::uint8_t* to = inked.Data();
    // The ink goes into fully transparent pixels too, so filtering at a glyph's edge does not
    // blend in another colour.
    for (std::size_t i = 0; i + 3 < inked.ByteSize(); i += 4) {
        to[i] = ink.r;
        to[i + 1] = ink.g;
        to[i + 2] = ink.b;
        to[i + 3] = from[i + 3];
    }
    if (u.texture == kNoTexture) {
        u.texture = renderer.CreateTexture(inked);
        u.version = p.version;
    } else if (renderer.UpdateTexture(u.texture, inked)) {
        u.version = p.version;
    }
    return u.texture;
}

}  // namespace engine
