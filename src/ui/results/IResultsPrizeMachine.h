#pragma once
// The prize machine as the results panel and the chapter-progress screen use
// it. The popup in the registry's prize-machine slot implements it; while the
// slot is empty (or holds another popup) Find answers none and a prize is
// not handed out on screen.

#include <functional>

#include "config/AppConfig.h"
#include "engine/core/Math.h"

namespace zelto::ui {

class IResultsPrizeMachine {
public:
    using PrizePool = AppConfig::PrizeSettings::PrizePool;

    virtual ~IResultsPrizeMachine() = default;
    // Opens the machine for a prize of the pool, its capsule starting at
    // `source` (a rectangle in screen pixels). `onContinue` is the opener's
    // continue: the back key on a capsule not opened yet calls it.
    virtual void OpenPopup(const PrizePool& pool, engine::Rect source, std::function<void()> onContinue) = 0;
    // Opens the capsule and grants the prize; `onComplete` runs after the
    // machine has closed.
    virtual void Collect(std::function<void()> onComplete) = 0;
    // The machine's popup is open.
    virtual bool isPopupOpen() const = 0;

    // The machine of UIGlobal::PrizeMachine(), or none.
    static IResultsPrizeMachine* Find();
};

}  // namespace zelto::ui
