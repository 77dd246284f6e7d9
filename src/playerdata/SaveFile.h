#pragma once
// The local save file: one compact JSON object of save sections in
// "savegames/zeltophrases.save" under the data folder.
//
// A write goes whole to "zeltophrases.save.tmp", is flushed and renamed over
// the file, and the file it replaces is kept as "zeltophrases.save.bak", so a
// crash at any moment leaves a complete save behind. A file that cannot be read
// or parsed is moved aside (never overwritten) and the ".bak" is tried next.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace zelto::inline playerdata {

class SaveFile {
public:
    using Dict = engine::json::OrderedJson;

    static constexpr const char* SAVE_FOLDER = "savegames";

    enum class Source {
        File,    // the save file
        Backup,  // the ".bak" (the file was missing, empty or unreadable)
        Empty,   // a zero-byte file and no usable ".bak": an empty save
        None,    // nothing usable: the caller migrates from the preferences
    };
    struct LoadResult {
        Source source = Source::None;
        Dict data = Dict::object();
    };

    explicit SaveFile(std::filesystem::path path);
    // "savegames/<fileName>" in the data folder.
    static std::filesystem::path DefaultPath(const std::string& fileName);

    LoadResult Load();
    // False (and a logged error) when the file could not be written; the
    // previous file is then still in place.
    bool Write(const Dict& data);

    // Parses save text: a leading byte-order mark is skipped, "null" is an empty
    // save; anything but an object is unreadable (nothing, with a logged error).
    static std::optional<Dict> Parse(std::string_view text, std::string_view context);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path BackupPath() const { return path_.string() + ".bak"; }

private:
    enum class Read { Missing, ZeroBytes, Unreadable, Good };
    Read ReadCopy(const std::filesystem::path& file, Dict& out);
    void MoveAside(const std::filesystem::path& file);
    void KeepBackup();

    std::filesystem::path path_;
    // The file on disk is a complete save that may become the ".bak".
    bool fileIsGood_ = false;
};

}  // namespace zelto::inline playerdata
