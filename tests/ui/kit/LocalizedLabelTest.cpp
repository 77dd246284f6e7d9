/*
 * Checks which text and which look a label ends up with. A copy table is loaded in one locale, a
 * LocalizedLabel is put on top of a plain Label, and the tests read back what that label holds
 * after a literal, a key, a locale change or a theme change. Further groups cover right-to-left
 * text, the second label that takes over when the language uses a system font, and the colour of
 * themed labels. Locale and theme changes reach enabled labels at once, so most checks need no
 * engine step.
 */
#include "ui/kit/LocalizedLabel.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "ui/KitFixture.h"
#include "ui/kit/ThemeData.h"
#include "ui/kit/ThemeManager.h"
#include "ui/kit/ZLXLabel.h"

using namespace zelto;

namespace {

using engine::ui::Label;
using zelto::ui::LocalizedLabel;

// Every key reads differently in each language, so a result tells which column it came from. {0}
// is the place of the first format argument.
const char* kCopy =
    "id,note,en,fr,ja\n"
    "GAMEPLAY_LANGUAGE,,en,fr,ja\n"
    "greeting,,Hello,Bonjour,Konnichiwa\n"
    "coins,,{0} coins,{0} pièces,{0} koin\n";

class LocalizedLabelTest : public kittest::KitTest {
protected:
    // A label with a main text carrying a designer text, under the canvas.
    LocalizedLabel* MakeLabel(const std::string& designerText, const std::string& name = "Label") {
        engine::GameObject* go =
            MakeRect(name, MakeCanvas()->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
        // The plain Label has to be there first: the LocalizedLabel added after it takes over its
        // text as the literal.
        go->AddComponent<Label>()->SetText(designerText);
        return go->AddComponent<LocalizedLabel>();
    }
};

// Literal and key exclude each other: setting one clears the other, so there is no question which
// of them a later refresh shows.
TEST_F(LocalizedLabelTest, LiteralKeyAndFormattedTexts) {
    LoadCopy(kCopy, "en");
    LocalizedLabel* label = MakeLabel("Designer text");
    EXPECT_EQ(label->GetText(), "Designer text");
    EXPECT_EQ(label->text, "Designer text");

    label->SetKey("greeting");
    EXPECT_EQ(label->GetText(), "Hello");
    EXPECT_TRUE(label->text.empty());
    label->SetText("Literal");
    EXPECT_EQ(label->GetText(), "Literal");
    EXPECT_TRUE(label->key.empty());

    // The override locale reaches plain keys but not formatted ones.
    label->overrideLocaleCode = "fr";
    label->SetKey("greeting");
    EXPECT_EQ(label->GetText(), "Bonjour");
    // The override is still "fr" here and would give "25 pièces". The English result shows that
    // formatted texts use the current locale.
    label->SetKeyFormat("coins", {FormatArg(25)});
    EXPECT_EQ(label->GetText(), "25 coins");

    // A missing key shows the table's error text, formatted or not.
    label->SetKeyFormat("no_such_key", {FormatArg(1)});
    EXPECT_EQ(label->GetText(), "!!no_such_key!!");
    label->SetKey("no_such_key");
    EXPECT_EQ(label->GetText(), "!!no_such_key!!");
}

TEST_F(LocalizedLabelTest, FollowsLocaleChangesOnlyWhileEnabled) {
    LoadCopy(kCopy, "en");
    LocalizedLabel* label = MakeLabel("");
    label->SetKey("greeting");
    Translation::SetLocale("fr");
    EXPECT_EQ(label->GetText(), "Bonjour");

    // A disabled label misses the change and keeps its French text. Enabling it reads the table
    // again, without a key being set.
    label->SetEnabled(false);
    Translation::SetLocale("en");
    EXPECT_EQ(label->GetText(), "Bonjour");
    label->SetEnabled(true);
    EXPECT_EQ(label->GetText(), "Hello");
}

TEST_F(LocalizedLabelTest, ShowsItsDesignerTextUntilTheTableIsReady) {
    testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "copy.csv", kCopy);
    LocalizedLabel* label = MakeLabel("Loading");
    // Written to the field, not through SetKey. The table's file exists but has not been loaded,
    // so the step leaves the designer text alone, and it is Init that makes the label look up its
    // key.
    label->key = "greeting";
    engine.Step();
    EXPECT_EQ(label->GetText(), "Loading");
    Translation::Init("fr", {}, 24);
    EXPECT_EQ(label->GetText(), "Bonjour");
}

// Hebrew needs no joining forms, so the strings can be written out. The
// label holds each line's visual order reversed, which a right-to-left label
// draws from its right end: "אב 12" is drawn "12 בא" and held as "אב 21".
struct RtlCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* source;
    // Keeps a number readable on screen. As the label draws from the right end, 12 has to be held
    // as 21 for that. When false it is held as 12 and so drawn as 21.
    bool preserveNumbers;
    // Replaces the digits by their Persian forms. They are held reversed in the same way.
    bool farsi;
    bool fixTags;
    // What GetText returns, in the order held and not the order seen.
    const char* drawn;
};

