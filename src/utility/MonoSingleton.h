#pragma once
// The base of scene components that are found, or created when missing, on
// first access through Instance(), initialised once (Init) and kept across
// scene loads from then on. A second instance that wakes destroys itself (the
// component, not its object) with an error.
//
// Init runs once per type per process, on whichever comes first: the first
// Instance() access or the first instance's wake-up.

#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Engine.h"

namespace zelto::inline utility {

template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        if (T* found = engine::FindObjectOfType<T>()) {
            instance_ = found;
        } else {
            const std::string name = engine::TypeName<T>();
            engine::Log::Warning("No instance of " + name + ", a temporary one is created.");
            isTemporaryInstance_ = true;
            engine::GameObject* go = engine::GameObject::Create("Temp Instance of " + name);
            T* created = go->GetComponent<T>();
            if (created == nullptr) created = go->AddComponent<T>();  // its wake-up registers it
            if (created != nullptr && !created->destroyed()) {
                instance_ = created;
            } else {
                engine::Log::Error("Problem during the creation of " + name);
            }
        }
        T* live = instance_.Get();
        if (live != nullptr && !initialized_) {
            initialized_ = true;
            engine::DontDestroyOnLoad(live->gameObject());
            static_cast<MonoSingleton<T>*>(live)->Init();
        }
        return live;
    }

    // True once Instance() had to create the object itself.
    static bool isTemporaryInstance() { return isTemporaryInstance_; }

protected:
    virtual void Init() {}

    void Awake() final {
        if (!instance_.IsAlive()) {
            instance_ = static_cast<T*>(this);
        } else if (instance_.Get() != static_cast<T*>(this)) {
            engine::Log::Error("Another instance of " + engine::DemangledName(typeid(*this)) +
                               " is already exist! Destroying self...");
            engine::DestroyImmediate(this);
            return;
        }
        if (!initialized_) {
            engine::DontDestroyOnLoad(gameObject());
            initialized_ = true;
            if (T* live = instance_.Get()) static_cast<MonoSingleton<T>*>(live)->Init();
        }
    }

    void OnApplicationQuit() override { instance_.Reset(); }

private:
    static inline engine::Weak<T> instance_;
    static inline bool isTemporaryInstance_ = false;
    static inline bool initialized_ = false;
};

}  // namespace zelto::inline utility
