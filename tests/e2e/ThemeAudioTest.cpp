// The level's theme at the first board: its music and sounds play, the choice
// is saved, and the board shows the theme's background and animated layer.

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "e2e/GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "platform/prefs/Preferences.h"
#include "playerdata/PlayerData.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/Soundscape.h"
#include "shell/level/LevelContext.h"
#include "shell/ports/IThemeManager.h"
#include "ui/kit/BackgroundThemeFX.h"
#include "ui/kit/GameBackground.h"
#include "ui/kit/ThemeData.h"
#include "utility/Services.h"

using namespace zelto;

namespace e2e {
namespace {

class ThemeAudioTest : public GameFixture {};

// The theme is reached by two routes, the theme manager's active theme and the config's entry for
// the current pack, and both must give the same name. Pointers are asserted before use, so a
// missing one ends the test there instead of crashing it.
TEST_F(ThemeAudioTest, TheFirstBoardPlaysItsThemesMusicAndSoundsOverItsBackground) {
    StartUp();
    // The music fades over from the start-up theme's track.
    engine.RunFor(2.0f);

    const ThemeData* theme = Services::Get<IThemeManager>().activeTheme();
    ASSERT_TRUE(theme);
    const ThemeData* wanted =
        AppConfig::Get().theme.GetPackTheme(ZLXGameMode::Classic, LevelContext::current().packIndex);
    ASSERT_TRUE(wanted);
    EXPECT_EQ(theme->name, wanted->name);
    EXPECT_EQ(theme->name, "THEME_01");
    // The stored preference is read directly, so this fails if the theme was activated but its
    // name was not saved.
    EXPECT_EQ(platform::Preferences::GetString(PlayerData::ACTIVE_THEME_KEY), "THEME_01");

    ASSERT_TRUE(Soundscape::current);
    EXPECT_EQ(Soundscape::current->name, theme->soundscapeName);
    EXPECT_TRUE(Soundscape::Drop().clip) << "the sound events are no longer silent";
    AudioManager* audio = AudioManager::instance();
    ASSERT_TRUE(audio);
    engine::AudioSource* music = audio->music.current();
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip, theme->music());
    // A source can hold the right clip while stopped, so playing is checked apart from the clip.
    EXPECT_TRUE(music->isPlaying());

    zelto::ui::BackgroundThemeFX* fx = zelto::ui::BackgroundThemeFX::instance();
    ASSERT_TRUE(fx);
    // The animated layer hangs below the background object, so the sprite to check is found by
    // going up one parent from the layer.
    engine::GameObject* background = fx->gameObject()->parent();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->name(), "Background");
    auto* sprite = background->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite);
    EXPECT_EQ(sprite->sprite->texture, theme->backgroundImage);
    EXPECT_EQ(sprite->sortingLayerName(), "Background");
    EXPECT_EQ(fx->shownTemplate(), zelto::ui::GameBackground::LIGHT);
    // An alpha of 1 after the two-second run means the layer is shown in full, not part way
    // through a fade.
    EXPECT_FLOAT_EQ(fx->alpha(), 1.0f);
    Picture("theme_first_board");
}

}  // namespace
}  // namespace e2e
