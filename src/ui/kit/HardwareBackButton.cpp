/*
 * Decides whether the back key may press this control and, if so, presses it like a pointer click.
 * GetCanSelect tests the control at its centre on the screen; Toggle makes no such test itself, so
 * the caller has to ask first.
 */
#include "ui/kit/HardwareBackButton.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace zelto::inline ui {

void HardwareBackButton::SetUp() {
    // GetCanSelect can run before Start, so both go through here and the flag keeps the lookup to
    // one time.
    if (started) return;
    button = GetComponent<engine::ui::Button>();
    started = true;
}

bool HardwareBackButton::GetCanSelect() {
    SetUp();
    if (!isActiveAndEnabled()) return false;
    if (engine::ui::Button* b = button.Get(); b && !b->IsInteractable()) return false;

    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(transform());
    auto* raycaster = GetComponentInParent<engine::ui::GraphicRaycaster>();
    if (!rect || !raycaster) return false;
    const engine::ui::Canvas* canvas = GetComponentInParent<engine::ui::Canvas>();
    // The camera stays null when there is no canvas or the canvas has no draw camera, and is
    // passed on as such.
    const engine::Camera* camera = canvas ? canvas->drawCamera() : nullptr;
    const engine::Vector3 centre =
        rect->TransformPoint(engine::Vector3(rect->rect().center().x, rect->rect().center().y, 0));
    const engine::Vector2 screenPoint = engine::ui::RectTransformUtility::WorldToScreenPoint(camera, centre);
    // The front-most hit decides: a control under a blocker is out of reach.
    const std::vector<engine::ui::RaycastResult> hits = raycaster->Raycast(screenPoint);
    if (hits.empty()) return false;
    // Climbs from the hit object to its ancestors, so a hit on a caption or icon inside the
    // control counts as the control.
    for (engine::GameObject* go = hits.front().gameObject; go; go = go->parent()) {
        if (go == gameObject()) return true;
    }
    return false;
}

void HardwareBackButton::Toggle() {
    engine::ui::PointerEventData data;
    data.eventSystem = engine::ui::EventSystem::current();
    engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
        gameObject(), data, engine::ui::ExecuteEvents::pointerClickHandler);
}

}  // namespace zelto::inline ui
