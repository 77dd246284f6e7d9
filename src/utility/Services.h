#pragma once
// The one locator through which a layer reaches what a higher layer
// implements. A port is an interface declared by the lowest layer that calls
// it, in that layer's own words; where its base class is a neutral answer (as
// most are), Get answers that base until an implementation is installed.
// app/GameComposition.cpp and the subsystems that own an implementation
// install it; installing none puts the neutral answer back.
//
//   Services::Get<IPlayerData>().GetCoinBalance();
//   Services::Install<IPlayerData>(std::make_unique<PlayerData>());
//   if (IZLXPieceLabel* label = Services::Find<IZLXPieceLabel>()) ...
//
// The locator owns what is installed and borrows what is lent (a lender takes
// its loan back before it goes). Main thread only.

#include <memory>
#include <type_traits>

namespace zelto::inline utility {

class Services {
public:
    // The installed or lent implementation, else the port's neutral base.
    template <class Port>
    static Port& Get() {
        static_assert(!std::is_abstract_v<Port>, "a port without a neutral base is reached through Find");
        if (Port* found = Find<Port>()) return *found;
        static Port neutral;
        return neutral;
    }

    // The installed or lent implementation; none without one.
    template <class Port>
    static Port* Find() {
        Slot<Port>& slot = SlotOf<Port>();
        return slot.installed ? slot.installed.get() : slot.lent;
    }

    // The port is named, never deduced, so an implementation cannot land in a
    // slot of its own type.
    template <class Port>
    static void Install(std::type_identity_t<std::unique_ptr<Port>> implementation) {
        SlotOf<Port>().installed = std::move(implementation);
    }

    // Lends an implementation the caller keeps; Lend(nullptr) takes it back.
    // An installed implementation answers before a lent one.
    template <class Port>
    static void Lend(Port* implementation) {
        SlotOf<Port>().lent = implementation;
    }

    // Takes the loan back when it is still `implementation`'s.
    template <class Port>
    static void Return(const Port* implementation) {
        Slot<Port>& slot = SlotOf<Port>();
        if (slot.lent == implementation) slot.lent = nullptr;
    }

    // Puts every neutral answer back.
    static void Reset();

private:
    template <class Port>
    struct Slot {
        std::unique_ptr<Port> installed;
        Port* lent = nullptr;
    };

    template <class Port>
    static Slot<Port>& SlotOf() {
        static Slot<Port> slot;
        [[maybe_unused]] static const bool registered = (RegisterReset(&slot,
                                                                       [](void* s) {
                                                                           auto* typed = static_cast<Slot<Port>*>(s);
                                                                           typed->installed.reset();
                                                                           typed->lent = nullptr;
                                                                       }),
                                                         true);
        return slot;
    }

    static void RegisterReset(void* slot, void (*reset)(void*));
};

}  // namespace zelto::inline utility
