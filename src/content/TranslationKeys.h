/*
 * Names text keys as constants, so that a caller can hand one to the lookups of Translation
 * instead of spelling the key out. Each value has to match a key of the translation table exactly:
 * a key the table lacks is answered with "!!key!!" and a log line, so a mistyped value still
 * compiles and shows up only in the resulting text. Two of the values are patterns that need a
 * month number filled in before the lookup.
 */
#pragma once
namespace zelto::inline content {

// The translation keys that code asks for. "{0:00}" is the month number in two digits.

struct TranslationKeys {
    // Format this with the month first, then look up the result: month 3 gives "month_03" and
    // month 12 gives "month_12". Looking up the pattern itself would search for a key with the
    // braces in it.
    static constexpr const char* MONTH_ID = "month_{0:00}";
    // The number goes in before the suffix, so month 3 gives "month_03_short".
    static constexpr const char* MONTH_SHORT_ID = "month_{0:00}_short";
    static constexpr const char* DATE_LONG = "date_long";
    static constexpr const char* DATE_SHORT = "date_short";
    static constexpr const char* TIME_HOURS = "time_hours";
    static constexpr const char* TIME_DAYS = "time_days";
    static constexpr const char* OK = "cta_ok";
    static constexpr const char* CANCEL = "cta_cancel";
    static constexpr const char* CONFIRM = "cta_confirm";
    static constexpr const char* YES = "cta_yes";
    static constexpr const char* SUBMIT = "cta_submit";
    static constexpr const char* LEVEL_NUMBER = "game_level_number";
    static constexpr const char* CHAPTER_TITLE = "chapters_chapter_n";
    static constexpr const char* CHAPTER_TUTORIAL = "chapters_tutorial";
    static constexpr const char* SPECIAL_EVENT = "special_event";
    static constexpr const char* SPECIAL_EVENT_LEVEL = "special_event_level";
    static constexpr const char* SPECIAL_EVENT_BODY_DEFAULT = "special_event_generic_body";
    static constexpr const char* SPECIAL_EVENT_ENDING_SOON = "special_event_ending_soon";
    static constexpr const char* SPECIAL_EVENT_ENDING_SOON_BODY = "special_event_ending_soon_body";
    // The key holds a 2 while LEVEL_SELECT_QUESTION holds a 1, so choose by constant name and not
    // by the number.
    static constexpr const char* LEVEL_SELECT_TITLE = "level_select_conf_2_title";
    static constexpr const char* LEVEL_SELECT_BODY = "level_select_conf_body";
    static constexpr const char* LEVEL_SELECT_QUESTION = "level_select_conf_1";
    static constexpr const char* RESTART_TITLE = "popup_restart_1";
    static constexpr const char* RESTART_BODY = "popup_restart_2";
    static constexpr const char* NOTIFICATION_PROMPT = "notification_prompt";
    static constexpr const char* NOTIFICATION_PROMPT_HEADER = "notification_prompt_header";
    static constexpr const char* HINT_ACTION_CLUE = "hint_action_clue";
    static constexpr const char* HINT_ACTION_POWERUP = "hint_action_powerup";
    static constexpr const char* HINT_TUTORIAL_CLUE = "hint_tutorial_clue";
    static constexpr const char* HINT_TUTORIAL_POWERUP = "hint_tutorial_powerup";
    static constexpr const char* STORE_COLLECT = "store_collect";
    static constexpr const char* NOTIFICATION_REMINDER_CLASSIC_TITLE = "notification_reminder_classic_title";
    static constexpr const char* NOTIFICATION_REMINDER_DAILY_TITLE = "notification_reminder_daily_title";
    static constexpr const char* NOTIFICATION_REMINDER_COINS_TITLE = "notification_reminder_coins_title";
    static constexpr const char* NOTIFICATION_REMINDER_COINS_BODY = "notification_reminder_coins_body";
    static constexpr const char* NOTIFICATION_UNLOCK_CLASSIC_TITLE = "notification_unlock_classic_title";
    static constexpr const char* NOTIFICATION_UNLOCK_CLASSIC_BODY = "notification_unlock_classic_body";
};

}  // namespace zelto::inline content
