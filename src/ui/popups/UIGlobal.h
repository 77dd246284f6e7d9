#pragma once
// The registry of the global popups: the dialogs, the busy indicator, the
// placeholder advert, the fader, the reward flights, the coming-soon and
// past-days popups and the slots of the popups that later screens fill. One instance lives across the main and the
// game scene (the first registers itself, a later one removes its object);
// the static accessors answer the registered instance's fields, or none while
// there is no instance or the slot is empty, so callers check.
//
//   if (auto* dialog = UIGlobal::Dialog()) dialog->Info("Saved.", "", nullptr, false, "Ok");
//
// SetScreenSpaceCamera places a screen's canvas for the main camera; every
// popup calls it when shown, which puts it in front of the popups below it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "ui/popups/PopupStyle.h"
#include "utility/SingletonBehaviour.h"

namespace zelto::inline ui {

class UIBlinger;
class UIFader;
class UIGlobalHeader;
class UIPopup;
class UIPopup_Busy;
class UIPopup_Dialog;
class UIPopup_DynamicDialog;
class UIPopup_PlaceholderAd;
class UIPopup_PrizeMachine;
class UIPopup_Collection;
class UIPopup_Bundle;
class UIPopup_RemoveAds;
class UIPopup_Store;

class UIGlobal : public SingletonBehaviour<UIGlobal> {
public:
    // Sorting of the screen canvases (on SpriteLayers::UI and UI_POPUP).
    static constexpr float kPlaneDistance = 5.0f;
    static constexpr float kPlaneStepPerDepth = -0.1f;

    // Designer-assigned references.
    engine::Weak<UIFader> fader;
    engine::Weak<UIBlinger> blinger;
    engine::Weak<UIPopup_DynamicDialog> dialog;
    engine::Weak<UIPopup_Dialog> adFreeTimeDialog;
    engine::Weak<UIPopup_Dialog> freeCoinDialog;
    engine::Weak<UIPopup_Dialog> freeCoinVIPDialog;
    engine::Weak<UIPopup_Dialog> notificationRequestDialog;
    engine::Weak<UIPopup_Dialog> streakPopup;
    engine::Weak<UIPopup_Busy> busyIndicator;
    // Slots the screens of later issues fill; empty until then.
    engine::Weak<UIPopup_Collection> collection;
    engine::Weak<UIPopup> comingSoon;
    engine::Weak<UIPopup_PlaceholderAd> placeholderAd;
    engine::Weak<UIPopup_PrizeMachine> prizeMachine;
    engine::Weak<UIPopup_RemoveAds> removeAds;
    engine::Weak<UIPopup_Store> store;
    engine::Weak<UIPopup_Bundle> bundleWelcome;
    engine::Weak<UIPopup_Bundle> bundleCoinPromo;
    engine::Weak<UIPopup_Bundle> bundleValue;
    engine::Weak<UIPopup> prevDaily;
    engine::Weak<engine::Component> shareImageGenerator;
    engine::Weak<UIPopup_Dialog> quitConfirmation;
    engine::Weak<engine::GameObject> notchOverlay;

    // The registry's scene under `parent`: every popup it holds, hidden, the
    // flights' overlay and the fader. The slots of popups not built yet stay
    // empty.
    static UIGlobal* Create(engine::GameObject* parent, const PopupStyle& style);

    static UIFader* Fader();
    static UIBlinger* Blinger();
    static UIPopup_DynamicDialog* Dialog();
    static UIPopup_Dialog* AdFreeTimeDialog();
    static UIPopup_Dialog* FreeCoinDialog();
    static UIPopup_Dialog* FreeCoinVIPDialog();
    static UIPopup_Dialog* NotificationRequestDialog();
    static UIPopup_Dialog* StreakPopup();
    static UIPopup_Busy* BusyIndicator();
    static UIPopup_Collection* Collection();
    static UIPopup* ComingSoon();
    static UIPopup_PlaceholderAd* PlaceholderAd();
    static UIPopup_PrizeMachine* PrizeMachine();
    static UIPopup_RemoveAds* RemoveAds();
    static UIPopup_Store* Store();
    static UIPopup_Bundle* BundleWelcome();
    static UIPopup_Bundle* BundleCoinPromo();
    static UIPopup_Bundle* BundleValue();
    static UIPopup* PrevDaily();
    static engine::Component* ShareImageGenerator();
    // The active coin header (UIGlobalHeader::active), or none.
    static UIGlobalHeader* Header();

    // Opens the quit confirmation as a popup.
    static void PopupQuitConfirmation();
    // Places the canvas of `screen` for the main camera at plane distance 5,
    // sorting order 1, on the layer "UI" or, for a popup, "UIPopup". A popup
    // adds its depth to the order and depth x -0.1 to the distance: the
    // number of popups on the navigator's stack, which counts the popup being
    // shown, so the first popup gets order 2 at 4.9. Every other popup on the
    // stack is placed again by its own stack position, so that two popups
    // never share a depth (closing a lower popup and opening another under an
    // upper one would otherwise tie them) and the top one is always in front.
    static void SetScreenSpaceCamera(engine::GameObject* screen, bool isPopup);

protected:
    void SingletonAwake() override;
};

}  // namespace zelto::inline ui
