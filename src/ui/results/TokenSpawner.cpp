/*
 * Lends out pooled token views and starts their drops. A caller takes a view with GetToken, sets
 * both points and passes the view to Spawn; the view's own active flag is the sole mark of whether
 * it is in use.
 */
#include "ui/results/TokenSpawner.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/results/ResultsParts.h"

namespace zelto::inline ui {

// The view comes back still switched off, so a second call before Spawn can return the same one.
TokenView* TokenSpawner::GetToken(const TokenModel& token) {
    TokenView* view = nullptr;
    for (const auto& pooled : tokenPool_) {
        TokenView* v = pooled.Get();
        if (v && !v->gameObject()->activeSelf()) {
            view = v;
            break;
        }
    }
    if (!view) {
        view = TokenView::Create(gameObject(), tokenTemplate);
        view->transform()->SetPosition(transform()->position());
        view->transform()->SetRotation(transform()->rotation());
        view->spawner = this;
        view->gameObject()->SetActive(false);
        tokenPool_.emplace_back(view);
    }
    if (engine::ui::Image* image = view->tokenRenderer.Get()) {
        image->sprite = ResultsParts::TokenPicture(token);
        // An earlier drop leaves its last alpha on the image; white makes the picture opaque
        // again.
        image->SetColor(engine::Color::white());
    }
    return view;
}

engine::RoutineHandle TokenSpawner::Spawn(TokenView& view) {
    engine::Transform* from = startPoint.Get();
    engine::Transform* to = endPoint.Get();
    if (!from || !to) {
        engine::Log::Error("TokenSpawner::Spawn() has no start or end point");
        return {};
    }
    // Both positions are read now, so moving the points later does not bend a running drop.
    return view.Place(from->position(), to->position());
}

void TokenSpawner::Hide() {
    gameObject()->SetActive(false);
}

// Clears each view's own flag; otherwise the views would count as in use when the spawner is
// switched on again.
void TokenSpawner::OnDisable() {
    for (const auto& pooled : tokenPool_) {
        if (TokenView* v = pooled.Get()) v->gameObject()->SetActive(false);
    }
}

}  // namespace zelto::inline ui
