// Reads any text as the preferences file, asks it for every key it holds as
// each kind and as a save section (the layout saves migrate from), then
// changes it and reads the written file back: what was set must be there.
// Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Json.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"
#include "playerdata/PreferencesSaveStorage.h"

using namespace zelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::Preferences;
    fuzzsupport::Quiet();
    static const fuzzsupport::Scratch scratch;
    const std::string_view text = fuzzsupport::Text(data, size);
    platform::Storage::SetDataPath(scratch.Fresh("data"));
    fuzzsupport::WriteFile(Preferences::FilePath(), text);
    Preferences::Reload();

    // The keys the file names, found without the reader under test.
    std::vector<std::string> keys = {"CURRENT_DATA_VERSION", "CLOUD_SAVE_FOLDER", "progress"};
    if (const auto json = engine::json::Json::parse(text, nullptr, false); json.is_object()) {
        for (auto it = json.begin(); it != json.end() && keys.size() < 64; ++it) keys.push_back(it.key());
    }
    PreferencesSaveStorage sections;
    for (const auto& key : keys) {
        (void)Preferences::HasKey(key);
        (void)Preferences::GetInt(key, 7);
        (void)Preferences::GetFloat(key, 0.5f);
        (void)Preferences::GetString(key, "none");
        (void)sections.GetDict(key);
    }

    Preferences::DeleteKey(keys.back());
    Preferences::SetInt("fuzz.int", 41);
    Preferences::SetString("fuzz.text", "kept");
    Preferences::Reload();
    if (Preferences::GetInt("fuzz.int") != 41 || Preferences::GetString("fuzz.text") != "kept") std::abort();
    return 0;
}
