/*
 * Gives the end-of-puzzle screens their shared building blocks: pictures read from disk, lookups
 * from phrases and packs to tokens, ready-made canvases and labels, and motions run as routines.
 * The motions step by FrameTime and turn elapsed time into progress with Fraction, so they finish
 * even when the clock is stopped. They hold scene objects through weak handles and look them up
 * again after each wait, since an object may be destroyed between frames. Lookups that find
 * nothing answer null.
 */
#include "ui/results/ResultsParts.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "content/ChapterTitleRepository.h"
#include "content/TokenRepository.h"
#include "content/TokenSheets.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "platform/storage/Storage.h"
#include "shell/ports/IThemeManager.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/ThemeData.h"
#include "ui/popups/PopupParts.h"
#include "utility/Services.h"

namespace zelto::inline ui {

// With the clock stopped, a motion of one second still ends after about 240 frames.
float ResultsParts::FrameTime() {
    return std::max(engine::Time::deltaTime(), kMinFrameTime);
}

// The result is not capped: 0.5 of 0.4 seconds gives 1.25, so callers clamp it where they need
// 0..1.
float ResultsParts::Fraction(float elapsed, float duration) {
    return duration > 0.0f ? elapsed / duration : 1.0f;
}

std::shared_ptr<engine::Sprite> ResultsParts::LoadPicture(const std::filesystem::path& file) {
    std::string bytes;
    std::shared_ptr<engine::Texture2D> texture;
    if (platform::Storage::ReadFile(file, bytes)) {
        texture = engine::Texture2D::FromBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), file.stem().string());
    }
    // A file that cannot be read and bytes that give no texture both end here, with the same log
    // line.
    if (!texture) {
        engine::Log::Error("ResultsParts::LoadPicture() cannot read " + file.string());
        return nullptr;
    }
    return engine::Sprite::Create(texture);
}

// Nothing is cached here: each call reads and decodes the file again, so keep the sprite rather
// than ask every frame.
std::shared_ptr<engine::Sprite> ResultsParts::ChapterTitle(int chapterIndex) {
    const std::optional<std::filesystem::path> file = ChapterTitleRepository::Get(chapterIndex);
    return file ? LoadPicture(*file) : nullptr;
}

std::shared_ptr<engine::Sprite> ResultsParts::TokenPicture(const TokenModel& token) {
    if (!token.sprite) return nullptr;
    // One decoded sheet per name for the whole run; sheets are small.
    static std::map<std::string, std::shared_ptr<engine::Sprite>> sheets;
    auto found = sheets.find(token.sprite->sheet);
    if (found == sheets.end()) {
        const std::filesystem::path file =
            platform::Storage::ResourcesPath() / TokenSheets::FOLDER / (token.sprite->sheet + ".png");
        // A failed load is stored as null too, so a missing sheet is logged once and not tried
        // again during the run.
        found = sheets.emplace(token.sprite->sheet, LoadPicture(file)).first;
    }
    const std::shared_ptr<engine::Sprite>& sheet = found->second;
    if (!sheet || !sheet->texture) return nullptr;
    // A sheet is one row of square cells as wide as the sheet is high. A 640 by 128 sheet has 5
    // cells, and index 2 starts at x = 256. A leftover strip narrower than a cell is not counted,
    // and an index outside the row gives no picture.
    const float cell = static_cast<float>(sheet->texture->height());
    const int cells = cell > 0 ? static_cast<int>(static_cast<float>(sheet->texture->width()) / cell) : 0;
    if (token.sprite->index < 0 || token.sprite->index >= cells) return nullptr;
    return engine::Sprite::Create(sheet->texture,
                                  engine::Rect(cell * static_cast<float>(token.sprite->index), 0, cell, cell));
}

// A null phrase or one without a token word is an ordinary case and stays out of the log; an id
// missing from the catalogue is logged.
std::shared_ptr<TokenModel> ResultsParts::PhraseToken(const ZLXPhraseModel* phrase, const std::string& caller) {
    if (!phrase || !phrase->hasTokenWord()) return nullptr;
    std::shared_ptr<TokenModel> token = TokenRepository::Get(phrase->token);
    if (!token) {
        engine::Log::Error(caller + " the token '" + phrase->token +
                           "' is not in the token catalogue; the phrase counts as one without a token word");
    }
    return token;
}

std::shared_ptr<TokenSetModel> ResultsParts::FirstUnlockSet(const ZLXPackEntryData& entry) {
    for (const auto& [puzzle, phrases] : entry.tokenUnlocks) {
        for (const auto& [phrase, tokenId] : phrases) {
            if (!tokenId) continue;
            if (std::shared_ptr<TokenModel> token = TokenRepository::Get(*tokenId)) return token->set.lock();
            // The search ends at the first listed token id. If the catalogue does not know it, the
            // answer is none, and later ids are not tried.
            return nullptr;
        }
    }
    return nullptr;
}

std::shared_ptr<engine::Sprite> ResultsParts::Glow(int diameter, engine::Rgba8 colour) {
    engine::Bitmap glow(diameter, diameter);
    const float r = static_cast<float>(diameter) / 2;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured from the pixel's centre and scaled by the radius, so d is 0 in the middle
            // and 1 at the rim. Pixels from the rim outwards are skipped and keep the bitmap's
            // initial value.
            const float dx = (static_cast<float>(x) + 0.5f - r) / r;
            const float dy = (static_cast<float>(y) + 0.5f - r) / r;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0f) continue;
            // Squaring makes the glow drop quickly near the middle and thin out softly at the rim:
            // halfway out, an alpha of 210 becomes 52.
            const float fall = (1.0f - d) * (1.0f - d);
            engine::Rgba8 c = colour;
            c.a = static_cast<std::uint8_t>(static_cast<float>(colour.a) * fall);
            glow.Set(x, y, c);
        }
    }
    return engine::Sprite::FromBitmap(glow);
}