class RightToLeftTest : public LocalizedLabelTest, public ::testing::WithParamInterface<RtlCase> {};

// Goes from a right-to-left text to a plain one on the same label, so the flag is checked in both
// directions. Left set, it would draw "Plain" mirrored.
TEST_P(RightToLeftTest, DrawsTheVisualOrderAndFlagsIt) {
    const RtlCase& c = GetParam();
    LoadCopy(kCopy, "en");
    LocalizedLabel* label = MakeLabel("");
    auto* shadow = MakeRect("Shadow", label->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                       ->gameObject()
                       ->AddComponent<Label>();
    // Has to be in the list before SetText, which passes text and flag on to the children.
    label->childLabels.push_back(shadow);
    label->preserveNumbers = c.preserveNumbers;
    label->farsi = c.farsi;
    label->fixTags = c.fixTags;

    label->SetText(c.source);
    EXPECT_EQ(label->GetText(), c.drawn);
    EXPECT_TRUE(label->mainText()->isRightToLeftText);
    // Children get the unfixed text with the flag.
    EXPECT_EQ(shadow->text(), c.source);
    EXPECT_TRUE(shadow->isRightToLeftText);

    label->SetText("Plain");
    EXPECT_EQ(label->GetText(), "Plain");
    EXPECT_FALSE(label->mainText()->isRightToLeftText);
    EXPECT_FALSE(shadow->isRightToLeftText);
}

// Tags stay whole and still enclose the same letters, and each line is turned by itself, so the
// order of the lines stays. In MixedLeading the Latin word comes first and is held last and back
// to front, so that drawing from the right puts "Level 5" at the left end.
INSTANTIATE_TEST_SUITE_P(
    Cases, RightToLeftTest,
    ::testing::Values(RtlCase{"Numbers", "\u05D0\u05D1 12", true, false, true, "\u05D0\u05D1 21"},
                      RtlCase{"NumbersTurned", "\u05D0\u05D1 12", false, false, true, "\u05D0\u05D1 12"},
                      RtlCase{"Farsi", "\u05D0\u05D1 12", true, true, true, "\u05D0\u05D1 \u06F2\u06F1"},
                      RtlCase{"Tags", "<b>\u05D0\u05D1</b> 12", true, false, true, "<b>\u05D0\u05D1</b> 21"},
                      RtlCase{"NestedTags", "<b><i>\u05D0</i>\u05D1</b>", true, false, true,
                              "<b><i>\u05D0</i>\u05D1</b>"},
                      RtlCase{"Lines", "\u05D0\u05D1\n\u05D2 3", true, false, true, "\u05D0\u05D1\n\u05D2 3"},
                      RtlCase{"MixedLeading", "Level 5 \u05D0\u05D1", true, false, true, "\u05D0\u05D1 5 leveL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizedLabelTest, OperatingSystemFontMirrorsTheMainText) {
    // Stands in for the fonts of the machine, so the result is the same everywhere. "Missing" is
    // not among them, so the choice falls to the second name in the list.
    Translation::SetInstalledFontLister([] { return std::vector<std::string>{"DejaVu Sans Mono", "DejaVu Serif"}; });
    LoadCopy(kCopy, "ja", {{"ja", "Bold", {"Missing", "DejaVu Serif"}, ""}}, 24);
    ASSERT_TRUE(Translation::UseSystemFont());

    LocalizedLabel* label = MakeLabel("");
    auto* system = MakeRect("System", label->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                       ->gameObject()
                       ->AddComponent<Label>();
    // Starts hidden, so that the check below proves that the label switches it on.
    system->gameObject()->SetActive(false);
    label->systemText = system;
    // Whole sizes are used for the system text, cut and not rounded: 30.7 gives 30, for the size
    // and its maximum alike.
    label->mainText()->fontSize = 30.7f;
    label->SetKey("greeting");
    label->Refresh();

    // Only the component is switched off. The system text is a child of the same object and would
    // vanish with it if the object were deactivated.
    EXPECT_FALSE(label->mainText()->enabled());
    EXPECT_TRUE(system->gameObject()->activeSelf());
    EXPECT_EQ(system->fontSize, 30.0f);
    EXPECT_EQ(system->fontSizeMax, 30.0f);
    EXPECT_EQ(system->font.name, "DejaVu Serif");
    EXPECT_TRUE(system->bold);

    label->SetText("A much longer text than before");
    // Set on the LocalizedLabel, not on either text. The system text has to follow later changes
    // too, not just copy the state at the switch.
    label->SetColor(engine::Color(1, 0, 0, 1));
    engine.Step();
    EXPECT_EQ(system->text(), "A much longer text than before");
    EXPECT_EQ(system->color().g, 0.0f);
    // The label answers the layout for the text that is shown, above the main text.
    EXPECT_EQ(label->preferredWidth(), system->preferredWidth());
    EXPECT_EQ(label->layoutPriority(), label->mainText()->layoutPriority() + 1);

    // Back to a language with its own font: the main text shows again.
    Translation::SetLocale("en");
    EXPECT_TRUE(label->mainText()->enabled());
    EXPECT_FALSE(system->gameObject()->activeSelf());
}

}  // namespace

namespace {

std::shared_ptr<ThemeData> Theme(const std::string& name, bool dark) {
    auto theme = std::make_shared<ThemeData>();
    theme->name = name;
    theme->isDark = dark;
    return theme;
}

TEST_F(LocalizedLabelTest, ThemedLabelTurnsWhiteOnADarkThemeUnlessSwitchedOff) {
    zelto::ui::ThemeManager& themes = zelto::ui::ThemeManager::Install();
    // Held until the end of the test, because ConfigureActiveTheme is given only the raw pointer.
    const auto light = Theme("THEME_LIGHT", false);
    const auto dark = Theme("THEME_DARK", true);
    themes.ConfigureActiveTheme(light.get());

    // Red and blue are neither 0 nor 1, so the designer's colour cannot be mistaken for the black
    // or white of a theme.
    const engine::Color designer(0.2f, 0.4f, 0.8f, 1);
    engine::GameObject* canvas = MakeCanvas()->gameObject();
    auto make = [&](const std::string& name, bool applyTheme) {
        auto* go = MakeRect(name, canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
        go->AddComponent<Label>()->SetColor(designer);
        // applyTheme is set while the component is being added, so the choice is known when the
        // label first takes its colour.
        return go->AddComponentWith<zelto::ui::ZLXLabel>([&](zelto::ui::ZLXLabel& l) { l.applyTheme = applyTheme; });
    };
    zelto::ui::ZLXLabel* themed = make("Themed", true);
    zelto::ui::ZLXLabel* own = make("Own", false);
    EXPECT_EQ(themed->label.Get()->color().r, 0.0f);  // black on the light theme at once

    themes.ConfigureActiveTheme(dark.get());
    EXPECT_EQ(themed->label.Get()->color().r, 1.0f);
    EXPECT_EQ(themed->label.Get()->color().b, 1.0f);
    EXPECT_EQ(own->label.Get()->color().b, designer.b);

    // Disabled it misses the change, and catches up when enabled.
    themed->SetEnabled(false);
    themes.ConfigureActiveTheme(light.get());
    EXPECT_EQ(themed->label.Get()->color().r, 1.0f);
    themed->SetEnabled(true);
    EXPECT_EQ(themed->label.Get()->color().r, 0.0f);
}

}  // namespace
