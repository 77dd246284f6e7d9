#pragma once
// Process-wide debug switches. They are fixed for a build: nothing in the game
// or its administration tools changes them at run time (tests switch them to
// check the behaviour they select). Every switch is off in a normal build,
// except the one that leaves the arcade splash video out of the start-up.

#include <string>

namespace zelto::inline config {

struct DebugFlags {
    static inline bool SHOW_TITLE_DEBUG_BUTTON = false;
    static inline bool SHOW_STREAK_REPAIRED_TOOLTIP = false;
    static inline bool FORCE_ADS_FAIL_TO_COMPLETE = false;
    static inline bool FORCE_ADS_FAIL_TO_START = false;
    static inline bool KEEP_CURRENCY_FOR_SOFT_RESET = false;
    static inline bool IGNORE_PRIZE_RESTRICTIONS = false;
    static inline bool ALWAYS_SHOW_COIN_PROMO = false;
    static inline bool SHORT_HINT_TUTORIAL_TIMES = false;
    static inline bool USE_DEBUG_NOTCH_PROFILE = false;
    static inline bool ONE_TAP_SOLVE = false;
    static inline bool SHOW_DEBUG_AD_TIMER = false;
    static inline bool SHORT_COIN_COLLECT_TIMEOUT = false;
    static inline bool USE_SHORT_WELCOME_BUNDLE_TIME = false;
    static inline bool ADMIN_ON = false;
    static inline bool PREVIEW_ON = false;
    static inline bool ALWAYS_SHOW_PROGRESS = false;
    static inline bool ALWAYS_SHOW_TOKENS = false;
    static inline bool ALWAYS_RESTART_DAILY = false;
    static inline bool ALWAYS_SHOW_VALUE_BUNDLE = false;
    static inline bool ALWAYS_REWARD_PRIZE = false;
    static inline bool USE_DEBUG_PRIZE_POOL = false;
    static inline bool TIME_TRAVEL_ON = false;
    static inline bool FORCE_YEAR_AND_MONTH = false;
    static inline bool FORCE_DAY = false;
    // "HH:mm:ss yyyy-MM-dd" (GameTime::Parse).
    static inline std::string FORCED_DATE = "09:00:00 2023-08-14";
    static inline bool RESUME_CLASSIC_AFTER_DP = false;
    static inline bool OMIT_NOTIFICATIONS = false;
    static inline bool OMIT_APPLE_ARCADE_SPLASH = true;
    static inline bool OMIT_TITLE_ANIMATION = false;
    static inline bool ENABLE_MID_PUZZLE_SAVE = false;
    static inline bool SKIP_TO_LAST_SPECIAL_EVENT_PHRASE = false;
    static inline bool FAST_EFFECTS = false;
    static inline bool FORCE_SLICING_MANY_SINGLES = false;
    static inline bool USE_FRAMERATE_RANDOMISER = false;
    static inline bool DEFAULT_TO_STAGING_SERVER = false;
    static inline bool ALWAYS_SHOW_DAILY_PUZZLE = false;
    static inline bool BLOCK_WWW_REQUESTS = false;
    static inline bool ALWAYS_SHOW_TUTORIAL_FINGER = false;
    static inline bool SIMULATE_DATA_LOAD_DELAY = false;
    static inline bool IGNORE_PUZZLE_SHEET_JSON = false;
    static inline bool ADVERTS_INTERSTITIALS_DISSABLED = false;
    static inline bool ADVERTS_REWARDED_DISSABLED = false;
    static inline bool ADVERTS_EDITOR_PLACEHOLDER_DISSABLED = false;
    static inline bool ADVERTS_TEST_MODE_ENABLED = false;
    static inline bool USE_SHORT_INTERSTITIAL_TIMEOUTS = false;
    static inline bool ALWAYS_SHOW_STORE_SHARE = false;
    static inline bool ALWAYS_SHOW_PHRASE_SHARE = false;
    static inline bool FAST_CHAPTER_UNLOCKS = false;
    static inline bool MAKE_FIRST_DAILY_EASY = false;
    static inline bool INSERT_DAILY_INTO_STREAM = false;
};

}  // namespace zelto::inline config
