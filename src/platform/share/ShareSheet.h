#pragma once
// The device's share sheet: hands a picture (and a text and a link) to the
// apps the player shares with. One of the two events follows every shown
// sheet: closed when the sheet went away normally, failed when sharing did
// not happen (the error code's name).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"

namespace platform {

struct ShareOptions {
    // Where the sheet's arrow points on a tablet (0: any direction).
    int arrowDirection = 0;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    // Whether sharing is possible at all here.
    virtual bool IsSupported() const = 0;
    // Shows the sheet; closed or failed follows in a later frame.
    virtual void Share(const std::string& text, const engine::Bitmap& image, const std::string& link,
                       const ShareOptions& options) = 0;

    engine::Event<> onClosed;
    engine::Event<std::string> onFailed;  // the error code's name
};

class ShareSheet {
public:
    // The installed share sheet (the local one until another is installed).
    static IShareSheet& Get();
    static void Install(std::unique_ptr<IShareSheet> sheet);
};

}  // namespace platform
