#pragma once

#include <vector>

#include "engine/core/object.h"

namespace skyrend {

/// Owns the trees of objects and takes their components through their life.
class Scene {
public:
    explicit Scene(Engine& engine);

    Object lasting;
    Object world;
    Object interface;

    /// Components stay dormant from their making until whatever is being built is complete.
    void addDormant(Component& component) { dormant_.emplace_back(component); }
    std::size_t dormantCount() const { return dormant_.size(); }
    /// Creates, and then shows, the dormant components from the `first` on.
    void awaken(std::size_t first = 0);

    void enterLife(Component& component);
    void leaveLife(const Component& component) { live_[component.liveSlot_] = nullptr; }

    void focusChange(bool hasFocus);
    void physicsStep() { callStarted(&Component::onPhysicsStep); }
    static void contact(Object& object, Object& other);
    void start();
    void update() { callStarted(&Component::onUpdate); }
    void lateUpdate() { callStarted(&Component::onLateUpdate); }

    void sweepLater(Object& parent) { bereaved_.emplace_back(parent); }
    /// Frees the destroyed objects.
    void sweep();

private:
    void callStarted(void (Component::*step)());

    std::vector<Handle<Component>> dormant_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Component*> live_;  // in order of showing, with gaps until the next sweep
    std::vector<Handle<Object>> bereaved_;
};

}  // namespace skyrend
