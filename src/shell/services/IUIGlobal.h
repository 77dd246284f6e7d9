#pragma once
// The global popups' root as far as the lower subsystems use it: the active
// coin header. The base has none.

class IUIGlobalHeader {
public:
    virtual ~IUIGlobalHeader() = default;
    // Shows the amount ("{0}" when negative, "+{0}" otherwise) and plays the
    // animator state "AddedCoinsText_Appear".
    virtual void PlayCoinsAddedAnimation(int /*value*/) {}
};

class IUIGlobal {
public:
    virtual ~IUIGlobal() = default;
    // The coin header enabled most recently (UIGlobal::Header,
    // UIGlobalHeader::active), or none.
    virtual IUIGlobalHeader* Header() { return nullptr; }
};
