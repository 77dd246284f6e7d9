#pragma once
// The base of everything that lives in a scene: game objects and their
// components. An object has an instance id, a name and a lifetime that
// engine::Weak can watch. Destroyed objects are unhooked at once but their
// memory is kept until the end of the frame, so code still running inside a
// callback of a destroyed object never touches freed memory.

#include <memory>
#include <string>

namespace engine {

namespace detail {
class EngineCore;
}

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // True once the object has been destroyed (immediately or at the end of
    // the frame it was scheduled for).
    bool destroyed() const { return !life_->alive; }

    // Destroys the object at the end of the current frame, or after `delay`
    // seconds of scaled time. Null and already destroyed objects are ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys the object now: OnDisable and OnDestroy run before this returns.
    static void DestroyImmediate(Object* object);

    const std::shared_ptr<detail::Life>& life() const { return life_; }

protected:
    explicit Object(std::string name = {});

private:
    friend class detail::EngineCore;
    friend class GameObject;
    friend class Component;
    virtual void DestroyNow() = 0;
    void MarkDead() { life_->alive = false; }

    int instanceId_;
    std::string name_;
    std::shared_ptr<detail::Life> life_;
};

inline void Destroy(Object* object, float delay = 0.0f) {
    Object::Destroy(object, delay);
}
inline void DestroyImmediate(Object* object) {
    Object::DestroyImmediate(object);
}

}  // namespace engine
