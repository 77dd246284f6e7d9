/*
 * Holds lookup strings as compile-time constants, not the words a player reads; Text turns one
 * into words through Translation. The result is an ordinary std::string fetched at the moment of
 * the call, so a copy that a caller keeps does not change when the locale does. Code that builds
 * labels can hand on the key itself instead, which is the form MenuParts::SetKey takes.
 */
#pragma once
// The translation keys of the menu screens' texts (copy.csv).

#include <string>

#include "content/Translation.h"

namespace zelto::inline ui {

// Every member is static, so no instance is needed. The compiler checks a constant's name but not
// its string: a mistyped key still builds and only shows up when it is looked up.
struct MenuCopy {
    // Title.
    static constexpr const char* PLAY = "title_play";
    static constexpr const char* COMING_SOON = "title_coming_soon";
    static constexpr const char* ALL_CHAPTERS_COMPLETE = "title_all_chapters_complete";
    // The groups below follow the screens, not the key prefixes: this key starts with "chapters_"
    // although it stands among the title's texts.
    static constexpr const char* CHAPTER_N = "chapters_chapter_n";
    static constexpr const char* DAILY = "title_daily";
    static constexpr const char* EVENT = "special_event";
    static constexpr const char* CHAPTERS = "title_chapters";
    static constexpr const char* COLLECTION = "title_collection";
    static constexpr const char* ACHIEVEMENTS = "title_achievements";
    static constexpr const char* DEBUG = "title_debug";
    static constexpr const char* QUIT_MESSAGE = "title_quit_message";
    static constexpr const char* QUIT_CONFIRM = "title_quit_confirm";
    // Welcome.
    static constexpr const char* WELCOME_HEADING = "welcome_heading";
    static constexpr const char* WELCOME_BODY = "welcome_body";
    static constexpr const char* WELCOME_START = "welcome_start";
    // Settings.
    static constexpr const char* SETTINGS = "settings_heading";
    static constexpr const char* SECTION_SOUND = "settings_section_sound";
    static constexpr const char* SECTION_GAME = "settings_section_game";
    static constexpr const char* SECTION_MORE = "settings_section_more";
    static constexpr const char* MUSIC = "settings_music";
    static constexpr const char* SOUND = "settings_sound";
    static constexpr const char* HAPTICS = "settings_haptics";
    static constexpr const char* HINTS = "settings_hints";
    static constexpr const char* NOTIFICATIONS = "settings_notifications";
    static constexpr const char* STORE = "settings_store";
    static constexpr const char* SHARE = "settings_share";
    static constexpr const char* SUPPORT = "settings_support";
    static constexpr const char* PRIVACY = "settings_privacy";
    static constexpr const char* DESIGN_PUZZLE = "settings_design_puzzle";
    // Distinct from ABOUT: this key belongs to the settings group, while ABOUT is the heading in
    // the about group.
    static constexpr const char* ABOUT_US = "settings_about";
    static constexpr const char* LANGUAGE = "settings_language";
    static constexpr const char* RESET = "settings_reset";
    static constexpr const char* VERSION = "settings_version";
    static constexpr const char* RESET_MESSAGE = "settings_reset_message";
    static constexpr const char* RESET_HEADER = "settings_reset_header";
    // A key of its own beside RESET_MESSAGE, so the two texts are translated separately.
    static constexpr const char* RESET_MESSAGE_2 = "settings_reset_message_2";
    // The "cta_" prefix ties this key to no single screen, unlike its neighbours.
    static constexpr const char* CANCEL = "cta_cancel";
    // About.
    static constexpr const char* ABOUT = "about_heading";
    static constexpr const char* ABOUT_BODY = "about_body";
    static constexpr const char* CONTACT_US = "about_contact";
    static constexpr const char* TWITTER = "about_twitter";
    static constexpr const char* FACEBOOK = "about_facebook";
    static constexpr const char* DISCORD = "about_discord";
    // News.
    static constexpr const char* NEWS = "news_heading";
    static constexpr const char* NEWS_TITLE = "news_title";
    static constexpr const char* NEWS_BODY = "news_body";
    static constexpr const char* NEWS_SHARE = "news_share";
    // Language.
    static constexpr const char* LANGUAGE_BODY = "language_body";

    // The key's text in the active locale.
    static std::string Text(const std::string& key) { return Translation::Get(key); }
};

}  // namespace zelto::inline ui
