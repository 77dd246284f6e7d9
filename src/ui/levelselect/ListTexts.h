/*
 * Gathers the translation ids in one place as plain string constants, so that code names a
 * constant and the wording stays in the table. ListParts::Text turns an id into text at once,
 * while a LocalizedLabel keeps the id and follows the table.
 */
#pragma once
// The translation ids of the chapter list, the coming-soon popup and the
// landings (content/streaming/embedded/copy.csv).

namespace zelto::inline ui {

// The lookup is by string at run time: an id changed here needs the same change in the table, and
// the compiler cannot notice a mismatch.
struct ListTexts {
    static constexpr const char* LIST_TITLE = "levelselect_title";
    static constexpr const char* LIST_SUBTITLE = "levelselect_subtitle";
    static constexpr const char* COMING_SOON = "levelselect_coming_soon";
    // Prefix of the coming-soon countdown, set in UIChapterComingSoon::Init.
    static constexpr const char* OPENS_IN = "levelselect_opens_in";
    static constexpr const char* UNLOCK_NOW = "levelselect_unlock_now";
    // Stands between the countdown and the coin offer, and is hidden together with the offer.
    static constexpr const char* OR = "levelselect_or";
    static constexpr const char* WAIT = "levelselect_wait";
    static constexpr const char* LOCKED = "levelselect_locked";
    static constexpr const char* SOON_MESSAGE = "levelselect_soon_message";
    // This and the next two are the question, the confirm button and the close button of
    // ListParts::OfferStore.
    static constexpr const char* NOT_ENOUGH_COINS = "lists_not_enough_coins";
    static constexpr const char* GET_MORE_COINS = "lists_get_more_coins";
    static constexpr const char* CLOSE = "lists_close";
    static constexpr const char* DAILY_TITLE = "daily_landing_title";
    static constexpr const char* DAILY_PLAY = "daily_landing_play";
    static constexpr const char* DAILY_COMPLETE = "daily_landing_complete";
    static constexpr const char* DAILY_NO_PUZZLE = "daily_landing_no_puzzle";
    static constexpr const char* REPAIR_STREAK = "daily_landing_repair_streak";
    static constexpr const char* PLAY_RECENT = "daily_landing_play_recent";
    static constexpr const char* PREV_TITLE = "daily_prev_title";
    static constexpr const char* PREV_SPEND = "daily_prev_spend";
    static constexpr const char* PREV_MISSING = "daily_prev_missing";
    // Prefix of the event countdown, fetched anew at each UISpecialEventTimer::Show.
    static constexpr const char* EVENT_ENDS_IN = "event_landing_ends_in";
    static constexpr const char* EVENT_PLAY = "event_landing_play";
    static constexpr const char* EVENT_PLAY_AGAIN = "event_landing_play_again";
    static constexpr const char* EVENT_COMPLETE = "event_landing_complete";
    static constexpr const char* EVENT_NEXT_WEEK = "event_landing_next_week";
    static constexpr const char* EVENT_NOTIFY = "event_landing_notify";
    static constexpr const char* EVENT_PROGRESS = "event_landing_progress";
    static constexpr const char* EVENT_NONE = "event_landing_none";
};

}  // namespace zelto::inline ui
