#pragma once
// What the user interface calls of the sharing services: the share sheet,
// the share cards and the store review. The bases are the neutral answers of
// a platform without these services: nothing is shared (every request
// answers false at once, so a caller that pays for a share pays nothing), no
// card is made and no review is asked for.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

namespace zelto::inline gameplay {

class ISharing {
public:
    virtual ~ISharing() = default;
    // Shows the share sheet with `text` (may be empty) and the image asset
    // named `image`; `callback` receives true when the sheet was closed after
    // sharing, false when sharing failed or did not start.
    virtual void ShowShareSheet(const std::string& /*text*/, const std::string& /*image*/,
                                std::function<void(bool)> callback) {
        if (callback) callback(false);
    }
    // The same with an image at hand (a generated share card); a missing
    // image answers false at once.
    virtual void ShowShareSheet(const std::string& /*text*/, const std::shared_ptr<engine::Texture>& /*image*/,
                                std::function<void(bool)> callback) {
        if (callback) callback(false);
    }

    // Whether the puzzle being played asks for a store review.
    virtual bool ShouldRequestReview() { return false; }
    // The store's review flow, as a routine the caller starts on its own
    // object; `onComplete` runs when it ends, however it ended.
    virtual engine::Routine RequestStoreReview(std::function<void()> onComplete) {
        if (onComplete) onComplete();
        co_return;
    }
};

// The share cards: renders them off screen into shareTexture, which is ready
// two or more frames after a Generate call and empty while a render runs.
class IShareImageGenerator {
public:
    virtual ~IShareImageGenerator() = default;
    // The streak card with the current and the best streak's texts.
    virtual void GenerateStreakImage(const std::string& /*streakText*/, const std::string& /*bestStreakText*/) {}
    // The current level's solved phrase.
    virtual void GeneratePhraseImage() {}
    // The last card made; none before the first and while a render runs.
    virtual std::shared_ptr<engine::Texture> shareTexture() const { return nullptr; }
};

}  // namespace zelto::inline gameplay
