// Gallery pictures of the widget kit: labels, buttons, the tooltip and the
// countdown formats, each in both house themes and both orientations.

#include <chrono>
#include <memory>
#include <string>

#include "content/PackCache.h"
#include "content/Translation.h"
#include "engine/render/Art.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameplay/ports/IPlayerData.h"
#include "platform/clock/DeviceClock.h"
#include "platform/storage/Storage.h"
#include "support/TestSupport.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UICountdownTimer.h"
#include "ui/kit/UIToolTip.h"
#include "ui/kit/ZLXButton.h"
#include "utility/Services.h"

using namespace zelto;

namespace {

using engine::Rgba8;
using engine::ui::RectTransform;

// Builds widgets of the kit in one or two columns and renders each test's picture four times, once
// for each pairing of theme and orientation. A test hands Render a callback that fills the given
// shot using that shot's theme, and Render returns the frames, indexed by constants such as
// kLightPortrait. Some tests then read single pixels at positions worked out from the layout, so a
// change to caption height, row height or spacing moves those points. Translations, the clock,
// storage paths and services are shared global state: a test sets them before Render, because the
// callback depends on them, and restores them before checking the frame count.
engine::Color C(Rgba8 c) {
    return engine::Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The house colours of each theme as swatches with their names, so the
// pictures of the two themes can be told apart at a glance.
TEST_F(UiGallery, HouseColours) {
    auto frames = Render("house_colours", [](const gallery::Shot& shot) {
        RectTransform* column = gallery::Column(shot);
        // The order matters: the pixel checks at the end of the test expect Panel to be the first
        // swatch under the caption.
        const std::pair<const char*, Rgba8> swatches[] = {
            {"Panel", shot.theme.panel},     {"Tile", shot.theme.tile},     {"Ink", shot.theme.ink},
            {"Primary", shot.theme.primary}, {"Accent", shot.theme.accent}, {"Herring", shot.theme.herring}};
        gallery::Caption(column, "House colours: " + shot.theme.name, shot.theme);
        for (const auto& [name, colour] : swatches) {
            // The check at y = 116 has to land in the first swatch in both orientations. That row
            // starts at 84, so it spans 84 to 148 at height 64 and 84 to 132 at height 48.
            RectTransform* row = gallery::Row(column, name, shot.portrait() ? 64 : 48);
            auto* image = row->gameObject()->AddComponent<engine::ui::Image>();
            image->sprite =
                engine::Sprite::FromArt(engine::Art::SlicedRoundedRect(24, engine::Paint::Solid(colour)), 100);
            image->type = engine::ui::Image::Type::Sliced;
            // The rect is stretched over the whole row; the size delta of -48 around a centred
            // pivot leaves a margin of 24 at each side of the name.
            auto* text = MakeRect("Name", row->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, 0})
                             ->gameObject()
                             ->AddComponent<engine::ui::Label>();
            text->SetText(name);
            text->bold = true;
            text->verticalAlignment = engine::ui::VerticalAlign::Middle;
            // A swatch counts as dark when its three channels average below 150, that is, when
            // they sum to less than 450. The ink used on light swatches (38, 40, 58) sums to 136,
            // so a swatch of that colour would get white text instead.
            const bool darkSwatch = colour.r + colour.g + colour.b < 3 * 150;
            text->SetColor(C(darkSwatch ? Rgba8::White() : Rgba8(38, 40, 58)));
        }
    });
    // An ASSERT, not an EXPECT, because the lines below index into frames: a wrong count has to
    // end the test before they run.
    ASSERT_EQ(frames.size(), 4u);
    // The background shows the theme's gradient; the first swatch (under the
    // caption at 32 + 28 + 24) is the panel colour.
    EXPECT_EQ(frames[kLightPortrait].At(4, 4), gallery::Light().backgroundTop);
    // The point (4, 4) lies in the top left corner, outside the column, where the gradient still
    // has its top colour.
    EXPECT_EQ(frames[kDarkLandscape].At(4, 4), gallery::Dark().backgroundTop);
    // The x positions, 500 in portrait and 920 in landscape, lie near the right end of the row,
    // away from the swatch's name.
    EXPECT_EQ(frames[kDarkPortrait].At(540 - 40, 32 + 28 + 24 + 32), gallery::Dark().panel);
    EXPECT_EQ(frames[kLightLandscape].At(960 - 40, 32 + 28 + 24 + 32), gallery::Light().panel);
}

// A label over a row of the column, in the theme's ink, with its
// translated text (a key, a formatted key or a literal).
zelto::ui::LocalizedLabel* KitLabel(RectTransform* column, const std::string& name, const gallery::Theme& theme,
                                    float height = 44, float size = 28) {
    RectTransform* row = gallery::Row(column, name, height);
    // The Label goes on before the LocalizedLabel, so it is already on the object when the second
    // component arrives. Callers get the LocalizedLabel back and reach the drawn text through
    // mainText().
    auto* label = row->gameObject()->AddComponent<engine::ui::Label>();
    label->fontSize = size;
    // Without wrapping a long text stays on one line; the two-line Hebrew sample breaks through
    // its own newline instead.
    label->enableWordWrapping = false;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    label->SetColor(C(theme.ink));
    return row->gameObject()->AddComponent<zelto::ui::LocalizedLabel>();
}

// Translated, formatted, right-to-left and missing texts from the shipped
// translation table.
TEST_F(UiGallery, Labels) {
    // The table has to be loaded before Render, since the callback sets keys on its labels while
    // the pictures are being made.
    Translation::Init("en", {}, 24);
    auto frames = Render("labels", [](const gallery::Shot& shot) {
        const auto columns = gallery::Columns(shot);
        RectTransform* column = columns.front();
        gallery::Caption(column, "Formatted key (game_level_number, 12)", shot.theme);
        KitLabel(column, "Formatted", shot.theme)->SetKeyFormat("game_level_number", {FormatArg(12)});
        gallery::Caption(column, "Key in the override locale (cta_cancel, ar)", shot.theme);
        auto* arabic = KitLabel(column, "Arabic", shot.theme);
        // The locale is overridden before SetKey, so it is in place when the key is given; the
        // other labels keep the "en" passed to Init.
        arabic->overrideLocaleCode = "ar";
        arabic->SetKey("cta_cancel");
        arabic->mainText()->alignment = engine::TextAlign::Right;
        gallery::Caption(column, "Right to left with numbers", shot.theme);
        auto* numbers = KitLabel(column, "Numbers", shot.theme);
        numbers->SetText("\u0627\u0644\u0645\u0633\u062A\u0648\u0649 12 \u0645\u0646 40");
        numbers->mainText()->alignment = engine::TextAlign::Right;
        // With a single column, front() and back() are the same one, so the second half of the
        // samples simply continues below the first.
        column = columns.back();
        gallery::Caption(column, "Hebrew, two lines", shot.theme);
        // The text holds a newline, so the row is 76 high instead of the default 44 to make room
        // for two lines at size 28.
        auto* hebrew = KitLabel(column, "Hebrew", shot.theme, 76);
        hebrew->SetText("\u05E9\u05DC\u05D1 3\n\u05D7\u05D9\u05D3\u05D4 \u05D9\u05D5\u05DE\u05D9\u05EA");
        hebrew->mainText()->alignment = engine::TextAlign::Right;
        gallery::Caption(column, "Missing key", shot.theme);
        // Nothing asserts what a missing key turns into; the picture is the record of it.
        KitLabel(column, "Missing", shot.theme)->SetKey("no_such_key");
        gallery::Caption(column, "Heading", shot.theme);
        auto* heading = KitLabel(column, "Heading", shot.theme, 56, 44);
        heading->mainText()->bold = true;
        heading->SetKey("cta_ok");
    });
    // The reset comes before the ASSERT because a failing ASSERT returns at once and would leave
    // the translations loaded for the next test.
    Translation::Reset();
    ASSERT_EQ(frames.size(), 4u);
}

// A gameplay language drawn with an operating-system font: the main text is
// hidden and the system text (here DejaVu Serif) shows the same string.
TEST_F(UiGallery, LabelsOperatingSystemFont) {
    // The directory is removed when this local goes out of scope, so the storage path is put back
    // to its defaults before the test ends.
    testsupport::TempDir content;
    platform::Storage::SetContentPath(content.Path());
    // The asset path is asked for after SetContentPath, and the table is written before
    // Translation::Init. The two language columns hold different texts, so the picture shows which
    // one was used: "Welcome" for en, "Welcome back (system font)" for ja.
    testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "copy.csv",
                           "id,note,en,ja\nGAMEPLAY_LANGUAGE,,en,ja\nwelcome,,Welcome,Welcome back (system font)\n");
    // A fixed answer replaces the list of fonts installed on the machine. It has to name the same
    // font as the language entry passed to Init, "DejaVu Serif".
    Translation::SetInstalledFontLister([] { return std::vector<std::string>{"DejaVu Serif"}; });
    Translation::Init("ja", {{"ja", "Bold", {"DejaVu Serif"}, ""}}, 24);
    auto frames = Render("labels_os_font", [](const gallery::Shot& shot) {
        RectTransform* column = gallery::Column(shot);
        gallery::Caption(column, "Main text hidden, system font shown", shot.theme);
        auto* label = KitLabel(column, "Welcome", shot.theme, 56, 36);
        // The second label is a child stretched over the first with no margin, so whichever of the
        // two is visible fills the same area.
        auto* system = MakeRect("System", label->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                           ->gameObject()
                           ->AddComponent<engine::ui::Label>();
        system->verticalAlignment = engine::ui::VerticalAlign::Middle;
        // The system label is attached before SetKey and Refresh, so both calls find it in place.
        label->systemText = system;
        label->SetKey("welcome");
        label->Refresh();
    });
    // All three globals are restored ahead of the ASSERT, which may return early: the font lister,
    // the translations and the storage paths.
    Translation::SetInstalledFontLister(nullptr);
    Translation::Reset();
    platform::Storage::ResetToDefaults();
    ASSERT_EQ(frames.size(), 4u);
}

// Fills in the colours shared by the buttons of a picture. The tick is left at its default, and
// the caller sets withTick on its own copy before building.
zelto::ui::ZLXButtonStyle ButtonStyle(const gallery::Theme& theme, bool primary) {
    zelto::ui::ZLXButtonStyle style;
    style.primary = primary;
    style.fill = theme.primary;
    style.text = theme.onPrimary;
    style.background = theme.panel;
    return style;
}

// Checks a pixel of the first button only; the other states are there to be seen in the picture.
TEST_F(UiGallery, Buttons) {
    Translation::Init("en", {}, 24);
    auto frames = Render("buttons", [](const gallery::Shot& shot) {
        const auto columns = gallery::Columns(shot);
        for (RectTransform* column : columns) {
            auto* layout = column->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>();
            // Buttons should keep their own width and sit centred, so the group no longer
            // stretches its children. The captions lose their width through this as well and get
            // it back by hand below.
            layout->childControlWidth = false;
            layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
        }
        // Used only with two columns. A single column shows one combined caption, because all five
        // buttons end up under it.
        const char* captions[] = {"Primary, secondary, with a tick", "With a tick, not interactable"};
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto* caption = gallery::Caption(
                columns[i], columns.size() == 1 ? "Primary, secondary, with a tick, not interactable" : captions[i],
                shot.theme);
            // Gives the caption the full column width that the layout group no longer hands out,
            // at a height of 28, the figure the pixel checks add up with.
            static_cast<RectTransform*>(caption->transform())->SetSizeDelta({columns[i]->rect().width, 28});
        }
        int count = 0;
        auto add = [&](const std::string& name, const std::string& key, const std::string& text, bool primary,
                       bool tick) {
            zelto::ui::ZLXButtonStyle style = ButtonStyle(shot.theme, primary);
            style.withTick = tick;
            // The first three calls go to the first column and the rest to the last: Ok, Cancel
            // and Music, then Sound and Unavailable. With one column size() - 1 is 0, so both
            // branches pick the same one.
            RectTransform* column = columns[count++ < 3 ? 0 : columns.size() - 1];
            zelto::ui::ZLXButton* button = zelto::ui::ZLXButton::Build(column->gameObject(), name, key, style, text);
            // The layout element passes the style's own size on to the layout group as the
            // preferred size of the button.
            auto* element = button->gameObject()->AddComponent<engine::ui::LayoutElement>();
            element->SetPreferredWidth(style.width);
            element->SetPreferredHeight(style.height);
            return button;
        };
        // Ok has to be added first, because the checks below look for a primary fill directly
        // under the first caption. Ok and Cancel pass a translation key; the others pass an empty
        // key and a literal text.
        add("Ok", "cta_ok", "", true, false);
        add("Cancel", "cta_cancel", "", false, false);
        add("Music", "", "Music", true, true)->SetTick(true);
        add("Sound", "", "Sound", false, true)->SetTick(true);
        add("Unavailable", "", "Unavailable", true, false)->SetInteractable(false);
    });
    Translation::Reset();
    ASSERT_EQ(frames.size(), 4u);
    // The primary pill's fill beside its label, in both themes.
    EXPECT_EQ(frames[kLightPortrait].At(270 - 140, 32 + 28 + 24 + 48), gallery::Light().primary);
    // Both checks use y = 132, which is 48 below the end of the caption at 84. In landscape x is
    // 480 / 2 + 8 - 140 = 108, in portrait 270 - 140 = 130.
    EXPECT_EQ(frames[kDarkLandscape].At(480 / 2 + 8 - 140, 32 + 28 + 24 + 48), gallery::Dark().primary);
}

