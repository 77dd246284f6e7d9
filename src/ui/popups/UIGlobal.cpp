/*
 * Creates the game's shared popups, the fader and the blinger under one root and hands them out
 * through static accessors. Create fills the weak slots of the UIGlobal component, and the
 * accessors read them through Slot, which yields null when the instance or the object is gone. The
 * header is the exception and comes from UIGlobalHeader. SetScreenSpaceCamera orders the canvases
 * of screens and popups, with popup depth taken from the navigator's stack.
 */
#include "ui/popups/UIGlobal.h"

#include <vector>

#include "core/screens/UIScreenController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "shell/startup/MainCamera.h"
#include "ui/collection/UIPopup_Collection.h"
#include "ui/kit/SpriteLayers.h"
#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/UIPopup.h"
#include "ui/popups/UIPopup_Busy.h"
#include "ui/popups/UIPopup_Dialog.h"
#include "ui/popups/UIPopup_DynamicDialog.h"
#include "ui/popups/UIPopup_PlaceholderAd.h"
#include "ui/prize/UIPopup_PrizeMachine.h"
#include "ui/store/UIPopup_Bundle.h"
#include "ui/store/UIPopup_FreeCoins.h"
#include "ui/store/UIPopup_RemoveAds.h"
#include "ui/store/UIPopup_Store.h"

namespace zelto::inline ui {

using Tarnwick::ZeltoCore::UIScreen;
using Tarnwick::ZeltoCore::UIScreenController;

}  // namespace zelto::inline ui

namespace zelto::inline ui {

namespace {

// Takes a pointer to member, so one template serves slots of any type. Null means either no
// UIGlobal instance or an empty slot, and the two are not told apart; callers have to check.
template <typename T>
T* Slot(engine::Weak<T> UIGlobal::*field) {
    UIGlobal* global = UIGlobal::Instance();
    return global ? (global->*field).Get() : nullptr;
}

void Place(engine::ui::Canvas& canvas, bool isPopup, int depth) {
    canvas.worldCamera = MainCamera::current();
    // Every camera of the engine draws every renderer, and the board's camera
    // draws after the main one: a canvas in the main camera's pass would be
    // covered by the board. Drawn as an overlay it keeps its layer, order and
    // plane distance and stands in front of the board.
    canvas.renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas.planeDistance = UIGlobal::kPlaneDistance + depth * UIGlobal::kPlaneStepPerDepth;
    // A screen has depth 0 and gets order 1; the second popup on the stack has depth 2 and gets
    // order 3. This stays far below the fader, which sits on the same popup layer with order 900.
    canvas.SetSortingOrder(1 + depth);
    // The layer is compared before the order, so screens and popups are separated by layer and the
    // order only matters within one.
    canvas.SetSortingLayerName(isPopup ? SpriteLayers::UI_POPUP : SpriteLayers::UI);
}

}  // namespace

UIFader* UIGlobal::Fader() {
    return Slot(&UIGlobal::fader);
}
UIBlinger* UIGlobal::Blinger() {
    return Slot(&UIGlobal::blinger);
}
UIPopup_DynamicDialog* UIGlobal::Dialog() {
    return Slot(&UIGlobal::dialog);
}
UIPopup_Dialog* UIGlobal::AdFreeTimeDialog() {
    return Slot(&UIGlobal::adFreeTimeDialog);
}
UIPopup_Dialog* UIGlobal::FreeCoinDialog() {
    return Slot(&UIGlobal::freeCoinDialog);
}
UIPopup_Dialog* UIGlobal::FreeCoinVIPDialog() {
    return Slot(&UIGlobal::freeCoinVIPDialog);
}
UIPopup_Dialog* UIGlobal::NotificationRequestDialog() {
    return Slot(&UIGlobal::notificationRequestDialog);
}
UIPopup_Dialog* UIGlobal::StreakPopup() {
    return Slot(&UIGlobal::streakPopup);
}
UIPopup_Busy* UIGlobal::BusyIndicator() {
    return Slot(&UIGlobal::busyIndicator);
}
UIPopup_Collection* UIGlobal::Collection() {
    return Slot(&UIGlobal::collection);
}
UIPopup* UIGlobal::ComingSoon() {
    return Slot(&UIGlobal::comingSoon);
}
UIPopup_PlaceholderAd* UIGlobal::PlaceholderAd() {
    return Slot(&UIGlobal::placeholderAd);
}
UIPopup_PrizeMachine* UIGlobal::PrizeMachine() {
    return Slot(&UIGlobal::prizeMachine);
}
UIPopup_RemoveAds* UIGlobal::RemoveAds() {
    return Slot(&UIGlobal::removeAds);
}
UIPopup_Store* UIGlobal::Store() {
    return Slot(&UIGlobal::store);
}
UIPopup_Bundle* UIGlobal::BundleWelcome() {
    return Slot(&UIGlobal::bundleWelcome);
}
UIPopup_Bundle* UIGlobal::BundleCoinPromo() {
    return Slot(&UIGlobal::bundleCoinPromo);
}
UIPopup_Bundle* UIGlobal::BundleValue() {
    return Slot(&UIGlobal::bundleValue);
}
UIPopup* UIGlobal::PrevDaily() {
    return Slot(&UIGlobal::prevDaily);
}
// Create does not fill this slot, so the result is null until something else assigns it.
engine::Component* UIGlobal::ShareImageGenerator() {
    return Slot(&UIGlobal::shareImageGenerator);
}

// Not a slot: the header in use is asked for on each call, so the result can change between calls.
UIGlobalHeader* UIGlobal::Header() {
    return UIGlobalHeader::active();
}

void UIGlobal::PopupQuitConfirmation() {
    if (UIPopup_Dialog* quit = Slot(&UIGlobal::quitConfirmation)) {
        // Returns at once; the answer arrives later in the callback. Any result other than Confirm
        // leaves the game running.
        quit->Confirm([](UIPopup_Dialog::Result result) {
            if (result == UIPopup_Dialog::Result::Confirm) engine::Application::Quit();
        });
    } else {
        engine::Log::Error("UIGlobal::PopupQuitConfirmation() has no quit confirmation");
    }
}

void UIGlobal::SetScreenSpaceCamera(engine::GameObject* screen, bool isPopup) {
    // A null screen and a screen without a canvas end the same way: an error is logged and nothing
    // is placed.
    auto* canvas = screen ? screen->GetComponent<engine::ui::Canvas>() : nullptr;
    if (!canvas) {
        engine::Log::Error("UIGlobal::SetScreenSpaceCamera() found no canvas on " +
                           (screen ? screen->name() : std::string("nothing")));
        return;
    }
    // Screens share the fixed depth 0, so the popup stack is not consulted for them.
    if (!isPopup) {
        Place(*canvas, false, 0);
        return;
    }
    UIScreenController* navigator = UIScreenController::Instance();
    const std::vector<UIScreen*> stack = navigator ? navigator->popupStack() : std::vector<UIScreen*>{};
    bool onStack = false;
    // The whole stack is placed again, not just `screen`, so depths match the current stack after
    // popups were opened or closed in between. Index 0 is the bottom and gets depth 1.
    for (std::size_t i = 0; i < stack.size(); ++i) {
        engine::GameObject* popup = stack[i]->gameObject();
        if (popup == screen) onStack = true;
        // A popup without a canvas is skipped but still uses up its index, so the depths of those
        // above it do not shift.
        if (auto* popupCanvas = popup->GetComponent<engine::ui::Canvas>()) {
            Place(*popupCanvas, true, static_cast<int>(i) + 1);
        }
    }
    if (!onStack) Place(*canvas, true, static_cast<int>(stack.size()));
}

void UIGlobal::SingletonAwake() {
    // The overlay is optional: with none assigned nothing happens.
    if (engine::GameObject* notch = notchOverlay.Get()) notch->SetActive(false);
}

}  // namespace zelto::inline ui

