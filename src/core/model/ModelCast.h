#pragma once
// The down-cast of the evaluation path: a model (tile, piece, game model)
// that is exactly of the asked class, as nearly all are, is cast after one
// comparison of its type; only a class derived further takes the walk of
// dynamic_cast. Null for null and for a model of another class.

#include <typeinfo>

namespace Tarnwick::ZeltoCore {

template <class To, class From>
To* ModelCast(From* from) {
    if (from == nullptr) return nullptr;
    if (typeid(*from) == typeid(To)) return static_cast<To*>(from);
    return dynamic_cast<To*>(from);
}

}  // namespace Tarnwick::ZeltoCore
