#pragma once
// The base of scene components of which only the first instance lives. When a
// later instance wakes while a live one is registered, its whole object is
// destroyed at the end of the frame, silently, and its SingletonAwake does not
// run. Subclasses hook SingletonAwake and SingletonDestroy (the latter runs
// only for the registered instance); whether the object persists across scene
// loads is their choice.
//
//   class Main : public SingletonBehaviour<Main> {
//   protected:
//       void SingletonAwake() override { engine::DontDestroyOnLoad(gameObject()); }
//   };

#include "engine/scene/Engine.h"

namespace zelto::inline utility {

template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    // The registered instance, or null.
    static T* Instance() { return instance_.Get(); }
    // True while a registered instance exists and has not been destroyed.
    static bool hasInstance() { return instance_.IsAlive(); }

protected:
    virtual void SingletonAwake() {}
    virtual void SingletonDestroy() {}

    void Awake() final {
        if (instance_.IsAlive() && instance_.Get() != Self()) {
            engine::Destroy(gameObject());
            return;
        }
        instance_ = Self();
        SingletonAwake();
    }

    void OnDestroy() final {
        if (instance_.Get() != Self()) return;
        SingletonDestroy();
        instance_.Reset();
    }

private:
    T* Self() { return static_cast<T*>(this); }
    static inline engine::Weak<T> instance_;
};

}  // namespace zelto::inline utility
