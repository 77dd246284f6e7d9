/*
 * Once per frame, in LateUpdate, turns the gap between this object's bottom edge and the focused
 * screen's list into the canvas group's alpha. The navigator leads to the focused screen, that
 * screen to its scroll view, and the scroll view to the header row or content whose top edge is
 * measured. Screen and scroll view are remembered between frames through weak handles and looked
 * up again when the focus changes.
 */
#include "ui/kit/UIHeaderItemBackground.h"

#include "core/screens/UIScreen.h"
#include "core/screens/UIScreenController.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/IScrollHeaderController.h"

namespace zelto::inline ui {

using engine::ui::RectTransform;
using Tarnwick::ZeltoCore::UIScreen;
using Tarnwick::ZeltoCore::UIScreenController;

namespace {

// yMax is local to the rectangle; world space makes edges under different parents comparable.
float TopEdgeY(const RectTransform& rect) {
    return rect.TransformPoint(engine::Vector3(0, rect.rect().yMax(), 0)).y;
}

// The header row a scroll view's object or one of its parents reports.
RectTransform* HeaderRow(engine::GameObject* from) {
    for (engine::GameObject* go = from; go; go = go->parent()) {
        for (engine::Component* c : go->GetComponents<engine::Component>()) {
            if (auto* controller = dynamic_cast<IScrollHeaderController*>(c)) {
                // A controller without a header does not end the search; the remaining components
                // and parents are still asked.
                if (RectTransform* header = controller->GetHeaderObject()) return header;
            }
        }
    }
    return nullptr;
}

}  // namespace

void UIHeaderItemBackground::Start() {
    if (!uiScreenController.Get() && UIScreenController::hasInstance())
        uiScreenController = UIScreenController::Instance();
}

void UIHeaderItemBackground::LateUpdate() {
    // Without a focused screen or a scroll view the curve is evaluated at 0, not at the last
    // frame's gap.
    distance_ = 0;
    UIScreenController* navigator = uiScreenController.Get();
    if (UIScreen* focused = navigator ? navigator->GetFocusedScreen() : nullptr) {
        if (currentScreen.Get() != focused) {
            currentScreen = focused;
            // The child search runs only on a focus change, so this is the scroll view the screen
            // had at that moment.
            currentScrollRect = focused->gameObject()->GetComponentInChildren<engine::ui::ScrollRect>();
        }
        engine::ui::ScrollRect* scroll = currentScrollRect.Get();
        const auto* own = dynamic_cast<const RectTransform*>(transform());
        if (scroll && own) {
            float contentTop = 0;
            if (RectTransform* header = HeaderRow(scroll->gameObject())) {
                contentTop = TopEdgeY(*header);
            } else if (RectTransform* content = scroll->content.Get()) {
                contentTop = TopEdgeY(*content);
            }
            const float ownBottom = own->TransformPoint(engine::Vector3(0, own->rect().yMin(), 0)).y;
            // A list top at 9.4 over an own bottom at 9 gives 0.4, which the default linear curve
            // turns into alpha 0.4.
            distance_ = contentTop - ownBottom;
        }
    }
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(transparencyCurve.Evaluate(distance_));
}

}  // namespace zelto::inline ui
