#pragma once
// The game's main tuning (Config/AppConfig.json): themes, prizes, rewards,
// hints, the phrase box, tokens, fonts, the tutorial and the pieces.
//
// Object templates, textures and font assets are named here by their asset
// names; their users resolve the names. Curves for which no shape is designed
// default to a straight line from (0, 0) to (1, 1). ThemeData is the user interface's
// theme asset: the theme table is filled once at start-up (PreloadThemes) from
// the theme assets the user interface loads, the one part of the asset that
// changes after it was read.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/HintType.h"
#include "config/TileFlash.h"
#include "config/ZLXGameMode.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "utility/SingletonResource.h"

namespace zelto::inline ui {
class ThemeData;
}

namespace zelto::inline config {

class ConfigReader;

struct AppConfig : CorvitLib::SingletonResource<AppConfig> {
    static constexpr const char* kTypeName = "AppConfig";

    static engine::AnimationCurve LinearCurve() { return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f); }

    struct ThemeConfig {
        // Asset names: the default theme, and the animated backgrounds
        // (GameBackground templates) of light and dark themes.
        std::string defaultThemeName;
        std::string backgroundLight;
        std::string backgroundDark;

        // Filled by PreloadThemes. defaultTheme is the theme named by
        // defaultThemeName, none until then.
        mutable std::map<std::string, std::shared_ptr<const ThemeData>> themes;
        mutable std::shared_ptr<const ThemeData> defaultTheme;

        // Every theme asset with its asset name, as the user interface loads
        // them from the resources folder "Themes".
        using ThemeAssets = std::vector<std::pair<std::string, std::shared_ptr<const ThemeData>>>;
        // Clears the table and registers every theme asset under its asset
        // name, a later asset of a name replacing an earlier one.
        void PreloadThemes(ThemeAssets assets) const;
        // The theme registered under `id`, else the default theme.
        const ThemeData* GetTheme(const std::string& id) const;
        // The default theme for a pack that is not classic; for a classic pack
        // the theme of GetPackId(packIndex + 1). Callers holding a manifest
        // entry pass its game mode and its index in the manifest.
        const ThemeData* GetPackTheme(ZLXGameMode gameMode, int packIndex) const;
        // GetTheme of the event's `themeId`.
        template <typename SpecialEvent>
        const ThemeData* GetSpecialEventTheme(const SpecialEvent& specialEvent) const {
            return GetTheme(specialEvent.themeId);
        }
        // "THEME_{0:00}" of the chapter number, numbers above 12 taken modulo 12.
        static std::string GetPackId(int chapterNumber);

        void Read(const ConfigReader& r);
    };

    // Source documents of the content import tool; the game does not read them.
    struct DataImportSettings {
        std::string classicDocumentId;
        std::string dailyDocumentId;
        std::string specialDocumentId;
        std::string puzzleConfigSheetId;
        std::string copyDocumentId;
        void Read(const ConfigReader& r);
    };

    struct SocialSettings {
        std::string shareText;
        std::string shareImage;  // texture asset name
        void Read(const ConfigReader& r);
    };

    struct DailyPuzzleStreakTier {
        std::string text;
        int streak = 0;  // the streak length from which the tier applies
        void Read(const ConfigReader& r);
    };

    struct LocaleFontConfig {
        std::string id;  // locale id
        std::string style = "Normal";
        std::vector<std::string> systemFonts;  // installed font name prefixes, in order
        std::string fontAsset;
        void Read(const ConfigReader& r);
    };

    struct EarlyGameSettings {
        // The classic level number below which the game counts as early.
        int numCompletedLevels = 0;
        void Read(const ConfigReader& r);
    };

    struct HintSettings {
        int clueCoinCost = 100;
        int powerupCoinCost = 150;
        int clueStartTokens = 1;
        int powerupStartTokens = 1;
        // 0 for a value that is neither kind.
        int GetHintCost(HintType hintType) const;
        int GetStartTokens(HintType hintType) const;
        void Read(const ConfigReader& r);
    };

    struct RewardSettings {
        int dailyCoinReward = 10;
        int classicCointReward = 5;
        int specialEventCoinReward = 0;
        // The 1-based classic level number from which a completed puzzle earns coins.
        int rewardStartLevel = 1;
        // 0 for a value that is no game mode.
        int GetReward(ZLXGameMode gameMode) const;
        void Read(const ConfigReader& r);
    };

    struct PrizeSettings {
        enum class PrizeType : int { Coin = 0, Powerup = 1, AdFreeHr = 2, Clue = 3 };

        struct PrizeItem {
            struct PrizeReward {
                PrizeType type = PrizeType::Coin;
                int amount = 0;  // days for AdFreeHr
                void Read(const ConfigReader& r);
            };
            std::string id;
            bool ignoreIfAdsOffForever = false;
            bool ignoreIfWelcomeBundleAvailable = false;
            std::vector<PrizeReward> rewards;
            void Read(const ConfigReader& r);
        };

        struct PrizePool {
            std::vector<std::string> prizeIds;
            void Read(const ConfigReader& r);
            bool operator==(const PrizePool&) const = default;
        };

        // Given instead of a hint prize that would break a cap (the first for
        // a prize of 3 or more hints).
        std::string overrideBigPrizeId;
        std::string overridePrizeId;
        int hintCap = 5;
        int powerupCap = 5;
        std::vector<PrizeItem> prizes;
        // A pool the file does not set is missing.
        std::optional<PrizePool> dailyPrizePool;
        std::optional<PrizePool> specialEventPrizePool;
        std::optional<PrizePool> chapterCompletePrizePool;
        std::optional<PrizePool> forcedNthDailyPuzzlePrizePool;
        std::optional<PrizePool> forcedNthSpecialEventPrizePool;
        std::optional<PrizePool> forcedNthChapterCompletePrizePool;
        std::optional<PrizePool> debugPrizePool;
        void Read(const ConfigReader& r);
    };