// Shows two cards in one picture, built from the same style and differing in the first argument of
// Show. The pixel checks look at the first card.
TEST_F(UiGallery, ToolTip) {
    auto frames = Render(
        "tooltip",
        [](const gallery::Shot& shot) {
            zelto::ui::UIToolTipStyle style;
            style.panel = shot.theme.panel;
            style.ink = shot.theme.ink;
            style.closeFill = shot.theme.primary;
            zelto::ui::UIToolTip* tip = zelto::ui::UIToolTip::Build(shot.canvas, "ToolTip", style);
            tip->Show(true, std::string("Drag the pieces together to spell the words."), false, false);
            zelto::ui::UIToolTip* plain = zelto::ui::UIToolTip::Build(shot.canvas, "ToolTipNoClose", style);
            // Moved by 260 from its own centre line so that it does not cover the first card,
            // which keeps its built position.
            static_cast<RectTransform*>(plain->transform())->SetAnchoredPosition({0, -260});
            plain->Show(false, std::string("Tap a word to use a hint."), false, false);
        },
        0.5f);
    // Guards the indexing below, as in the other tests with pixel checks.
    ASSERT_EQ(frames.size(), 4u);
    // The card is up: the panel colour left of its text, above the tail.
    EXPECT_EQ(frames[kLightPortrait].At(270 - 200, 480 - 24 - 20), gallery::Light().panel);
    EXPECT_EQ(frames[kDarkPortrait].At(270 - 200, 480 - 24 - 20), gallery::Dark().panel);
}

