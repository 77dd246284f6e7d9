/*
 * Stands in for a share sheet by saving the picture as a numbered PNG and appending a JSON line
 * about it. Share reads the mode preference and queues either a failure or the Write step. Write
 * goes through folder, picture and record line in that order, raising onFailed at the first step
 * that fails and onClosed when all are done.
 */
#include "platform/share/LocalShareSheet.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/analytics/AnalyticsBackends.h"
#include "platform/async/AnswerLater.h"
#include "platform/prefs/Preferences.h"
#include "platform/storage/Storage.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr int kMaxPictures = 9999;

// The first "share_NNNN.png" not taken yet; empty when all are.
fs::path NextPicture(const fs::path& folder) {
    for (int n = 1; n <= kMaxPictures; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "share_%04d.png", n);
        std::error_code error;
        // A name whose check reports an error is passed over like a taken one, so a folder that
        // cannot be examined ends in an empty path. Number 7 gives "share_0007.png".
        if (!fs::exists(folder / name, error) && !error) return folder / name;
    }
    return {};
}

}  // namespace

LocalShareSheet::Mode LocalShareSheet::ReadMode() {
    const std::string mode = Preferences::GetString(kModeKey, "share");
    if (mode == "share") return Mode::Share;
    if (mode == "unsupported") return Mode::Unsupported;
    if (mode == "fail") return Mode::Fail;
    engine::Log::Warning(std::string("LocalShareSheet: unknown ") + kModeKey + " \"" + mode + "\", using \"share\"");
    return Mode::Share;
}

std::string LocalShareSheet::ReadError() {
    const std::string error = Preferences::GetString(kErrorKey, kDefaultError);
    // An empty preference is treated like a missing one, so onFailed carries a name.
    return error.empty() ? kDefaultError : error;
}

fs::path LocalShareSheet::Folder() {
    return Storage::DataPath() / kFolder;
}

fs::path LocalShareSheet::RecordFile() {
    return Folder() / kRecordFile;
}

LocalShareSheet::LocalShareSheet() : alive_(std::make_shared<bool>(true)) {}

bool LocalShareSheet::IsSupported() const {
    return ReadMode() != Mode::Unsupported;
}

void LocalShareSheet::Share(const std::string& text, const engine::Bitmap& image, const std::string& link,
                            const ShareOptions& /*options*/) {
    if (ReadMode() != Mode::Share || image.Empty()) {
        // An empty picture reports kWriteError only in share mode; the other modes report the
        // configured error whatever the picture holds.
        const std::string error = image.Empty() && ReadMode() == Mode::Share ? kWriteError : ReadError();
        AnswerLater(
            alive_,
            [this, error] {
                engine::Log::Warning("LocalShareSheet: sharing failed: " + error);
                onFailed.Raise(error);
            },
            "LocalShareSheet::Share()");
        return;
    }
    // Text, picture and link are captured by value, because the caller's references may be gone
    // when Write runs.
    AnswerLater(
        alive_, [this, text, image, link] { Write(text, image, link); }, "LocalShareSheet::Share()");
}

void LocalShareSheet::Write(const std::string& text, const engine::Bitmap& image, const std::string& link) {
    const fs::path folder = Folder();
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that cannot be made and a folder without a free name both give an empty path, so
    // one check covers them and SavePng runs only with a usable name.
    const fs::path picture = error ? fs::path() : NextPicture(folder);
    if (picture.empty() || !image.SavePng(picture)) {
        engine::Log::Error("LocalShareSheet::Share() cannot write the picture into " + folder.string());
        onFailed.Raise(kWriteError);
        return;
    }
    engine::json::OrderedJson line;
    line["time"] = engine::Time::unscaledTimeAsDouble();
    line["text"] = text;
    line["file"] = picture.filename().string();
    line["link"] = link;
    // The picture stays on disk when its line cannot be appended, so its number counts as taken
    // for the next share.
    if (!AppendJsonLine(RecordFile(), line, "LocalShareSheet::Share()")) {
        onFailed.Raise(kWriteError);
        return;
    }
    onClosed.Raise();
}

}  // namespace platform
