#pragma once
// Hands a picture (and optionally a text) to the platform's share sheet and
// reports whether the sheet closed normally. One instance at a time, on an
// object of its own, made on demand: it is not kept across scene loads, so
// the first share after the main scene reloads makes a new one.
//
//   Sharing::Instance()->ShowShareSheet("", generator->shareTexture(), [](bool shared) { ... });

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace zelto::inline services {

class Sharing : public engine::Component {
public:
    // The current instance; a new object carrying a new one when there is
    // none or it was destroyed.
    static Sharing* Instance();

    // `callback` gets true when the sheet was closed and false when sharing
    // failed or did not start. A missing image logs "Share image cannot be
    // null" and answers false at once. A second share while a sheet is open
    // takes over the result: only its callback is called.
    void ShowShareSheet(const std::string& text, const std::shared_ptr<engine::Texture>& image,
                        std::function<void(bool)> callback);

    // A readable copy of `texture`'s pixels (RGBA, 8 bits a channel), handed
    // to `callback` at once; an empty picture when it has none to give.
    static void ConvertTexture(const std::shared_ptr<engine::Texture>& texture,
                               const std::function<void(engine::Bitmap)>& callback);

protected:
    void Awake() override;

private:
    void Subscribe();
    void Share_OnClosed();
    void Share_OnFailed(const std::string& error);

    std::function<void(bool)> _callback;
    engine::Subscription closed_;
    engine::Subscription failed_;
};

}  // namespace zelto::inline services