// Player data that is always loaded, for timers drawn on their own.
struct LoadedPlayerData : IPlayerData {
    // Overrides the one answer the timers' picture needs; everything else keeps the behaviour of
    // IPlayerData.
    bool isInitialised() const override { return true; }
};

// A timer of a chosen format counting to a chosen moment.
class FixedTimer : public zelto::ui::UICountdownTimer {
public:
    // Both fields are read by the overrides below, so they have to be set before the timer is
    // started.
    DisplayFormat format = DisplayFormat::MEDIUM;
    DateTime deadline;
    // Copies the chosen moment into the base class's deadline in place of working one out.
    void UpdateDeadline() override { deadlineDate = deadline; }
    void SetDisplayFormat() override { displayFormat = format; }
};

// Shows every listed format with a long and a short time left, so eight timers appear in each
// picture.
TEST_F(UiGallery, CountdownTimers) {
    Services::Install<IPlayerData>(std::make_unique<LoadedPlayerData>());
    // The clock stands still at a fixed second, so the remaining times do not depend on when or
    // how slowly the test runs.
    platform::DeviceClock::SetFake(platform::DeviceClock::UtcTime{std::chrono::seconds{1700000000}});
    using Format = zelto::ui::UICountdownTimer::DisplayFormat;
    const std::pair<const char*, Format> formats[] = {{"LONG_URGENT", Format::LONG_URGENT},
                                                      {"LONG", Format::LONG},
                                                      {"MEDIUM", Format::MEDIUM},
                                                      {"SHORT", Format::SHORT}};
    auto frames = Render("timers", [&](const gallery::Shot& shot) {
        const auto columns = gallery::Columns(shot);
        // 1 day 2 h 3 min 4 s, and 5 min 6 s.
        const DateTime now = GameTime::Now();
        int index = 0;
        for (const auto& [name, format] : formats) {
            // LONG_URGENT and LONG go to the first column, MEDIUM and SHORT to the last, or all
            // four to the same one if there is just one.
            RectTransform* column = columns[index++ < 2 ? 0 : columns.size() - 1];
            gallery::Caption(column, name, shot.theme);
            // 93784 is 86400 + 7200 + 180 + 4 seconds, which has a part in every unit from days to
            // seconds; 306 is 5 * 60 + 6, with no days or hours to show.
            for (const TimeSpan left : {TimeSpan(std::chrono::seconds(93784)), TimeSpan(std::chrono::seconds(306))}) {
                RectTransform* row = gallery::Row(column, name, 40);
                zelto::ui::UICountdownTimerStyle style;
                style.ink = shot.theme.ink;
                style.alignment = engine::TextAlign::Left;
                engine::GameObject* holder = row->gameObject();
                auto* timer = zelto::ui::UICountdownTimer::Build<FixedTimer>(holder, "Timer", style, "Ends in: ");
                auto* rt = static_cast<RectTransform*>(timer->transform());
                rt->SetAnchors({0, 0}, {1, 1});
                rt->SetSizeDelta({0, 0});
                timer->format = format;
                timer->deadline = now + left;
                // Build returns before the format and the deadline are set, so the timer is
                // stopped and started again to run with both in place.
                timer->StopTimer();
                timer->StartTimer();
            }
        }
    });
    // The real clock and an empty service registry are restored before the ASSERT can return.
    platform::DeviceClock::UseDevice();
    Services::Reset();
    ASSERT_EQ(frames.size(), 4u);
}

}  // namespace
