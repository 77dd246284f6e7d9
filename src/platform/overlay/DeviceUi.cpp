/*
 * Builds simple overlay screens from engine objects. MakeOverlay turns a root into a canvas, Place
 * and Stretch create the child rectangles under it, and Rounded and Text put graphics on them.
 */
#include "platform/overlay/DeviceUi.h"

#include "engine/render/Art.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace platform::deviceui {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// Like the other colours, built on first call, so it is ready even for code that runs during
// static initialisation.
const Color& Screen() {
    static const Color colour = Color::FromBytes(12, 14, 22, 255);
    return colour;
}
const Color& Card() {
    static const Color colour = Color::FromBytes(32, 36, 52, 255);
    return colour;
}
const Color& Ink() {
    static const Color colour = Color::FromBytes(240, 242, 250, 255);
    return colour;
}
const Color& Muted() {
    static const Color colour = Color::FromBytes(150, 156, 180, 255);
    return colour;
}
const Color& Button() {
    static const Color colour = Color::FromBytes(70, 120, 240, 255);
    return colour;
}

void MakeOverlay(GameObject* root, int order) {
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    canvas->SetSortingLayerID(engine::SortingLayers::Add(kSortingLayer));
    canvas->SetSortingOrder(order);
    root->AddComponent<engine::ui::CanvasScaler>();
    root->AddComponent<engine::ui::GraphicRaycaster>();
}

// Adds the layer by name again and gives the canvas the resulting id. The order within the layer
// is kept, and a root without a canvas is left alone.
void BringToFront(GameObject* root) {
    if (auto* canvas = root->GetComponent<engine::ui::Canvas>()) {
        canvas->SetSortingLayerID(engine::SortingLayers::Add(kSortingLayer));
    }
}

RectTransform* Place(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    // Both anchors share one point, so the size delta is the full size. With anchor (0.5, 0.5) and
    // position zero, the rectangle sits centred on its parent.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Stretch(const std::string& name, GameObject* parent) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    // Anchors on opposite corners with no size delta make the child follow its parent's size.
    rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rt->SetSizeDelta(Vector2(0, 0));
    return rt;
}

engine::ui::Image* Rounded(GameObject* go, float radius, Color colour) {
    auto* image = go->AddComponent<engine::ui::Image>();
    // The art is plain white and gets its colour from SetColor below, so one shape serves every
    // colour.
    image->sprite = engine::Sprite::FromArt(
        engine::Art::SlicedRoundedRect(radius, engine::Paint::Solid(engine::Rgba8{255, 255, 255, 255})), 100.0f);
    // Slicing stretches the middle and keeps the corners round at any size.
    image->type = engine::ui::Image::Type::Sliced;
    image->SetColor(colour);
    return image;
}

engine::ui::Label* Text(GameObject* parent, const std::string& text, float size, bool bold, Color colour) {
    auto* label = Stretch("Text", parent)->gameObject()->AddComponent<engine::ui::Label>();
    label->SetText(text);
    label->fontSize = size;
    label->bold = bold;
    label->alignment = engine::TextAlign::Center;
    label->verticalAlignment = engine::ui::VerticalAlign::Middle;
    label->SetColor(colour);
    // The label covers its whole parent, so as a raycast target it would catch presses meant for
    // the graphic beneath.
    label->raycastTarget = false;
    return label;
}

}  // namespace platform::deviceui
