#pragma once
// The whole game in-process, headless, on a stepped clock: the composed
// scenes and services as the executable starts them, a 540 x 960 screen, an
// empty data folder of the test's own, an off-screen renderer for pictures
// of the way, and a TestPlayer.

#include <filesystem>
#include <memory>
#include <string>

#include "e2e/TestPlayer.h"
#include "engine/render/SdlRenderer.h"
#include "support/EngineFixture.h"
#include "support/TestSupport.h"

namespace e2e {

class GameFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the splash and steps until the first board takes moves, started
    // from the menus as a player starts it.
    void StartUp();
    // Steps until the welcome or the title screen is open and the splash gone.
    void ReachMenus();
    // Writes the frame shown now to the build folder as `name`.png.
    void Picture(const std::string& name);
    // The results panel's continue: steps until the panel offers its tap,
    // then taps the middle of the screen as a player would. False when the
    // tap was never offered.
    bool TapToContinue(float limitSeconds = 15.0f);
    // Whether the results panel offers its continue tap now.
    static bool ContinueOffered();
    // A tap in the middle of the screen.
    void TapTheScreen();

    testsupport::TempDir data;
    std::unique_ptr<engine::SdlRenderer> renderer;
    TestPlayer player{engine};
};

}  // namespace e2e
