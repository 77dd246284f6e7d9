#pragma once
// The base of the views of a piece's tiles. A tile view belongs to one piece
// view at a time and follows it through merges (MoveTo).

#include "core/model/TileModel.h"
#include "core/view/PieceViewState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace Tarnwick::ZeltoCore {

class PieceView;

class TileView : public engine::Component {
public:
    TileModel* baseModel() const { return baseModel_; }
    PieceView* piece() const { return piece_.Get(); }

    void Load(PieceView& piece, TileModel& tile);
    void Unload();
    // Moves the tile view under the other piece view's tile parent, keeping its
    // world position, and makes it that piece's.
    void MoveTo(PieceView& other);

    // Hooks in slot order (the enable hook is the component's OnEnable).
    void OnEnable() override;
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void RegisterEvents() {}
    virtual void DeregisterEvents() {}
    virtual void Refresh() {}
    virtual void SetState(PieceViewState state) { (void)state; }

protected:
    void OnDisable() override;

private:
    TileModel* baseModel_ = nullptr;
    engine::Weak<PieceView> piece_;
};

// A tile view of a tile model class T: model() is the tile model as T, none
// when it is of another class.
template <typename T>
class TileViewOf : public TileView {
public:
    T* model() const { return dynamic_cast<T*>(baseModel()); }
};

}  // namespace Tarnwick::ZeltoCore
