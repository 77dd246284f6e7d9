/*
 * Shows the news page and keeps track of whether it has been read. Build makes the page hidden;
 * GetHasNews compares the version stored in the player data with newsVersion, and OnShow stores
 * newsVersion as read, which turns GetHasNews false. Sharing goes through the ISharing port and is
 * reported to analytics only when it succeeds.
 */
#include "ui/screens/UIScreen_News.h"

#include "config/AppConfig.h"
#include "config/GameTime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "gameplay/ports/ISharing.h"
#include "gameplay/ports/ISoundEvents.h"
#include "playerdata/PlayerData.h"
#include "shell/ports/IAnalytics.h"
#include "ui/popups/UIGlobal.h"
#include "ui/screens/MenuCopy.h"
#include "ui/screens/MenuParts.h"
#include "ui/screens/MenuScene.h"
#include "utility/Services.h"

namespace zelto::inline ui {

UIScreen_News* UIScreen_News::Build(engine::GameObject* parent, const MenuStyle& style) {
    engine::GameObject* safe = MenuParts::ScreenRoot("News", parent, style);
    engine::GameObject* root = safe->transform()->parent()->gameObject();
    auto* news = root->AddComponent<UIScreen_News>();
    const engine::Weak<UIScreen_News> self = news;
    MenuParts::TopBar(safe, style, MenuCopy::NEWS, [self] {
        if (UIScreen_News* n = self.Get()) n->Back();
    });
    engine::ui::RectTransform* content = MenuParts::ScrollColumn(safe, style);
    engine::GameObject* list = content->gameObject();
    LocalizedLabel* heading = MenuParts::TextRow(list, "Headline", MenuCopy::NEWS_TITLE, style.popup.heading * 0.8f,
                                                 true, style.popup.primary);
    // The heading's parent is kept, not the label itself; the unchecked cast relies on that parent
    // having a RectTransform.
    news->firstElement = static_cast<engine::ui::RectTransform*>(heading->transform()->parent());
    MenuParts::TextRow(list, "Body", MenuCopy::NEWS_BODY, style.popup.body, false, style.popup.ink);
    MenuParts::ListButton(list, "Share", MenuCopy::NEWS_SHARE, style, true, [self] {
        if (UIScreen_News* n = self.Get()) n->OnClick_Share();
    });
    root->SetActive(false);
    return news;
}

bool UIScreen_News::GetHasNews() const {
    const PlayerData* data = PlayerData::Current();
    // With a stored version of 3 and newsVersion 4 there is news; at 4 and 4 there is none.
    // Without player data the answer is no.
    return data && data->GetNewsLastReadVersion() < newsVersion;
}

void UIScreen_News::OnShow() {
    UIGlobal::SetScreenSpaceCamera(gameObject(), false);
    // Layouts are rebuilt now instead of waiting for a later pass; groups without a RectTransform
    // are skipped.
    for (engine::ui::LayoutGroup* group : GetComponentsInChildren<engine::ui::LayoutGroup>()) {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(group->transform())) {
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    // Being shown is enough to count as read.
    if (PlayerData* data = PlayerData::Current()) {
        data->SetNewsLastReadVersion(newsVersion);
        data->SetNewsLastReadDate(DateTime(GameTime::UtcNow().time_since_epoch()));
    }
}

void UIScreen_News::Back() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI1);
    MenuScene::OpenTitle();
}

void UIScreen_News::OnClick_Share() {
    Services::Get<ISoundEvents>().Play(SoundscapeEvents::UI2);
    // The callback captures nothing, so it does not depend on the screen still existing when the
    // answer comes.
    Services::Get<ISharing>().ShowShareSheet("", AppConfig::Get().social.shareImage, [](bool shared) {
        if (shared) Services::Get<IAnalytics>().Share("news", nullptr);
    });
}

}  // namespace zelto::inline ui
