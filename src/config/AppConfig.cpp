/*
 * Copies the tuning JSON into AppConfig's groups and answers the few lookups that need a decision:
 * themes, hint costs, rewards and phrase scales. AppConfig::Read is the entry point and passes the
 * data down, group by group, to the small Read methods. Themes take a second step: PreloadThemes
 * looks up the default by the name that Read stored, so it has to run after Read. From then on the
 * theme lookups use the shared table and return plain pointers, which may be null.
 */
#include "config/AppConfig.h"

#include <cstdlib>

#include "config/ConfigReader.h"
#include "engine/core/Log.h"

namespace zelto::inline config {

// Themes

void AppConfig::ThemeConfig::PreloadThemes(ThemeAssets assets) const {
    // Emptying both members first makes a repeated call start afresh, and the early return below
    // then leaves no stale default behind. A theme that nothing else shares is destroyed here, so
    // a pointer obtained from GetTheme before a second call must not be used after it.
    themes.clear();
    defaultTheme.reset();
    for (auto& [name, data] : assets) {
        // A null asset is skipped, so a found entry is never null and GetTheme can return it
        // directly. A null that follows a good asset of the same name leaves the good one in
        // place. The move is possible because `assets` was taken by value.
        if (data) themes[name] = std::move(data);
    }
    // Without any theme asset (no interface layer provides themes) every
    // lookup answers none, which is the neutral theme; only a set of themes
    // that lacks the named default is an error.
    if (defaultThemeName.empty() || themes.empty()) return;
    auto it = themes.find(defaultThemeName);
    if (it != themes.end()) {
        // The default shares ownership with the table entry, so the same object is reached by its
        // own name and as the fallback.
        defaultTheme = it->second;
    } else {
        // After this error defaultTheme stays null: themes in the table are still found by name,
        // but an unknown id yields null.
        engine::Log::Error("AppConfig::ThemeConfig::PreloadThemes() no theme asset '" + defaultThemeName +
                           "' for the default theme");
    }
}

// Null comes back when the id is unknown and there is no default theme, so callers must be ready
// for it. The pointer carries no ownership; the table keeps the theme alive.
const ThemeData* AppConfig::ThemeConfig::GetTheme(const std::string& id) const {
    // `themes` is mutable, so operator[] would compile even in this const method and would add an
    // empty entry for each unknown id, which later lookups would return as null instead of the
    // default. find leaves the table alone.
    auto it = themes.find(id);
    if (it != themes.end()) return it->second.get();
    return defaultTheme.get();
}

// Pack indexes count from 0 and chapters from 1, hence the added 1. Index 0 asks for THEME_01,
// index 11 for THEME_12, index 12 wraps to THEME_01, and index 23 is chapter 24, which gives
// THEME_00. If no such theme is registered, GetTheme falls back to the default.
const ThemeData* AppConfig::ThemeConfig::GetPackTheme(ZLXGameMode gameMode, int packIndex) const {
    if (gameMode != ZLXGameMode::Classic) return defaultTheme.get();
    return GetTheme(GetPackId(packIndex + 1));
}

std::string AppConfig::ThemeConfig::GetPackId(int chapterNumber) {
    // Chapters 13 to 23 take the ids of chapters 1 to 11, and every multiple
    // of 12 above 12 takes the id of chapter 0.
    const int n = chapterNumber > 12 ? chapterNumber % 12 : chapterNumber;
    // The sign is split off so that padding counts digits only: -3 becomes "THEME_-03", 7 becomes
    // "THEME_07" and 12 stays "THEME_12". Widening to long long before abs keeps the lowest int
    // defined, since its positive value does not fit an int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(n)));
    return std::string("THEME_") + (n < 0 ? "-" : "") + (digits.size() < 2 ? "0" : "") + digits;
}

void AppConfig::ThemeConfig::Read(const ConfigReader& r) {
    // The file's key "defaultTheme" holds a name and goes to defaultThemeName. The member called
    // defaultTheme is the resolved pointer, which PreloadThemes sets.
    r.Read("defaultTheme", defaultThemeName);
    r.Read("backgroundLight", backgroundLight);
    r.Read("backgroundDark", backgroundDark);
}

// Groups

void AppConfig::DataImportSettings::Read(const ConfigReader& r) {
    r.Read("classicDocumentId", classicDocumentId);
    r.Read("dailyDocumentId", dailyDocumentId);
    r.Read("specialDocumentId", specialDocumentId);
    r.Read("puzzleConfigSheetId", puzzleConfigSheetId);
    r.Read("copyDocumentId", copyDocumentId);
}

void AppConfig::SocialSettings::Read(const ConfigReader& r) {
    r.Read("shareText", shareText);
    r.Read("shareImage", shareImage);
}

void AppConfig::DailyPuzzleStreakTier::Read(const ConfigReader& r) {
    r.Read("text", text);
    r.Read("streak", streak);
}

void AppConfig::LocaleFontConfig::Read(const ConfigReader& r) {
    r.Read("id", id);
    r.Read("style", style);
    r.ReadList("systemFonts", systemFonts);
    r.Read("fontAsset", fontAsset);
}

void AppConfig::EarlyGameSettings::Read(const ConfigReader& r) {
    r.Read("numCompletedLevels", numCompletedLevels);
}

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when HintType grows. Until a case is added, the new kind would cost 0 coins, and
// GetStartTokens would likewise grant 0 tokens.
int AppConfig::HintSettings::GetHintCost(HintType hintType) const {
    switch (hintType) {
        case HintType::Clue:
            return clueCoinCost;
        case HintType::Powerup:
            return powerupCoinCost;
    }
    return 0;
}

int AppConfig::HintSettings::GetStartTokens(HintType hintType) const {
    switch (hintType) {
        case HintType::Clue:
            return clueStartTokens;
        case HintType::Powerup:
            return powerupStartTokens;
    }
    return 0;
}

void AppConfig::HintSettings::Read(const ConfigReader& r) {
    r.Read("clueCoinCost", clueCoinCost);
    r.Read("powerupCoinCost", powerupCoinCost);
    r.Read("clueStartTokens", clueStartTokens);
    r.Read("powerupStartTokens", powerupStartTokens);
}

// Only the mode decides the amount; rewardStartLevel is not looked at here. With the header's
// defaults a classic puzzle gives 5, a daily one 10 and a special event 0.
int AppConfig::RewardSettings::GetReward(ZLXGameMode gameMode) const {
    switch (gameMode) {
        case ZLXGameMode::Classic:
            return classicCointReward;
        case ZLXGameMode::Daily:
            return dailyCoinReward;
        case ZLXGameMode::SpecialEvent:
            return specialEventCoinReward;
    }
    return 0;
}

void AppConfig::RewardSettings::Read(const ConfigReader& r) {
    r.Read("dailyCoinReward", dailyCoinReward);
    // The key has to match the spelling in the JSON file, "Coint" included. Correcting it on one
    // side alone would separate the value from its field.
    r.Read("classicCointReward", classicCointReward);
    r.Read("specialEventCoinReward", specialEventCoinReward);
    r.Read("rewardStartLevel", rewardStartLevel);
}

void AppConfig::PrizeSettings::PrizeItem::PrizeReward::Read(const ConfigReader& r) {
    // The bounds are the first and last PrizeType values, Coin (0) and Clue (3). An enumerator
    // added after Clue needs the upper bound raised with it.
    r.ReadEnum("type", type, 0, 3);
    r.Read("amount", amount);
}

void AppConfig::PrizeSettings::PrizeItem::Read(const ConfigReader& r) {
    r.Read("id", id);
    r.Read("ignoreIfAdsOffForever", ignoreIfAdsOffForever);
    r.Read("ignoreIfWelcomeBundleAvailable", ignoreIfWelcomeBundleAvailable);
    r.ReadList("rewards", rewards);
}

void AppConfig::PrizeSettings::PrizePool::Read(const ConfigReader& r) {
    r.ReadList("prizeIds", prizeIds);
}

void AppConfig::PrizeSettings::Read(const ConfigReader& r) {
    r.Read("overrideBigPrizeId", overrideBigPrizeId);
    r.Read("overridePrizeId", overridePrizeId);
    r.Read("hintCap", hintCap);
    r.Read("powerupCap", powerupCap);
    r.ReadList("prizes", prizes);
    // The pools are optionals, which keeps a pool that is absent distinct from one that is present
    // with an empty prizeIds list.
    r.ReadObject("dailyPrizePool", dailyPrizePool);
    r.ReadObject("specialEventPrizePool", specialEventPrizePool);
    r.ReadObject("chapterCompletePrizePool", chapterCompletePrizePool);
    r.ReadObject("forcedNthDailyPuzzlePrizePool", forcedNthDailyPuzzlePrizePool);
    r.ReadObject("forcedNthSpecialEventPrizePool", forcedNthSpecialEventPrizePool);
    r.ReadObject("forcedNthChapterCompletePrizePool", forcedNthChapterCompletePrizePool);
    r.ReadObject("debugPrizePool", debugPrizePool);
}

// The pair is ordered start, then minimum. Every count gets an answer: 4 lines share the values
// for 3, while 0 or a negative count falls through to those for 1.
std::pair<float, float> AppConfig::PhraseConfig::GetScaleLimits(int numLines) const {
    if (numLines > 2) return {startScaleLine3, minScaleLine3};
    if (numLines == 2) return {startScaleLine2, minScaleLine2};
    return {startScaleLine1, minScaleLine1};
}

namespace {

// A flight along a curve that stays below 1 at its end never arrives, and the
// board waits for every flight: such a curve is refused for the linear one.
void CheckFlightCurve(const char* key, engine::AnimationCurve& curve) {
    // Only the end point is tested, so the curve may dip or overshoot on the way. An end of 1.2
    // passes, while 0.95 is refused, and so is 0.999, as there is no tolerance.
    const float end = curve.Evaluate(1.0f);
    // Written as an early return on >=, the test also sends a NaN end to the replacement, because
    // every comparison with NaN is false.
    if (end >= 1.0f) return;
    engine::Log::Error(std::string("AppConfig::PhraseConfig::Read() ") + key + " reaches " + std::to_string(end) +
                       " at 1, so a flight along it would never arrive; using the linear curve");
    // The reference is the config's own field, so the replacement is what later users see. The
    // linear curve ends exactly at 1 and therefore meets the rule itself.
    curve = AppConfig::LinearCurve();
}

}  // namespace

void AppConfig::PhraseConfig::Read(const ConfigReader& r) {
    r.Read("startScaleLine1", startScaleLine1);
    r.Read("startScaleLine2", startScaleLine2);
    r.Read("startScaleLine3", startScaleLine3);
    r.Read("minScaleLine1", minScaleLine1);
    r.Read("minScaleLine2", minScaleLine2);
    r.Read("minScaleLine3", minScaleLine3);
    r.Read("maxLines", maxLines);
    r.Read("scaleAdjust", scaleAdjust);
    r.Read("maxScaleAttempts", maxScaleAttempts);
    r.Read("clueShowDuration", clueShowDuration);
    r.Read("tutorialPadding", tutorialPadding);
    r.Read("defaultPadding", defaultPadding);
    r.Read("classicResultsPadding", classicResultsPadding);
    r.Read("dailyAndEventResultsPadding", dailyAndEventResultsPadding);
    r.Read("cluePadding", cluePadding);
    r.Read("collectDuration", collectDuration);
    r.Read("collectCurve", collectCurve);
    r.Read("appearAndMoveToEffectDuration", appearAndMoveToEffectDuration);
    r.Read("appearAndMoveToEffectCurve", appearAndMoveToEffectCurve);
    r.Read("appearAndMoveToEffectAlphaCurve", appearAndMoveToEffectAlphaCurve);
    r.Read("appearAndMoveToEffectScaleCurve", appearAndMoveToEffectScaleCurve);
    r.Read("initialStagingDuration", initialStagingDuration);
    r.Read("controlPointBounceHeight", controlPointBounceHeight);
    r.Read("hintCollectDelay", hintCollectDelay);
    r.Read("hintCollectDuration", hintCollectDuration);
    r.Read("hintCollectCurve", hintCollectCurve);
    r.Read("maxSuggestPieces", maxSuggestPieces);
    r.Read("suggestWaitExtension", suggestWaitExtension);
    r.Read("suggestNudgeDuration", suggestNudgeDuration);
    r.Read("suggestNudgeDistance", suggestNudgeDistance);
    // This curve is an optional without a default shape, so code that uses it must handle the case
    // of no value.
    r.Read("suggestNudgeCurve", suggestNudgeCurve);
    r.Read("blingAlphaCurve", blingAlphaCurve);
    r.Read("blingTemplateAlphaCurve", blingTemplateAlphaCurve);
    r.Read("blingStartSizeCurve", blingStartSizeCurve);
    r.Read("circleFlashRef", circleFlashRef);
    // The checks must follow the reads: placed earlier they would only see the linear defaults,
    // which pass. A further curve that drives a flight the board waits for needs its own call
    // here.
    CheckFlightCurve("collectCurve", collectCurve);
    CheckFlightCurve("hintCollectCurve", hintCollectCurve);
}

void AppConfig::TokenConfig::Read(const ConfigReader& r) {
    r.Read("dropCurve", dropCurve);
    r.Read("dropAlpha", dropAlpha);
    r.Read("dropScale", dropScale);
    r.Read("dropSpeed", dropSpeed);
    r.Read("dropCurveStrength", dropCurveStrength);
    r.Read("tokenFlyDownToBottomDuration", tokenFlyDownToBottomDuration);
}

void AppConfig::TutorialSettings::Read(const ConfigReader& r) {
    r.Read("viewOffset", viewOffset);
    r.Read("iPadZoomScale", iPadZoomScale);
    r.Read("autohintWaitPeriod", autohintWaitPeriod);
    r.Read("tutorialWaitPeriod", tutorialWaitPeriod);
    r.Read("wiggleWaitPeriodMin", wiggleWaitPeriodMin);
    r.Read("wiggleWaitPeriodMax", wiggleWaitPeriodMax);
}

void AppConfig::PuzzlePiecesSettings::Read(const ConfigReader& r) {
    r.Read("minCellWidth", minCellWidth);
    r.Read("answerStaggerDelay", answerStaggerDelay);
    r.Read("puzzleAttractWait", puzzleAttractWait);
    r.Read("puzzleAttractDuration", puzzleAttractDuration);
    r.Read("placementSpeed", placementSpeed);
    r.Read("placementCurve", placementCurve);
    r.Read("placementShoveSpeed", placementShoveSpeed);
    r.Read("placementShoveCurve", placementShoveCurve);
    r.Read("snapThreshold", snapThreshold);
    r.Read("snapTutorialThreshold", snapTutorialThreshold);
    r.Read("staggerThreshSlow", staggerThreshSlow);
    r.Read("staggerThreshMed", staggerThreshMed);
    r.Read("spawnStaggerSlow", spawnStaggerSlow);
    r.Read("spawnStaggerMed", spawnStaggerMed);
    r.Read("spawnStaggerFast", spawnStaggerFast);
    r.ReadObject("spawnFlash", spawnFlash);
    r.ReadObject("completeFlash", completeFlash);
    r.ReadObject("answerFlash", answerFlash);
    r.ReadObject("herringFlash", herringFlash);
    r.ReadObject("hintFlash", hintFlash);
    r.Read("hintStagger", hintStagger);
}

// Nested data follows the nesting of the types, for example from here to PrizeSettings, then
// PrizeItem, then PrizeReward. A new tuning value needs a field in the header and a line in its
// group's Read; without that line it keeps its default whatever the file says.
void AppConfig::Read(const engine::json::Json& j) {
    ConfigReader r(j, kTypeName);
    r.ReadObject("theme", theme);
    r.ReadObject("dataImportSettings", dataImportSettings);
    r.ReadObject("social", social);
    r.Read("dailyPuzzleForceFrequency", dailyPuzzleForceFrequency);
    r.Read("dailyPuzzleForceIndex", dailyPuzzleForceIndex);
    r.ReadList("dailyPuzzleStreakTiers", dailyPuzzleStreakTiers);
    r.Read("dailyPuzzleBrokenTier", dailyPuzzleBrokenTier);
    r.ReadObject("prizes", prizes);
    r.ReadObject("rewards", rewards);
    r.ReadObject("earlyGame", earlyGame);
    r.ReadObject("hints", hints);
    r.ReadObject("phrase", phrase);
    r.ReadObject("tokens", tokens);
    r.Read("systemFontSize", systemFontSize);
    r.ReadList("localeFonts", localeFonts);
    r.Read("nudgeCurve", nudgeCurve);
    r.Read("nudgeCentreSmoothing", nudgeCentreSmoothing);
    r.Read("nudgeActiveSmoothing", nudgeActiveSmoothing);
    r.Read("nudgeDistance", nudgeDistance);
    r.ReadObject("tutorial", tutorial);
    r.Read("sparkleTrail", sparkleTrail);
    r.ReadObject("puzzlePieces", puzzlePieces);
}

}  // namespace zelto::inline config