engine::GameObject* ResultsParts::ScreenRoot(const std::string& name, engine::GameObject* parent, int sortingOrder) {
    engine::GameObject* root = PopupParts::Stretch(name, parent)->gameObject();
    engine::ui::Canvas* canvas = PopupParts::ScreenCanvas(root, engine::ui::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingLayerName(SpriteLayers::UI);
    canvas->SetSortingOrder(sortingOrder);
    return root;
}

engine::GameObject* ResultsParts::TapArea(const std::string& name, engine::GameObject* parent,
                                          std::function<void()> onTap) {
    engine::ui::RectTransform* area = PopupParts::Stretch(name, parent);
    // Generous bleed, so the safe-area margins take the tap too.
    area->SetSizeDelta(engine::Vector2(400, 400));
    PopupParts::Fill(area->gameObject(), engine::Rgba8{0, 0, 0, 0}, true);
    auto* tap = area->gameObject()->AddComponent<engine::ui::Button>();
    // The area is meant to stay invisible, so a press must not change its look.
    tap->transition = engine::ui::Transition::None;
    tap->onClick.Add(std::move(onTap));
    return area->gameObject();
}

void ResultsParts::SetActive(const engine::Weak<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

engine::Routine ResultsParts::GlideTo(engine::Weak<engine::ui::RectTransform> rig,
                                      engine::Weak<engine::Transform> target, float duration,
                                      engine::AnimationCurve curve) {
    if (!rig.Get()) co_return;
    // The start is fixed once, while the target's position is read again each frame, so the glide
    // still heads for a target that moves meanwhile.
    const engine::Vector3 start = rig.Get()->position();
    float elapsed = 0.0f;
    // The elapsed time is tested before it advances; a duration of 0 or less takes one frame.
    do {
        elapsed += FrameTime();
        // The last step evaluates the curve at 1 and nothing snaps the rig afterwards, so it comes
        // to rest on the target if the curve ends at 1 or more.
        const float k = engine::Mathf::Clamp01(curve.Evaluate(engine::Mathf::Clamp01(Fraction(elapsed, duration))));
        engine::ui::RectTransform* r = rig.Get();
        engine::Transform* t = target.Get();
        if (!r || !t) co_return;
        r->SetPosition(start + (t->position() - start) * k);
        co_await engine::NextFrame{};
    } while (elapsed < duration);
}

// Without an active theme the colours stay as they are. Handles whose object is gone, and objects
// without a label, are passed over.
void ResultsParts::ApplyTheme(const std::vector<engine::Weak<engine::GameObject>>& labels,
                              const engine::Weak<engine::ui::Image>& cover) {
    const ThemeData* theme = Services::Get<IThemeManager>().activeTheme();
    if (!theme) return;
    for (const auto& go : labels) {
        if (engine::GameObject* g = go.Get())
            if (auto* label = g->GetComponent<engine::ui::Label>()) label->SetColor(theme->ink);
    }
    if (engine::ui::Image* c = cover.Get()) {
        engine::Color colour = theme->backgroundTop;
        // The theme's own alpha is dropped in favour of the cover's current one, so a change of
        // theme does not disturb a cover that is partly see-through.
        colour.a = c->color().a;
        c->SetColor(colour);
    }
}

// Fields not set here keep the defaults of UITokenSetStyle.
UITokenSetStyle ResultsParts::TokenSetLook(const ResultsStyle& style) {
    UITokenSetStyle look;
    look.width = style.tokenSetWidth;
    look.height = style.tokenSetHeight;
    look.popup = style.popup;
    return look;
}

// The label starts empty and gets its text through the key on the LocalizedLabel. On one line, a
// size of 44 may shrink down to 22 before the text no longer fits.
LocalizedLabel* ResultsParts::KeyText(const std::string& name, engine::GameObject* parent, const std::string& key,
                                      float size, bool bold, engine::Rgba8 colour, bool oneLine) {
    engine::ui::Label* label = PopupParts::Text(name, parent, "", size, bold, colour);
    if (oneLine) {
        // Shrinks to fit its line rather than wrap.
        label->enableWordWrapping = false;
        label->enableAutoSizing = true;
        label->fontSizeMin = size * 0.5f;
        label->fontSizeMax = size;
        // Clear of the rounded ends of a pill or ribbon.
        static_cast<engine::ui::RectTransform*>(label->transform())->SetSizeDelta(engine::Vector2(-size, 0));
    }
    auto* text = label->gameObject()->AddComponent<LocalizedLabel>();
    text->SetKey(key);
    return text;
}

// Starts from the group's alpha at the moment the routine runs, so a fade can take over from a
// half-finished one without a jump.
engine::Routine ResultsParts::Fade(engine::Weak<engine::ui::CanvasGroup> group, float to, float seconds) {
    engine::ui::CanvasGroup* g = group.Get();
    if (!g) co_return;
    const float from = g->alpha();
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += FrameTime();
        g = group.Get();
        if (!g) co_return;
        const float k = engine::Mathf::Clamp01(Fraction(elapsed, seconds));
        // Ease-out: halfway through the time, three quarters of the change is done, so a fade from
        // 1 to 0 stands at 0.25.
        g->SetAlpha(from + (to - from) * (1.0f - (1.0f - k) * (1.0f - k)));
        co_await engine::NextFrame{};
    }
    // Sets the exact end value. With `seconds` at 0 or less the loop is skipped and this alone
    // applies the change, without waiting a frame.
    if ((g = group.Get())) g->SetAlpha(to);
}

}  // namespace zelto::inline ui