    struct PhraseConfig {
        float startScaleLine1 = 1.0f;
        float startScaleLine2 = 1.0f;
        float startScaleLine3 = 1.0f;
        float minScaleLine1 = 0.6f;
        float minScaleLine2 = 0.6f;
        float minScaleLine3 = 0.6f;
        int maxLines = 3;
        float scaleAdjust = 1.1f;
        float maxScaleAttempts = 5.0f;
        float clueShowDuration = 1.5f;
        float tutorialPadding = 50.0f;
        float defaultPadding = 30.0f;
        float classicResultsPadding = 45.0f;
        float dailyAndEventResultsPadding = 75.0f;
        float cluePadding = 70.0f;
        float collectDuration = 0.3f;
        engine::AnimationCurve collectCurve = LinearCurve();
        float appearAndMoveToEffectDuration = 0.5f;
        engine::AnimationCurve appearAndMoveToEffectCurve = LinearCurve();
        engine::AnimationCurve appearAndMoveToEffectAlphaCurve = LinearCurve();
        engine::AnimationCurve appearAndMoveToEffectScaleCurve = engine::AnimationCurve::Linear(1.0f, 1.0f, 1.5f, 1.5f);
        float initialStagingDuration = 0.35f;
        float controlPointBounceHeight = 30.0f;
        float hintCollectDelay = 0.2f;
        float hintCollectDuration = 0.9f;
        engine::AnimationCurve hintCollectCurve = LinearCurve();
        int maxSuggestPieces = 2;
        float suggestWaitExtension = 3.0f;
        float suggestNudgeDuration = 0.0f;
        float suggestNudgeDistance = 0.0f;
        std::optional<engine::AnimationCurve> suggestNudgeCurve;
        engine::AnimationCurve blingAlphaCurve = LinearCurve();
        engine::AnimationCurve blingTemplateAlphaCurve = LinearCurve();
        engine::AnimationCurve blingStartSizeCurve = LinearCurve();
        std::string circleFlashRef;  // object template name

        // (start scale, minimum scale): line 3 values above 2 lines, line 2
        // values for 2, line 1 values otherwise.
        std::pair<float, float> GetScaleLimits(int numLines) const;
        void Read(const ConfigReader& r);
    };

    struct TokenConfig {
        engine::AnimationCurve dropCurve = LinearCurve();
        engine::AnimationCurve dropAlpha = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        engine::AnimationCurve dropScale = LinearCurve();
        float dropSpeed = 0.0f;
        float dropCurveStrength = 0.0f;
        float tokenFlyDownToBottomDuration = 0.6f;
        void Read(const ConfigReader& r);
    };

    struct TutorialSettings {
        engine::Vector2 viewOffset;
        float iPadZoomScale = 1.2f;
        float autohintWaitPeriod = 20.0f;
        float tutorialWaitPeriod = 20.0f;
        float wiggleWaitPeriodMin = 30.0f;
        float wiggleWaitPeriodMax = 60.0f;
        void Read(const ConfigReader& r);
    };

    struct PuzzlePiecesSettings {
        int minCellWidth = 3;
        float answerStaggerDelay = 0.8f;
        float puzzleAttractWait = 0.5f;
        float puzzleAttractDuration = 0.5f;
        float placementSpeed = 25.0f;
        engine::AnimationCurve placementCurve = LinearCurve();
        float placementShoveSpeed = 15.0f;
        engine::AnimationCurve placementShoveCurve = LinearCurve();
        float snapThreshold = 20.0f;
        float snapTutorialThreshold = 20.0f;
        int staggerThreshSlow = 4;
        int staggerThreshMed = 7;
        float spawnStaggerSlow = 0.2f;
        float spawnStaggerMed = 0.15f;
        float spawnStaggerFast = 0.1f;
        TileFlash spawnFlash;
        TileFlash completeFlash;
        TileFlash answerFlash;
        TileFlash herringFlash;
        TileFlash hintFlash;
        float hintStagger = 0.2f;
        void Read(const ConfigReader& r);
    };

    ThemeConfig theme;
    DataImportSettings dataImportSettings;
    SocialSettings social;
    int dailyPuzzleForceFrequency = 5;
    int dailyPuzzleForceIndex = 12;
    std::vector<DailyPuzzleStreakTier> dailyPuzzleStreakTiers;
    std::string dailyPuzzleBrokenTier;
    PrizeSettings prizes;
    RewardSettings rewards;
    EarlyGameSettings earlyGame;
    HintSettings hints;
    PhraseConfig phrase;
    TokenConfig tokens;
    int systemFontSize = 16;
    std::vector<LocaleFontConfig> localeFonts;
    engine::AnimationCurve nudgeCurve = LinearCurve();  // nudge length to nudge amount
    float nudgeCentreSmoothing = 0.0f;
    float nudgeActiveSmoothing = 0.0f;
    engine::Vector2 nudgeDistance;
    TutorialSettings tutorial;
    std::string sparkleTrail;  // object template name of the collectables' sparkle trail
    PuzzlePiecesSettings puzzlePieces;

    void Read(const engine::json::Json& j);
};

}  // namespace zelto::inline config
