#include "ui/game/CollectPath.h"

#include <string>

#include "ui/popups/PopupParts.h"

namespace zelto::inline ui {

UIPath* CollectPath::GetPath(engine::Vector2 delta) const {
    if (delta.y > 0) return delta.x < 0 ? topLeft.Get() : topRight.Get();
    return delta.x < 0 ? bottomLeft.Get() : bottomRight.Get();
}

namespace {

UIPath* MakePath(engine::GameObject* parent, const std::string& name, engine::Vector2 originBend,
                 engine::Vector2 targetBend) {
    engine::ui::RectTransform* root = PopupParts::Stretch(name, parent);
    auto* path = root->gameObject()->AddComponent<UIPath>();
    engine::ui::RectTransform* origin = PopupParts::Rect("Origin", root->gameObject());
    engine::ui::RectTransform* originHandle = PopupParts::Rect("OriginHandle", origin->gameObject());
    originHandle->SetAnchoredPosition(originBend);
    engine::ui::RectTransform* target = PopupParts::Rect("Target", root->gameObject());
    engine::ui::RectTransform* targetHandle = PopupParts::Rect("TargetHandle", target->gameObject());
    targetHandle->SetAnchoredPosition(targetBend);
    path->origin = origin->gameObject();
    path->originHandle = originHandle->gameObject();
    path->target = target->gameObject();
    path->targetHandle = targetHandle->gameObject();
    return path;
}

}  // namespace

CollectPath CollectPath::Build(engine::GameObject* parent, const std::string& name, float bend) {
    // A flight from the left swings out to the left first, one from the right to the right; each arrives from
    // above or below its target as its start lies above or below.
    CollectPath paths;
    paths.topLeft = MakePath(parent, name + "TopLeft", {-bend, bend * 0.5f}, {-bend * 0.5f, -bend});
    paths.topRight = MakePath(parent, name + "TopRight", {bend, bend * 0.5f}, {bend * 0.5f, -bend});
    paths.bottomLeft = MakePath(parent, name + "BottomLeft", {-bend, -bend * 0.5f}, {-bend * 0.5f, -bend});
    paths.bottomRight = MakePath(parent, name + "BottomRight", {bend, -bend * 0.5f}, {bend * 0.5f, -bend});
    return paths;
}

}  // namespace zelto::inline ui
