#pragma once
// The full-screen card the local advert flows open in place of a real
// advert; it behaves as any popup.

#include "engine/scene/GameObject.h"
#include "ui/popups/PopupStyle.h"
#include "ui/popups/UIPopup.h"

namespace zelto::inline ui {

class UIPopup_PlaceholderAd : public UIPopup {
public:
    // A full-screen card "Advertisement" with its badge.
    static UIPopup_PlaceholderAd* Create(engine::GameObject* parent, const PopupStyle& style);
};

}  // namespace zelto::inline ui
