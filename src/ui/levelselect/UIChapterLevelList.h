#pragma once
// An opened chapter of the chapter list: its heading (the chapter's title
// picture when there is one), a card in the pack theme's primary colour and a
// grid of level buttons, button i showing puzzle i of the pack.
//
// Templates: "Starter" (the tutorial's row of big buttons), "10" and "20"
// (grids of 10 and 20); TemplateFor picks one by pack index.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/levelselect/IUIChapterLevelItem.h"

namespace zelto::inline ui {

struct ListStyle;
class UIChapterLevelListButton;

class UIChapterLevelList : public engine::Component, public IUIChapterLevelItem {
public:
    enum class Template { Starter, Ten, Twenty };
    static constexpr const char* TEMPLATE_BASE = "ChapterLevels";

    engine::Weak<engine::ui::Label> header;
    engine::Weak<engine::ui::Image> titlePicture;
    engine::Weak<engine::ui::Image> background;
    engine::Weak<engine::ui::RectTransform> rectTransform;
    engine::Vector2 defaultRect;
    std::vector<engine::Weak<UIChapterLevelListButton>> buttons;
    int packIndex = -1;

    // Pack 0 the tutorial's, pack 1 a grid of 10, every later pack a grid of 20.
    static Template TemplateFor(int packIndex);
    // The template's object name: the base name and "Starter", "10" or "20".
    static std::string TemplateName(Template t);
    static int ButtonCount(Template t);
    // The item's height in the list.
    static float Height(Template t, const ListStyle& style);

    static UIChapterLevelList* Build(engine::GameObject* parent, Template t, const ListStyle& style);

    void Init() override;
    void LoadPackIndex(int packIndex) override;
};

}  // namespace zelto::inline ui
