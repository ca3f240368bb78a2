/*
 * Takes components from dormant to created, live and started, and calls their hooks at each stage.
 * Hooks may build, show or hide more components, so the lists are either taken out before the
 * calls or walked by index up to a fixed count. Gaps left by hidden components stay in the live
 * list until the sweep.
 */
#include "engine/core/scene.h"

#include <utility>

namespace skyrend {

Scene::Scene(Engine& engine)
    : lasting(engine, nullptr, "Lasting"),
      world(engine, nullptr, "World"),
      interface(engine, nullptr, "Interface") {}

void Scene::awaken(std::size_t first) {
    while (dormant_.size() > first) {
        const auto from = dormant_.begin() + static_cast<std::ptrdiff_t>(first);
        // The batch leaves the list before any hook runs, since onCreate may add dormant
        // components; those form the next batch. Every onCreate of a batch comes before any of its
        // components is shown.
        const std::vector<Handle<Component>> batch(from, dormant_.end());
        dormant_.erase(from, dormant_.end());

        for (const auto& component : batch) {
            if (component) component->onCreate();
        }
        for (const auto& component : batch) {
            if (component) component->created_ = true;
        }
        for (const auto& component : batch) {
            if (component) component->refreshLife();
        }
    }
}

void Scene::enterLife(Component& component) {
    component.liveSlot_ = live_.size();
    live_.push_back(&component);
    // A component hidden and shown again before its start is listed twice; the exchange of
    // started_ in start() lets only the first entry through.
    if (!component.started_) unstarted_.emplace_back(component);
}

void Scene::focusChange(bool hasFocus) {
    for (std::size_t i = 0, count = live_.size(); i < count; ++i) {
        if (live_[i]) live_[i]->onFocusChange(hasFocus);
    }
}

void Scene::contact(Object& object, Object& other) {
    for (std::size_t i = 0, count = object.components_.size(); i < count; ++i) {
        Component& component = *object.components_[i];
        if (component.enabled_) component.onContact(other);
    }
}

void Scene::start() {
    awaken();
    while (!unstarted_.empty()) {
        for (const auto& component : std::exchange(unstarted_, {})) {
            if (component && component->live_ && !std::exchange(component->started_, true)) {
                component->onStart();
            }
        }
        awaken();
    }
}

// What is shown meanwhile waits for the next pass, so that nothing is called twice in one.
void Scene::callStarted(void (Component::*step)()) {
    for (std::size_t i = 0, count = live_.size(); i < count; ++i) {
        if (live_[i] && live_[i]->started_) (live_[i]->*step)();
    }
}

void Scene::sweep() {
    for (const auto& parent : std::exchange(bereaved_, {})) {
        // A parent that was itself destroyed has an empty handle here, and its children are freed
        // along with it.
        if (parent) std::erase_if(parent->children_, [](const auto& child) { return child->isDestroyed(); });
    }
    if (std::erase(live_, nullptr) == 0) return;
    // leaveLife finds its entry by slot, so slots must follow the closing of gaps: with slot 1
    // empty, the component in slot 2 moves to 1.
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveSlot_ = i;
}

}  // namespace skyrend
