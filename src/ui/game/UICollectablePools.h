#pragma once
// The game screen's collectables: the word and hint collectables under one
// root, each kind in its pool (reused once idle, grown when every one is
// busy, never shrunk), the four-quadrant path sets the flights pick from,
// and the conversion between the board's world and this canvas.
//
// The HUD owns one (UIClassicPhrase::collectables points to it):
//
//   UICollectablePools* pools = UICollectablePools::Build(hudCanvasObject, style);
//   pools->boardCamera = boardCamera;   // the board's camera
//   phraseBox->collectables = pools;
//   IUIWordCollectable* c = pools->GetWordCollectable();   // for the board view

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Rgba8.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "ui/game/CollectPath.h"
#include "ui/game/UICollectable.h"
#include "ui/game/UIWordCollectable.h"

namespace zelto::inline ui {

struct UICollectableStyle {
    float wordChip = 40.0f;  // the word collectable's chip, canvas units
    float hintChip = 28.0f;
    float trailDot = 22.0f;
    int trailDots = 6;
    float sparkle = 18.0f;
    float pathBend = 140.0f;
    engine::Rgba8 chip{255, 255, 255};
    engine::Rgba8 glow{255, 226, 130};
    engine::Rgba8 hintChipColour{255, 214, 90};
};

class UICollectablePools : public engine::Component {
public:
    engine::Weak<engine::GameObject> wordCollectableRoot;
    engine::Prefab wordCollectableTemplate;
    engine::Prefab hintCollectableTemplate;
    std::vector<engine::Weak<UIWordCollectable>> wordCollectablePool;
    std::vector<engine::Weak<UICollectable>> hintConnectablePool;
    CollectPath wordPaths;
    CollectPath hintPaths;
    // The board's camera: board world points go to the screen through it.
    engine::Weak<engine::Camera> boardCamera;

    // The root, the paths and the templates under `parent` (a canvas object
    // covering the screen).
    static UICollectablePools* Build(engine::GameObject* parent, const UICollectableStyle& style = {});

    UIWordCollectable* GetWordCollectable();
    UICollectable* GetHintCollectable();
    // The first idle one of the pool, else a new one from the template under
    // `root`, added to the pool.
    template <typename T>
    static T* GetCollectable(const engine::Prefab& prefab, std::vector<engine::Weak<T>>& pool,
                             engine::GameObject* root) {
        for (engine::Weak<T>& pooled : pool) {
            T* item = pooled.Get();
            if (item && !item->isActive()) {
                item->gameObject()->SetActive(true);
                return item;
            }
        }
        engine::GameObject* made = prefab ? engine::Instantiate(prefab, root) : nullptr;
        T* item = made ? made->GetComponent<T>() : nullptr;
        if (item) pool.emplace_back(item);
        return item;
    }

    // A board world point as a world point of this canvas, and back. Without
    // a board camera the point stays as it is.
    engine::Vector3 BoardToCanvas(engine::Vector3 board) const;
    engine::Vector3 CanvasToBoard(engine::Vector3 onCanvas) const;

protected:
    void OnEnable() override;
};

}  // namespace zelto::inline ui
