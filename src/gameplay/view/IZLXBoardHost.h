
namespace zelto::inline ui {
class ThemeData;
}
#pragma once
namespace zelto::inline gameplay {

// What the board view asks of the scene it sits in: the level's game model,
// the level's theme, the chapter screen and the screen layout. The game scene
// and the board preview each answer for their own level; the neutral host has
// no level, the pack's theme, no chapter screen and a phone layout.

class IUIChapterComplete;
class ZLXGameModel;

class IZLXBoardHost {
public:
    virtual ~IZLXBoardHost() = default;
    // The model the board loads; none: nothing to load.
    virtual ZLXGameModel* LevelGameModel() { return nullptr; }
    // The level's theme; none: the pack's theme by the level's mode and pack index.
    virtual const ThemeData* LevelTheme() { return nullptr; }
    // The chapter screen of the game screen; none: no chapter intro.
    virtual IUIChapterComplete* ChapterScreen() { return nullptr; }
    virtual bool IsPhoneLayout() const { return true; }

    static IZLXBoardHost& Neutral() {
        static IZLXBoardHost neutral;
        return neutral;
    }
};

}  // namespace zelto::inline gameplay
