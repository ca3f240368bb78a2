#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace skyrend {

class Engine;
class Object;

/// A piece of behaviour on a scene object.
///
/// It is live while it is enabled and its object and all objects above are active. Only live components
/// get the per-frame calls, and ceasing to be live ends a component's routines.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet available in the constructor; use `onCreate`.
    Object& object() const { return *object_; }
    Engine& engine() const;
    const LifeSign& lifeSign() const;

    bool isLive() const { return live_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Activates or deactivates the whole object that carries this component.
    void setActive(bool active) const;

    /// Runs the routine at once, up to its first wait. A component that is not live starts nothing.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId routine) const;
    void stopAllRoutines() const;
    /// Calls after seconds of game time, also if the component is hidden by then. `stopRoutine` cancels it.
    RoutineId callAfter(float delay, std::function<void()> call);

protected:
    /// Once, when the scene or template has been built, hidden or not. All of these run before any `onShow`.
    virtual void onCreate() {}
    /// Inside the call that makes the component live, or no longer live. Destruction calls neither.
    virtual void onShow() {}
    virtual void onHide() {}
    /// Once, before the first update after the first showing.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    /// A collider on this very object has begun to touch one on `other`. Both sides hear of a contact even
    /// if the first destroys either; an object destroyed by an earlier contact meets no further one.
    virtual void onContact(Object& /*other*/) {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onFocusChange(bool /*hasFocus*/) {}

private:
    friend class Object;
    friend class Scene;

    void refreshLife();

    Object* object_ = nullptr;
    std::size_t liveSlot_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
};

}  // namespace skyrend
