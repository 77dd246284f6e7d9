/*
 * Loads a folder of pictures into textures and shows them in a raw image at the pace of the clock.
 * LoadFrames fills the shared cache through Preload; Play starts the Playback routine, which moves
 * one cache entry into this object's buffer and then steps through it once per displayed frame.
 * Buffer slots are emptied but not removed while playing, so an index keeps meaning the same
 * frame. OnDisable drops the pictures and clears the playing flag.
 */
#include "ui/kit/UITextureAnimation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/storage/Storage.h"
#include "utility/io/AssetCache.h"

namespace zelto::inline ui {

namespace {

bool IsPicture(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lower-casing lets names such as A.PNG count as pictures too.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

std::map<std::string, UITextureAnimation::Frames>& UITextureAnimation::PreloadCache() {
    static std::map<std::string, Frames> cache;
    return cache;
}

UITextureAnimation::Frames UITextureAnimation::LoadFrames(const std::string& path) {
    const std::filesystem::path folder = platform::Storage::ResourcesPath() / path;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing; the loop just
    // ends, and an empty result is logged below.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && IsPicture(it->path())) files.push_back(it->path());
    }
    // Directory order is unspecified, hence the sort. Names compare as text, so f10.png comes
    // before f2.png unless the numbers are zero-padded.
    std::sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
        return a.filename() < b.filename();
    });
    Frames frames;
    for (const std::filesystem::path& file : files) {
        std::string bytes;
        std::shared_ptr<engine::Texture2D> texture;
        if (platform::Storage::ReadFile(file, bytes)) {
            texture = engine::Texture2D::FromBytes(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), file.stem().string());
        }
        if (!texture) {
            engine::Log::Error("UITextureAnimation::LoadFrames() the frame " + file.string() +
                               " cannot be read; left out");
            continue;
        }
        frames.push_back(std::move(texture));
    }
    if (frames.empty()) engine::Log::Warning("UITextureAnimation::LoadFrames() no frames under " + folder.string());
    return frames;
}

void UITextureAnimation::Preload(const std::string& path) {
    engine::Log::Info("Preloading Animation: " + path);
    // An empty result is stored as well: IsPreloaded then answers true, and a playback of it ends
    // at its first check.
    PreloadCache()[path] = LoadFrames(path);
}

bool UITextureAnimation::IsPreloaded(const std::string& path) {
    return PreloadCache().count(path) > 0;
}

void UITextureAnimation::ClearPreloadCache() {
    PreloadCache().clear();
}

std::size_t UITextureAnimation::framesHeld() const {
    // Slots already let go are null and are not counted; the slot of the picture on show still is.
    return static_cast<std::size_t>(
        std::count_if(buffer_.begin(), buffer_.end(), [](const auto& t) { return t != nullptr; }));
}

void UITextureAnimation::Awake() {
    image_ = GetComponent<engine::ui::RawImage>();
    if (engine::ui::RawImage* image = image_.Get()) image->SetEnabled(false);
}

void UITextureAnimation::OnDisable() {
    if (engine::ui::RawImage* image = image_.Get()) {
        image->texture = nullptr;
        image->SetEnabled(false);
    }
    // The image and the buffer give up their references first, so that the unload below can find
    // these textures unused.
    buffer_.clear();
    CorvitLib::IO::ContentCache::UnloadUnusedAssets();
    // A playback ends with its object; whoever waits for it must not wait on.
    isPlaying_ = false;
}

void UITextureAnimation::Play() {
    StartRoutine(Playback());
}

engine::Routine UITextureAnimation::Playback() {
    auto& cache = PreloadCache();
    if (cache.find(resourcePath) == cache.end()) Preload(resourcePath);
    auto entry = cache.find(resourcePath);
    Frames frames = std::move(entry->second);
    // An entry serves one playback: the frames were moved out, and a later Play loads the folder
    // again unless it was preloaded anew.
    cache.erase(entry);
    buffer_.insert(buffer_.end(), std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));

    const double startTime = engine::Time::timeAsDouble();
    int shown = -1;
    // An fps of zero or less falls back to 60, which also avoids a division by zero.
    const double frameLength = 1.0 / static_cast<double>(fps > 0.0f ? fps : 60.0f);
    isPlaying_ = true;
    if (engine::ui::RawImage* image = image_.Get()) {
        image->texture = nullptr;
        image->SetEnabled(true);
    }
    while (true) {
        // A little slack, so a frame due exactly now is not a step late.
        const double elapsed = engine::Time::timeAsDouble() - startTime;
        // At 60 fps, 0.05 s is frame 3; a quotient rounded to 2.9999999 would floor to 2 without
        // the slack.
        const int due = static_cast<int>(std::floor(elapsed / frameLength + 1e-6));
        if (due >= static_cast<int>(buffer_.size())) break;
        // After a jump from frame 3 to 6, slots 4 and 5 keep their pictures until the buffer is
        // cleared.
        if (due != shown) {
            std::shared_ptr<engine::Texture2D> previous =
                shown >= 0 ? buffer_[static_cast<std::size_t>(shown)] : nullptr;
            std::shared_ptr<engine::Texture2D> next = buffer_[static_cast<std::size_t>(due)];
            if (engine::ui::RawImage* image = image_.Get()) image->texture = next;
            // Let go of the frame shown so far; the image holds the new one.
            if (shown >= 0 && previous != next) buffer_[static_cast<std::size_t>(shown)] = nullptr;
            shown = due;
        }
        co_await engine::NextFrame{};
    }
    buffer_.clear();
    isPlaying_ = false;
}

}  // namespace zelto::inline ui
