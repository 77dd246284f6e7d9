#pragma once
// The share-sheet stand-in of this platform. Nothing leaves the machine: each
// shared picture is written as a PNG into "share/" in the data folder (whole,
// then renamed), under a name the stand-in chooses ("share_0001.png", the
// next free number; nothing of what is shared goes into a path), and one JSON
// line {time, text, file, link} is appended to "share/shared.jsonl". Then the
// sheet raises closed, or failed when the picture or its line cannot be
// written. Answers come on the main thread in a later frame.
//
// Preferences steer it (read at each call; a bad value is logged and the
// default used):
//   SHARE_LOCAL_MODE   "share" (default), "unsupported" (IsSupported is
//                      false; a share fails), "fail" (every share fails)
//   SHARE_LOCAL_ERROR  the error code's name a failure reports, default
//                      "ShareFailed"

#include <filesystem>
#include <memory>
#include <string>

#include "platform/share/ShareSheet.h"

namespace platform {

class LocalShareSheet : public IShareSheet {
public:
    static constexpr const char* kFolder = "share";
    static constexpr const char* kRecordFile = "shared.jsonl";
    static constexpr const char* kModeKey = "SHARE_LOCAL_MODE";
    static constexpr const char* kErrorKey = "SHARE_LOCAL_ERROR";
    static constexpr const char* kDefaultError = "ShareFailed";
    static constexpr const char* kWriteError = "WriteFailed";

    enum class Mode { Share, Unsupported, Fail };
    static Mode ReadMode();
    static std::string ReadError();
    static std::filesystem::path Folder();
    static std::filesystem::path RecordFile();

    LocalShareSheet();

    bool IsSupported() const override;
    void Share(const std::string& text, const engine::Bitmap& image, const std::string& link,
               const ShareOptions& options) override;

private:
    void Write(const std::string& text, const engine::Bitmap& image, const std::string& link);
    std::shared_ptr<bool> alive_;
};

}  // namespace platform
