#pragma once
// A scrolling screen or popup that has a header row: header backgrounds fade
// in as the list scrolls under that row rather than under the list's top.

namespace engine::ui {
class RectTransform;
}

namespace zelto::inline ui {

class IScrollHeaderController {
public:
    virtual ~IScrollHeaderController() = default;
    // The header row's rectangle, or null.
    virtual engine::ui::RectTransform* GetHeaderObject() = 0;
};

}  // namespace zelto::inline ui