#include "ui/kit/UIBlinger.h"
#include "ui/landings/UIPopup_PrevDaily.h"
#include "ui/levelselect/UIPopup_ComingSoon.h"
#include "ui/popups/UIFader.h"

namespace zelto::inline ui {

namespace {

// The designer texts of the scene-laid dialogs; callers replace the ones
// they fill before opening.
UIPopup_Dialog::Layout AdFreeTimeLayout() {
    UIPopup_Dialog::Layout l;
    l.name = "AdFreeTimeDialog";
    l.header = "Go ad free";
    l.message = "Enjoy your puzzles without adverts.";
    l.adReward = "1 DAY";
    l.confirm = "Buy";
    l.cancel = "No thanks";
    l.coinHeader = true;
    return l;
}

UIPopup_Dialog::Layout FreeCoinLayout() {
    UIPopup_Dialog::Layout l;
    l.name = "FreeCoinDialog";
    l.header = "Free coins";
    l.message = "Watch a short video to double your free coins.";
    // Only a text for display. The amount here grants nothing, so it has to agree with what is
    // really paid out.
    l.coinReward = "+25";
    l.confirm = "Watch video for double";
    l.alternative = "Collect";
    l.cancel = "Close";
    l.coinHeader = true;
    return l;
}

// Sets no alternative and no cancel text, unlike the ordinary free-coin dialog, which offers three
// choices.
UIPopup_Dialog::Layout FreeCoinVIPLayout() {
    UIPopup_Dialog::Layout l;
    l.name = "FreeCoinVIPDialog";
    l.header = "VIP bonus";
    l.message = "Thanks for playing ad free! Here are your bonus coins.";
    l.coinReward = "+25";
    l.confirm = "Collect";
    l.coinHeader = true;
    return l;
}

UIPopup_Dialog::Layout NotificationRequestLayout() {
    UIPopup_Dialog::Layout l;
    l.name = "NotificationRequestDialog";
    l.header = "Never miss a puzzle";
    l.message = "Allow notifications and we will tell you when new puzzles and free coins are ready.";
    l.confirm = "Allow";
    l.cancel = "Not now";
    return l;
}

UIPopup_Dialog::Layout StreakLayout() {
    UIPopup_Dialog::Layout l;
    l.name = "StreakPopup";
    l.header = "Daily streak";
    l.badge = "Repair";
    // The large message is the current streak as a bare number, and the second one the best
    // streak; both are sample values.
    l.message = "3";
    l.message2 = "Best: 7";
    // Confirm shares the streak card, the alternative opens the past puzzles.
    l.confirm = "Share";
    l.alternative = "Past puzzles";
    l.cancel = "Close";
    return l;
}

UIPopup_Dialog::Layout QuitConfirmationLayout() {
    UIPopup_Dialog::Layout l;
    l.name = "QuitConfirmation";
    l.header = "Quit game?";
    l.message = "Are you sure you want to quit?";
    l.confirm = "Quit";
    l.seriousConfirm = true;
    l.cancel = "Cancel";
    l.coinHeader = true;
    return l;
}

UIPopup_Bundle::Layout BundleWelcomeLayout() {
    // The strings are matched by position: object name, heading, message, bundle id. The message
    // is fixed text and is not derived from the id, so a change to the bundle's length or price
    // needs a change here as well.
    return {"BundleWelcome", "Welcome bundle", "A welcome gift: two weeks ad free at a special price.",
            "AD_FREE_DAYS_BUNDLE_WELCOME"};
}

UIPopup_Bundle::Layout BundleCoinPromoLayout() {
    return {"BundleCoinPromo", "Coin day bundle", "Today only: a week ad free for fewer coins.",
            "AD_FREE_DAYS_BUNDLE_COIN_PROMO"};
}

UIPopup_Bundle::Layout BundleValueLayout() {
    return {"BundleValue", "Value bundle", "A whole month ad free at our best price.", "AD_FREE_DAYS_BUNDLE_VALUE"};
}

// The watch-a-video button of the free-coin dialog follows whether a reward
// video is loaded.
void FollowVideo(UIPopup_Dialog& dialog) {
    // The path depends on the object names UIPopup_Dialog gives its parts. If one is renamed the
    // lookup fails, the error below is logged and the dialog gets no UIPopup_FreeCoins.
    engine::Transform* button = dialog.transform()->Find("Card/Confirm/Button");
    if (!button) {
        engine::Log::Error("UIGlobal::Create() found no video button on the free-coin dialog");
        return;
    }
    auto* group = button->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    // An existing group is reused, so the button does not end up with two of them.
    if (!group) group = button->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    dialog.gameObject()->AddComponentWith<UIPopup_FreeCoins>(
        [group](UIPopup_FreeCoins& f) { f.videoRewardButton = group; });
}

}  // namespace

UIGlobal* UIGlobal::Create(engine::GameObject* parent, const PopupStyle& style) {
    engine::GameObject* root = engine::GameObject::Create("UIGlobal", parent);
    // The slots are filled in the configuring callback, where `root` already exists and serves as
    // the parent of each popup.
    auto* global = root->AddComponentWith<UIGlobal>([&](UIGlobal& g) {
        g.dialog = UIPopup_DynamicDialog::Create(root, style);
        g.adFreeTimeDialog = UIPopup_Dialog::Create(root, style, AdFreeTimeLayout());
        g.freeCoinDialog = UIPopup_Dialog::Create(root, style, FreeCoinLayout());
        // Has to follow the line above, since it searches the finished dialog for its confirm
        // button.
        FollowVideo(*g.freeCoinDialog.Get());
        g.freeCoinVIPDialog = UIPopup_Dialog::Create(root, style, FreeCoinVIPLayout());
        g.notificationRequestDialog = UIPopup_Dialog::Create(root, style, NotificationRequestLayout());
        g.streakPopup = UIPopup_Dialog::Create(root, style, StreakLayout());
        g.quitConfirmation = UIPopup_Dialog::Create(root, style, QuitConfirmationLayout());
        g.store = UIPopup_Store::Create(root, style);
        g.removeAds = UIPopup_RemoveAds::Create(root, style);
        g.bundleWelcome = UIPopup_Bundle::Create(root, style, BundleWelcomeLayout());
        g.bundleCoinPromo = UIPopup_Bundle::Create(root, style, BundleCoinPromoLayout());
        g.bundleValue = UIPopup_Bundle::Create(root, style, BundleValueLayout());
        ListStyle lists = ListStyle::Light();
        // The next two popups take a ListStyle. Replacing its popup part gives them the same
        // `style` as the other popups.
        lists.popup = style;
        g.comingSoon = UIPopup_ComingSoon::Create(root, lists);
        g.prevDaily = UIPopup_PrevDaily::Create(root, lists);
        g.busyIndicator = UIPopup_Busy::Create(root, style);
        g.placeholderAd = UIPopup_PlaceholderAd::Create(root, style);
        g.prizeMachine = UIPopup_PrizeMachine::Create(root, style);
        g.collection = UIPopup_Collection::Create(root, style);
        // Its place in this list does not decide what it covers: the fader sets its own sorting
        // layer and order.
        g.fader = UIFader::Create(root, style);
        g.blinger = UIBlinger::Create(root, style);
    });
    return global;
}

}  // namespace zelto::inline ui
