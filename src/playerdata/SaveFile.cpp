/*
 * Loads and writes the save through a main file and its backup. Load() tries the main file, then
 * the backup, and reports which one supplied the data; Write() keeps the current main file as the
 * backup before replacing it. The two share fileIsGood_: it is set when the main file was read or
 * written successfully, and only then may that file replace the backup.
 */
#include "playerdata/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/storage/Storage.h"

namespace zelto::inline playerdata {

namespace fs = std::filesystem;

namespace {

// On POSIX systems a rename is sure to survive a power loss only once its folder is flushed too.
// This is best effort: a failure does not change the result of Write().
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

fs::path SaveFile::DefaultPath(const std::string& fileName) {
    return platform::Storage::DataPath() / SAVE_FOLDER / fileName;
}

std::optional<SaveFile::Dict> SaveFile::Parse(std::string_view text, std::string_view context) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    auto parsed = engine::json::ParseOrdered(text, context);
    if (!parsed) return std::nullopt;
    if (parsed->is_null()) return Dict::object();
    if (!parsed->is_object()) {
        engine::Log::Error(std::string(context) + ": the save is not a JSON object");
        return std::nullopt;
    }
    return parsed;
}

// `out` is assigned only for Good, so a failed attempt leaves the caller's empty object untouched
// for the next one.
SaveFile::Read SaveFile::ReadCopy(const fs::path& file, Dict& out) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return Read::Missing;
    std::string text;
    // A failed read is logged by the storage with its reason.
    if (!platform::Storage::ReadFile(file, text)) return Read::Unreadable;
    if (text.empty()) return Read::ZeroBytes;
    auto parsed = Parse(text, "SaveFile::Load(" + file.filename().string() + ")");
    if (!parsed) return Read::Unreadable;
    out = std::move(*parsed);
    return Read::Good;
}

void SaveFile::MoveAside(const fs::path& file) {
    platform::Storage::MoveAside(file, "SaveFile::Load()");
}

SaveFile::LoadResult SaveFile::Load() {
    LoadResult result;
    fileIsGood_ = false;
    const Read main = ReadCopy(path_, result.data);
    if (main == Read::Good) {
        fileIsGood_ = true;
        result.source = Source::File;
        return result;
    }
    if (main == Read::Unreadable) MoveAside(path_);

    const Read backup = ReadCopy(BackupPath(), result.data);
    if (backup == Read::Good) {
        engine::Log::Warning("SaveFile::Load(): using " + BackupPath().filename().string());
        result.source = Source::Backup;
        return result;
    }
    if (backup == Read::Unreadable) MoveAside(BackupPath());
    result.data = Dict::object();
    // Missing and unreadable main files both give None; only a zero-byte one gives Empty, which
    // keeps the caller from migrating.
    result.source = main == Read::ZeroBytes ? Source::Empty : Source::None;
    return result;
}

void SaveFile::KeepBackup() {
    // The file about to be replaced becomes the ".bak", without a moment in
    // which neither holds a complete save: link it under a temporary name,
    // then rename that over the old ".bak".
    std::error_code ec;
    const fs::path pending = BackupPath().string() + ".tmp";
    // A leftover from an interrupted run would make the hard link fail, since linking does not
    // overwrite.
    fs::remove(pending, ec);
    fs::create_hard_link(path_, pending, ec);
    // Some file systems have no hard links, so a plain copy takes over.
    if (ec) {
        ec.clear();
        fs::copy_file(path_, pending, fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::rename(pending, BackupPath(), ec);
    if (ec) {
        engine::Log::Warning("SaveFile::Write(): cannot keep " + BackupPath().filename().string() + ": " +
                             ec.message());
        fs::remove(pending, ec);
    }
}

bool SaveFile::Write(const Dict& data) {
    std::error_code ec;
    // After loading from the backup the flag is false, so an empty main file cannot push out the
    // good ".bak".
    if (fileIsGood_ && fs::exists(path_, ec)) KeepBackup();
    if (!platform::Storage::WriteFileAtomic(path_, engine::json::Dump(data))) return false;
    SyncFolder(path_.parent_path());
    fileIsGood_ = true;
    return true;
}

}  // namespace zelto::inline playerdata
