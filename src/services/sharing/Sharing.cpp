/*
 * Passes a picture to the platform share sheet and turns the sheet's closed or failed event into a
 * single true or false for the caller. The pending callback sits in _callback between the share
 * and that event. Listening to the sheet must come before sharing, so it starts in Awake or,
 * failing that, on the first share that finds support.
 */
#include "services/sharing/Sharing.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "platform/share/ShareSheet.h"

namespace zelto::inline services {

Sharing* Sharing::Instance() {
    static engine::Weak<Sharing> instance;
    if (Sharing* live = instance.Get()) return live;
    Sharing* made = engine::GameObject::Create("Sharing")->AddComponent<Sharing>();
    instance = made;
    return made;
}

void Sharing::Awake() {
    if (platform::ShareSheet::Get().IsSupported()) Subscribe();
}

void Sharing::Subscribe() {
    platform::IShareSheet& sheet = platform::ShareSheet::Get();
    closed_ = sheet.onClosed.Subscribe([this] { Share_OnClosed(); });
    failed_ = sheet.onFailed.Subscribe([this](const std::string& error) { Share_OnFailed(error); });
}

void Sharing::ShowShareSheet(const std::string& text, const std::shared_ptr<engine::Texture>& image,
                             std::function<void(bool)> callback) {
    if (!image) {
        engine::Log::Error("Share image cannot be null");
        if (callback) callback(false);
        return;
    }
    engine::Log::Info("Share Sheet: " + text);
    platform::IShareSheet& sheet = platform::ShareSheet::Get();
    if (!sheet.IsSupported()) {
        if (callback) callback(false);
        return;
    }
    // An instance made while sharing was off listens from now on.
    if (!closed_.Active()) Subscribe();
    // Stored before Share runs, so an answer that comes back during the call still finds it. The
    // early returns above leave it alone, so a refused share does not disturb one still waiting.
    _callback = std::move(callback);
    ConvertTexture(
        image, [&sheet, text](engine::Bitmap picture) { sheet.Share(text, picture, "", platform::ShareOptions{}); });
}

void Sharing::ConvertTexture(const std::shared_ptr<engine::Texture>& texture,
                             const std::function<void(engine::Bitmap)>& callback) {
    engine::Bitmap copy;
    if (const auto* pixels = dynamic_cast<const engine::Texture2D*>(texture.get())) {
        copy = pixels->image();
    } else if (texture) {
        engine::Log::Error("Sharing::ConvertTexture() cannot read the texture '" + texture->name + "'");
    }
    if (callback) callback(std::move(copy));
}

void Sharing::Share_OnClosed() {
    // Emptied before the call, so a callback that starts another share can store its own without
    // losing it here. A second event finds nothing and answers no one.
    std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(true);
}

void Sharing::Share_OnFailed(const std::string& error) {
    engine::Log::Warning("Sharing: the share sheet failed: " + error);
    std::function<void(bool)> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(false);
}

}  // namespace zelto::inline services
