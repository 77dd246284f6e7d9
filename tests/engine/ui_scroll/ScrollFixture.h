#pragma once
// A 300 x 400 scroll view in the middle of a 540 x 960 overlay canvas (one
// canvas unit per screen pixel; the view's centre at screen (270, 480)), and
// drags and wheel turns given straight to its handlers.

#include <string>

#include "engine/ui/EventData.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

namespace scrolltest {

using engine::Vector2;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

class ScrollTest : public uitest::UiTest {
protected:
    static constexpr float kViewW = 300, kViewH = 400;
    static inline const Vector2 kCentre{270, 480};

    // `contentSize`: the content is pinned to the view's top-left corner.
    template <typename T = ScrollRect>
    T* MakeScroll(Vector2 contentSize, bool horizontal, bool vertical) {
        canvas_ = MakeCanvas();
        RectTransform* root = MakeRect("Scroll", canvas_->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0, 0}, {kViewW, kViewH});
        RectTransform* view = MakeRect("Viewport", root->gameObject(), {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
        view->gameObject()->AddComponent<engine::ui::Mask>();
        content_ = MakeRect("Content", view->gameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, contentSize);
        T* scroll = root->gameObject()->AddComponent<T>();
        scroll->viewport = view;
        scroll->content = content_;
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        return scroll;
    }

    static PointerEventData At(Vector2 screen) {
        PointerEventData e;
        e.position = screen;
        e.pressPosition = screen;
        return e;
    }
    // A drag from `from` by `by` screen pixels in `frames` equal steps, one
    // frame each; released at the end when `release`.
    void Drag(ScrollRect* s, Vector2 from, Vector2 by, int frames, bool release = true) {
        PointerEventData e = At(from);
        s->OnInitializePotentialDrag(e);
        s->OnBeginDrag(e);
        for (int i = 1; i <= frames; ++i) {
            e.position = from + by * (static_cast<float>(i) / static_cast<float>(frames));
            s->OnDrag(e);
            engine.Step();
        }
        if (release) s->OnEndDrag(e);
    }
    static void Wheel(ScrollRect* s, Vector2 steps) {
        PointerEventData e = At(kCentre);
        e.scrollDelta = steps;
        s->OnScroll(e);
    }
    float ContentY() const { return content_->anchoredPosition().y; }
    float ContentX() const { return content_->anchoredPosition().x; }

    engine::ui::Canvas* canvas_ = nullptr;
    RectTransform* content_ = nullptr;
};

}  // namespace scrolltest
