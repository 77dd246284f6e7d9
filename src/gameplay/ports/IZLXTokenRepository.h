#pragma once
// The collectable tokens, as the phrase models ask about them. The neutral
// base knows no token.

#include <string>

namespace zelto::inline gameplay {

class IZLXTokenRepository {
public:
    virtual ~IZLXTokenRepository() = default;
    // Whether a token of that id exists; the repository logs an unknown id.
    virtual bool HasToken(const std::string& tokenId) const { return (void)tokenId, false; }
    virtual bool isTokenUnlocked(const std::string& tokenId) const { return (void)tokenId, false; }
    // Unlocks the token; with triggerSetUnlock the set's unlock event fires when
    // the token completes its set.
    virtual void UnlockToken(const std::string& tokenId, bool triggerSetUnlock) {
        (void)tokenId;
        (void)triggerSetUnlock;
    }
};

}  // namespace zelto::inline gameplay
