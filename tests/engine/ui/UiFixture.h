#pragma once
// A fresh engine with the screen, sorting layers and art cache back at their
// defaults after each UI test, and small builders for canvases and rects.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Art.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace uitest {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

class UiTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        engine::SortingLayers::Reset();
    }

    // A root overlay canvas scaled from the 540 x 960 design to the screen.
    engine::ui::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        GameObject* go = GameObject::Create<RectTransform>(name);
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::CanvasScaler>();
        return canvas;
    }

    static RectTransform* RectOf(engine::Component* c) { return static_cast<RectTransform*>(c->transform()); }

    static RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                                   Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }
};

// The house colours and builders of the demo screens drawn to pictures.
inline const engine::Rgba8 kInk(38, 40, 58);
inline const engine::Rgba8 kPrimary(91, 91, 214);
inline const engine::Rgba8 kMuted(104, 106, 128);

class UiDemoTest : public UiTest {
protected:
    static engine::Color C(engine::Rgba8 c) { return engine::Color::FromBytes(c.r, c.g, c.b, c.a); }
    // A rectangle covering its parent.
    static RectTransform* Stretch(const std::string& name, GameObject* parent) {
        return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    // A label covering its parent.
    static engine::ui::Label* Text(const std::string& name, GameObject* parent, const std::string& text, float size,
                                   bool bold, engine::Rgba8 colour, engine::TextAlign align = engine::TextAlign::Left) {
        auto* label = Stretch(name, parent)->gameObject()->AddComponent<engine::ui::Label>();
        label->SetText(text);
        label->fontSize = size;
        label->bold = bold;
        label->SetColor(C(colour));
        label->alignment = align;
        return label;
    }
    static engine::ui::Image* Sliced(GameObject* go, const engine::SlicedImage& art) {
        auto* img = go->AddComponent<engine::ui::Image>();
        img->sprite = engine::Sprite::FromArt(art, 100);
        img->type = engine::ui::Image::Type::Sliced;
        return img;
    }
};

}  // namespace uitest
