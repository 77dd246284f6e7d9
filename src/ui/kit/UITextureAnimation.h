#pragma once
// A flip-book: plays the pictures of a resources folder, one per frame, in a
// raw image at `fps` frames per second. The frames are the folder's PNG and
// JPEG files in file-name order. The shown frame follows the clock (scaled
// time), so a slow display skips frames rather than slowing the book down.
// Each picture is let go as soon as the next one shows; the image keeps the
// last one when the book ends.
//
// Frames can be loaded ahead into a process-wide cache (Preload); a playback
// takes its path's entry out of the cache, or loads the folder itself when
// there is none.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/RawImage.h"

namespace zelto::inline ui {

class UITextureAnimation : public engine::Component {
public:
    // Designer-set: the folder under the resources root.
    std::string resourcePath;
    float fps = 60.0f;

    // Loads every frame of `path` into the cache, replacing an earlier entry.
    static void Preload(const std::string& path);
    // Whether the cache holds frames of `path`, and how many.
    static bool IsPreloaded(const std::string& path);
    static void ClearPreloadCache();

    // Starts a playback.
    void Play();
    // A playback is in progress.
    bool isPlaying() const { return isPlaying_; }
    engine::ui::RawImage* image() const { return image_.Get(); }
    // The frames still waiting to show.
    std::size_t framesHeld() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    using Frames = std::vector<std::shared_ptr<engine::Texture2D>>;
    static Frames LoadFrames(const std::string& path);
    static std::map<std::string, Frames>& PreloadCache();
    engine::Routine Playback();

    engine::Weak<engine::ui::RawImage> image_;
    Frames buffer_;
    bool isPlaying_ = false;
};

}  // namespace zelto::inline ui
