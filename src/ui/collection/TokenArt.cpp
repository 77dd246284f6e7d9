/*
 * Cuts one square cell out of a sheet, tints it for the requested look and keeps the sprite. Get
 * tries the finished sprites first, then asks Sheet for the bitmap, which comes from the cache or
 * from disk. Sheets, failed names and sprites share one static Cache, which Clear empties.
 */
#include "ui/collection/TokenArt.h"

#include <map>
#include <set>
#include <tuple>

#include "content/TokenSheets.h"
#include "engine/core/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Bitmap.h"
#include "platform/storage/Storage.h"

namespace zelto::inline ui {

namespace {

struct Cache {
    std::map<std::string, engine::Bitmap> sheets;
    std::set<std::string> missing;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<engine::Sprite>> sprites;
};

Cache& C() {
    static Cache cache;
    return cache;
}

const engine::Bitmap* Sheet(const std::string& name) {
    Cache& c = C();
    if (const auto it = c.sheets.find(name); it != c.sheets.end()) return &it->second;
    if (c.missing.count(name)) return nullptr;
    engine::Bitmap sheet =
        engine::Bitmap::LoadFile(platform::Storage::ResourcesPath() / TokenSheets::FOLDER / (name + ".png"));
    if (sheet.Empty()) {
        engine::Log::Error("TokenArt::Get() cannot read the token sheet " + name);
        // Remembering the failed name spares later requests the disk read and the log line; Clear
        // lets the sheet be tried again.
        c.missing.insert(name);
        return nullptr;
    }
    // Map entries stay put when others are added, so the returned pointer holds until Clear.
    return &c.sheets.emplace(name, std::move(sheet)).first->second;
}

// Every pixel of the picture in `colour`, keeping its coverage.
engine::Bitmap Tinted(const engine::Bitmap& picture, engine::Rgba8 colour) {
    engine::Bitmap out(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const engine::Rgba8 p = picture.At(x, y);
            // The two alphas multiply: 128 under a tint alpha of 150 gives 128 * 150 / 255 = 75,
            // and a transparent pixel stays transparent.
            out.Set(x, y, engine::Rgba8(colour.r, colour.g, colour.b, static_cast<std::uint8_t>(p.a * colour.a / 255)));
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<engine::Sprite> TokenArt::Get(const TokenSprite& sprite, Look look) {
    Cache& c = C();
    const auto key = std::make_tuple(sprite.sheet, sprite.index, static_cast<int>(look));
    if (const auto it = c.sprites.find(key); it != c.sprites.end()) return it->second;
    const engine::Bitmap* sheet = Sheet(sprite.sheet);
    if (!sheet) return nullptr;
    // The sheet's height is the side of a cell: in a sheet 128 high, index 3 starts at x = 384.
    const int cell = sheet->Height();
    engine::Bitmap picture = sheet->Crop(sprite.index * cell, 0, cell, cell);
    if (look == Look::Hidden) picture = Tinted(picture, engine::Rgba8(120, 126, 150, 150));
    if (look == Look::Shadow) picture = Tinted(picture, engine::Rgba8(0, 0, 0, 60));
    auto made = engine::Sprite::FromBitmap(picture);
    c.sprites[key] = made;
    return made;
}

std::shared_ptr<engine::Sprite> TokenArt::Placeholder(engine::Rgba8 colour) {
    return engine::Sprite::FromBitmap(*engine::Art::Circle(96, engine::Paint::Solid(colour)));
}

void TokenArt::Clear() {
    // Sprites already handed out live on with their holders.
    C() = Cache{};
}

}  // namespace zelto::inline ui
