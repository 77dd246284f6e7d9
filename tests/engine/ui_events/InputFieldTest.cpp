/*
 * Types into a text field through injected input and checks the text it keeps, the label it shows
 * and the listeners it calls. Input is queued, a step of the engine delivers it, and the field
 * edits its text and reports through onValueChanged and onEndEdit. The fixture records those calls
 * in two lists, so the tests compare whole sequences and notice a missing or doubled call. The
 * filter cases reuse the same fixture, with a content type and a limit as parameters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "UiEventsFixture.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace uievents {
namespace {

const Vector2 kField(270, 480);

class InputFieldTest : public UiEventsTest {
protected:
    void SetUp() override {
        UiEventsTest::SetUp();
        GameObject* go = Box("Field", kField, {300, 60})->gameObject();
        label = Box("Text", kField, {280, 50}, go)->gameObject()->AddComponent<ui::Label>();
        hint = Box("Placeholder", kField, {280, 50}, go);
        // The hint covers the field's centre, where Click lands, so it must not take the pointer.
        hint->raycastTarget = false;
        field = go->AddComponentWith<ui::InputField>([&](ui::InputField& f) {
            f.textComponent = label;
            f.placeholder = hint;
        });
        field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
        engine.Step();
    }
    void TearDown() override {
        // The engine outlives the recorded lists: the field must not reach them when it goes.
        field->onValueChanged.Clear();
        field->onEndEdit.Clear();
        UiEventsTest::TearDown();
    }
    // Steps once per call, so each call reaches the field as one edit. A field without focus
    // ignores the text.
    void Type(const std::string& text) {
        Input::InjectText(text);
        engine.Step();
    }

    ui::InputField* field = nullptr;
    ui::Label* label = nullptr;
    ui::Image* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, EditsWithTypedTextAndKeys) {
    EXPECT_TRUE(hint->enabled());
    Click(kField);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputEnabled());
    // The text is still empty here: focus alone hides the hint.
    EXPECT_FALSE(hint->enabled());

    Type("hé");
    Type("llo");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(label->text(), "héllo|");  // the caret shows where typing goes
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    // The caret moves by whole characters: from the start, two steps pass "é", which is two bytes
    // in UTF-8, and "l", so the X gives "élXlo".
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    Type("X");
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::End);
    Type("!");
    EXPECT_EQ(field->text(), "élo!");
    // One change per edit.
    const std::vector<std::string> edits = {"hé", "héllo", "éllo", "élXlo", "éllo", "élo", "élo!"};
    EXPECT_EQ(changes, edits);
    EXPECT_TRUE(ends.empty());

    Key(KeyCode::Return);  // ends the edit; the field stays selected
    EXPECT_EQ(ends, (std::vector<std::string>{"élo!"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputEnabled());
    EXPECT_EQ(label->text(), "élo!");
    Type("ignored");
    EXPECT_EQ(field->text(), "élo!");
}

// An input script types into the field like the keyboard.
TEST_F(InputFieldTest, ScriptsTypeText) {
    // The click is at kField's coordinates, and the run of spaces in the text line comes out as a
    // single one.
    auto script =
        InputScript::Parse("0.1 mouse-down 270 480\n0.2 mouse-up 270 480\n0.3 text hi   there\n0.4 key Return\n");
    ASSERT_TRUE(script.has_value());
    Input::PlayScript(std::move(*script));
    engine.RunFor(0.6f);
    EXPECT_EQ(ends, (std::vector<std::string>{"hi there"}));
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
    Click(kField);
    Type("42");
    // Outside the field, which spans 120 to 420 across and 450 to 510 up.
    Click({20, 20});
    EXPECT_EQ(ends, (std::vector<std::string>{"42"}));
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
}

struct FilterCase {
    const char* name;
    ui::InputField::ContentType type;
    // 0 sets no limit.
    int limit;
    const char* typed;
    const char* kept;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class InputFilterTest : public InputFieldTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(InputFilterTest, TypingIsFilteredAndCut) {
    field->contentType = GetParam().type;
    field->characterLimit = GetParam().limit;
    Click(kField);
    // Sends one byte per step, so the typed strings must be ASCII. Each character is judged
    // against the text kept so far.
    for (const char* p = GetParam().typed; *p != 0; ++p) Type(std::string(1, *p));
    EXPECT_EQ(field->text(), GetParam().kept);
}

using CT = ui::InputField::ContentType;
// In "-1-2a.3" the second minus is dropped because it is not at the start. The limit counts the
// point too: "12.345" stops at the four characters "12.3".
INSTANTIATE_TEST_SUITE_P(Cases, InputFilterTest,
                         ::testing::Values(FilterCase{"StandardDropsControls", CT::Standard, 0, "a b\n\tc", "a bc"},
                                           FilterCase{"StandardLimit", CT::Standard, 3, "abcdef", "abc"},
                                           FilterCase{"Integer", CT::IntegerNumber, 0, "-1-2a.3", "-123"},
                                           FilterCase{"Decimal", CT::DecimalNumber, 0, "-1.2.3e", "-1.23"},
                                           FilterCase{"DecimalLimit", CT::DecimalNumber, 4, "12.345", "12.3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, SetTextFiltersAndNotifiesOnChange) {
    field->contentType = CT::IntegerNumber;
    // The x is filtered out, which leaves "123" and one notification. Setting "123" again changes
    // nothing, so it is silent.
    field->SetText("12x3");
    field->SetText("123");
    field->SetTextWithoutNotify("7");
    EXPECT_EQ(field->text(), "7");
    EXPECT_EQ(changes, (std::vector<std::string>{"123"}));
}

// The window's text events arrive as typed text, for one frame.
TEST_F(InputFieldTest, TypedTextLastsOneFrame) {
    Input::InjectText("ab");
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "\xC3\xA9");
    // The event's text joins what is already queued for this frame, behind "ab".
    SdlEvents::Handle(e);
    engine.Step();
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
    engine.Step();
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace uievents
