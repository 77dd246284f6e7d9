#pragma once
// A fresh engine with the screen, sorting layers and art cache back at their
// defaults after each UI test, and small builders for canvases and rects.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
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

}  // namespace uitest
