#pragma once
// One font file at one pixel size (SDL2_ttf over FreeType): metrics, kerning
// and a glyph atlas. Glyphs are rendered on first use into atlas pages (CPU
// images, white with coverage in alpha, so vertex colours tint them); a page
// becomes a texture of a renderer when something draws with it. Metrics and
// measuring need no renderer and no window.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Glyph {
    char32_t codepoint = 0;
    bool provided = false;  // the font has its own glyph (else its "missing" box)
    float advance = 0;      // pen advance in pixels
    // The bitmap's top-left relative to the pen on the baseline (y down,
    // so negative is above the baseline), and its size. Zero size for blanks.
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
    int page = -1;        // atlas page, -1 without a bitmap
    PixelRect atlasRect;  // in the page's pixels
};

class Font {
public:
    // Opens `path` at `pixelSize` (the em size in pixels, 1..512); null and a
    // logged error ("Font::Open() ...") when the file is not a usable font.
    static std::shared_ptr<Font> Open(const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    int PixelSize() const { return size_; }
    // Above the baseline, below it (positive) and from one baseline to the next.
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    int LineHeight() const { return lineHeight_; }
    const std::string& FamilyName() const { return family_; }

    bool HasGlyph(char32_t codepoint) const;
    // The glyph's metrics, rendering its bitmap into the atlas on first use.
    const Glyph& GetGlyph(char32_t codepoint);
    // Extra advance (usually negative) between two glyphs of this font.
    float Kerning(char32_t left, char32_t right) const;

    int PageSize() const { return pageSize_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const Bitmap& Page(int index) const { return pages_[static_cast<std::size_t>(index)].image; }
    // The page as a texture of `renderer`, created or brought up to date when
    // glyphs were added since; kNoTexture for a bad page.
    TextureId PageTexture(Renderer& renderer, int page);
    // The page with its glyphs in `ink` (alpha from the glyphs), so that text
    // in that colour draws without tinting; white is the page itself. A few
    // inks are kept per page, the least recently used giving way once it has
    // gone unused for a while; kNoTexture when all are in use.
    TextureId InkedPageTexture(Renderer& renderer, int page, Rgba8 ink);
    static constexpr int kInksPerPage = 4;
    // Requests of inked pages after which an unused ink may give way.
    static constexpr std::uint64_t kInkStaleRequests = 4096;

private:
    Font() = default;
    struct AtlasPage {
        Bitmap image;
        int shelfY = 0;  // top of the current shelf
        int shelfHeight = 0;
        int cursorX = 0;
        std::uint64_t version = 0;
    };
    struct Upload {
        TextureId texture = kNoTexture;
        std::uint64_t version = 0;
    };
    struct InkedUpload {
        int page = 0;
        std::uint32_t ink = 0;  // r, g, b
        Upload upload;
        std::uint64_t lastUse = 0;
    };
    bool Place(int width, int height, int& page, int& x, int& y);

    TTF_Font* font_ = nullptr;
    std::string path_;
    std::string family_;
    int size_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    int lineHeight_ = 0;
    int pageSize_ = 512;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<AtlasPage> pages_;
    // Per renderer instance, per page.
    std::unordered_map<std::uint64_t, std::vector<Upload>> uploads_;
    std::unordered_map<std::uint64_t, std::vector<InkedUpload>> inkedUploads_;
    std::uint64_t inkRequests_ = 0;
};

}  // namespace engine
