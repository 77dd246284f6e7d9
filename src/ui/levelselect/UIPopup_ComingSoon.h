#pragma once
// The popup the title's chapter button opens when the player's current
// chapter is under the time lock: the chapter's title picture on its theme,
// the countdown, and the offer to open it now for coins.

#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "ui/levelselect/ListParts.h"
#include "ui/popups/UIPopup.h"

namespace zelto::inline ui {

class UIChapterComingSoonTimer;

class UIPopup_ComingSoon : public UIPopup {
public:
    engine::Weak<engine::ui::Label> price;
    engine::Weak<engine::ui::Image> classicChapterNumber;
    engine::Weak<engine::ui::Label> chapterHeading;
    engine::Weak<engine::ui::RawImage> backgroundImage;
    engine::Weak<engine::ui::Image> boxImage;
    engine::Weak<UIChapterComingSoonTimer> timer;
    engine::Weak<engine::GameObject> fit;
    static constexpr float kCardHeight = 460.0f;
    static constexpr float kBoxHeight = 150.0f;

    // The popup (hidden) under `parent`.
    static UIPopup_ComingSoon* Create(engine::GameObject* parent, const ListStyle& style);

    void OnShow() override;
    void OnClick_Close();
    void OnClick_PlayNow();
    void Back() override { OnClick_Close(); }
};

}  // namespace zelto::inline ui
