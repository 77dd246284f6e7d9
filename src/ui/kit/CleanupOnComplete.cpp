/*
 * Ends an effect object's life on completion, unless told to keep it.
 */
#include "ui/kit/CleanupOnComplete.h"

#include "engine/scene/GameObject.h"

namespace zelto::inline ui {

void CleanupOnComplete::OnComplete() {
    if (destroy) engine::Destroy(gameObject());
}

}  // namespace zelto::inline ui
