#pragma once
// Key-value player preferences (int, float and string values), kept in
// prefs.json in the data folder. Every change is written through at once,
// atomically, so nothing set is lost when the process dies.

#include <filesystem>
#include <string>

namespace platform {

class Preferences {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file now (changes are written through already; kept for
    // callers that ask for it explicitly).
    static void Save();

    // Drops what is in memory so the next access reads the file of the current
    // data folder again (tests, and a changed --data-dir).
    static void Reload();
    static std::filesystem::path FilePath();
};

}  // namespace platform
