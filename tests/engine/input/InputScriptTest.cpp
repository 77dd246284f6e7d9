/*
 * Turns small text scripts of timed input into events and checks them in two ways. Some tests hand
 * the parsed script to Input and step the engine, looking at touches, keys and buttons frame by
 * frame; others examine the events or the error messages without an engine. A script is parsed as
 * a whole before it is played, and PlayScript takes it over by move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

class InputScriptTest : public testsupport::EngineFixture {};

constexpr float kDt = 0.1f;

TEST_F(InputScriptTest, PlaysADragAndAKeyOnTheSteppedClock) {
    // The text mixes in a comment line, a trailing comment, an empty line and a tab as separator,
    // none of which may produce an event or an error.
    auto script = InputScript::Parse(
        "# a drag, a wheel step and the back key\n"
        "0.25  press 100 200\n"
        "0.35  move 150 200   # halfway\n"
        "0.45  release 300 200\n"
        "\n"
        "0.45  wheel 1\n"
        "0.6\tkey Escape\n");
    ASSERT_TRUE(script.has_value());
    Input::PlayScript(std::move(*script));

    // Frames at 0.1, 0.2, 0.3 ...: an event reaches the first frame at or after its time.
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 9; ++frame) {
        engine.Step(kDt);
        // One string per frame gathers whatever happened in it, so an event that comes too early,
        // too late or twice shows up as well as a missing one.
        std::string s;
        for (const Touch& t : Input::touches()) {
            s += std::string(TouchPhaseName(t.phase)) + "@" + std::to_string(static_cast<int>(t.position.x)) + " ";
        }
        if (Input::mouseScrollDelta().y != 0) s += "wheel ";
        if (Input::GetKeyDown(KeyCode::Escape)) s += "back-down ";
        if (Input::GetKeyUp(KeyCode::Escape)) s += "back-up ";
        seen.push_back(s);
    }
    // 0.25 waits for frame 3 at 0.3 s, 0.35 for frame 4, and both events at 0.45 for frame 5. The
    // key goes down in frame 6 at 0.6 s and comes up by itself one frame later.
    const std::vector<std::string> expected = {
        "", "", "Began@100 ", "Moved@150 ", "Ended@300 wheel ", "back-down ", "back-up ", "", "",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(Input::isPlayingScript());
}

TEST_F(InputScriptTest, MouseAndControllerCommandsAndLinesOutOfOrder) {
    auto script = InputScript::Parse(
        "0.2 mouse-up 30 40 right\n"
        "0.1 mouse-down 10 20 right\n"
        "0.1 button Start\n");
    ASSERT_TRUE(script.has_value());
    // Three lines give four events, because button stands for both a press and a release.
    ASSERT_EQ(script->events().size(), 4u);
    // The button line has the same time of 0.1 but stands later in the text, so the mouse event
    // keeps its place before it.
    EXPECT_EQ(script->events().front().kind, InputScriptEvent::Kind::MouseDown) << "sorted by time, stably";
    Input::PlayScript(std::move(*script));
    engine.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kRightButton));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    EXPECT_TRUE(Input::GetControllerButtonDown(ControllerButton::Start));
    engine.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::kRightButton));
    // The script has no line for this release: it follows the press of the first step by one
    // frame.
    EXPECT_TRUE(Input::GetControllerButtonUp(ControllerButton::Start));
}

TEST(InputScriptParseTest, ABadLineRefusesTheWholeScriptNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines count from 1, and in the first row a valid line before the bad one does not save the
    // script. "nan" and "inf" have rows of their own because the C library's number parsers accept
    // them as numbers.
    const Case cases[] = {
        {"0.1 press 1 2\nsoon press 1 2\n", "drag.txt:2: bad time 'soon'"},
        {"-1 press 1 2\n", "drag.txt:1: bad time '-1'"},
        {"0.5\n", "drag.txt:1: a command must follow the time"},
        {"0.5 jump 1 2\n", "drag.txt:1: unknown command 'jump'"},
        {"0.5 press 1\n", "drag.txt:1: press needs X Y [FINGER]"},
        {"0.5 press 1 two\n", "drag.txt:1: bad position"},
        {"0.5 press 1 2 -3\n", "drag.txt:1: bad finger '-3'"},
        {"0.5 press 1 2 nan\n", "drag.txt:1: bad finger 'nan'"},
        {"0.5 mouse-down 1 2 thumb\n", "drag.txt:1: bad mouse button 'thumb'"},
        {"0.5 key Hyper\n", "drag.txt:1: unknown key 'Hyper'"},
        {"0.5 button Turbo\n", "drag.txt:1: unknown controller button 'Turbo'"},
        {"0.5 wheel\n", "drag.txt:1: wheel needs DY [DX]"},
        {"inf key A\n", "drag.txt:1: bad time 'inf'"},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(InputScript::Parse(c.text, "drag.txt").has_value()) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.text;
    }
}

TEST(InputScriptParseTest, LoadsAFileAndReportsAMissingOne) {
    testsupport::TempDir dir;
    // Windows line ends are used on purpose: a carriage return left on the line would become part
    // of the last word.
    testsupport::WriteFile(dir / "s.txt", "0 key escape\r\n1 press 5 5 2\r\n");
    auto script = InputScript::Load((dir / "s.txt").string());
    ASSERT_TRUE(script.has_value());
    // The key line gives a press and a release, the press line a single event. Sorted by time, the
    // touch at 1 s comes last, at index 2.
    ASSERT_EQ(script->events().size(), 3u);
    EXPECT_EQ(script->events()[0].key, KeyCode::Escape) << "key names are case-insensitive";
    EXPECT_EQ(script->events()[2].finger, 2);

    testsupport::LogCapture log;
    // A file that cannot be read ends like a bad script: no value, and an error in the log.
    EXPECT_FALSE(InputScript::Load((dir / "none.txt").string()).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "InputScript::Load() cannot read"));
}

}  // namespace
