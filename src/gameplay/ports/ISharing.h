#pragma once
// What the user interface calls of the share sheet. Until the platform
// services install theirs, nothing is shared: every request answers false at
// once, so a caller that pays for a share pays nothing.

#include <functional>
#include <string>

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
};
