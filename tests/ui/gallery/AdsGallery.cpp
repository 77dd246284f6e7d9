// The local stand-in's full-screen advert over the busy indicator that the ad
// flows keep open beneath it: an interstitial once it may be closed, a reward
// video while it runs.

#include <functional>
#include <string>

#include "core/screens/UIScreenController.h"
#include "engine/scene/GameObject.h"
#include "platform/ads/LocalAdvert.h"
#include "shell/startup/MainCamera.h"
#include "ui/gallery/Gallery.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIGlobal.h"
#include "ui/popups/UIPopup_Busy.h"

using namespace zelto;

namespace {

using zelto::ui::UIGlobal;

void AdvertOverBusy(const gallery::Shot& shot, const std::string& title, float length, float closableAfter) {
    for (const char* root : {"UIGlobal", "ScreenController", "LocalAdvert"}) {
        if (engine::GameObject* old = engine::GameObject::Find(root)) engine::DestroyImmediate(old);
    }
    zelto::ui::SpriteLayers::Apply();
    if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->AddComponent<MainCamera>();
    engine::GameObject::Create("ScreenController")->AddComponent<Tarnwick::ZeltoCore::UIScreenController>();
    UIGlobal::Create(nullptr, shot.theme.isDark ? zelto::ui::PopupStyle::Dark() : zelto::ui::PopupStyle::Light());
    UIGlobal::BusyIndicator()->OpenPopup();
    platform::LocalAdvert::Host()->Play(title, length, closableAfter, closableAfter >= length);
}

TEST_F(UiGallery, LocalAdverts) {
    const auto interstitial = Render(
        "ad_local_interstitial", [](const gallery::Shot& shot) { AdvertOverBusy(shot, "Interstitial", 5.0f, 3.0f); },
        3.2f);
    ASSERT_EQ(interstitial.size(), 4u);
    const auto video = Render(
        "ad_local_video", [](const gallery::Shot& shot) { AdvertOverBusy(shot, "Reward video", 15.0f, 15.0f); }, 1.0f);
    ASSERT_EQ(video.size(), 4u);
    // The advert's dark screen covers everything, the busy indicator too.
    for (const auto& frame : {interstitial[kLightPortrait], video[kLightLandscape]}) {
        const engine::Rgba8 corner = frame.At(4, 4);
        EXPECT_LT(corner.r + corner.g + corner.b, 3 * 40);
    }
    if (engine::GameObject* host = engine::GameObject::Find("LocalAdvert")) engine::DestroyImmediate(host);
}

}  // namespace
