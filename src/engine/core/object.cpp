/*
 * Keeps the tree of objects and passes components on to the scene, which runs their life. An
 * object owns its components and children, while a child only points back at its parent.
 * Destroying takes two steps: the flags of the whole subtree fall at once, and the memory goes
 * when the scene sweeps the parent's list of children.
 */
#include "engine/core/object.h"

#include "engine/core/scene.h"
#include "engine/draw/drawable.h"
#include "engine/engine.h"

namespace skyrend {

Object::Object(Engine& engine, Object* parent, std::string name)
    : name(std::move(name)), engine_(engine), parent_(parent) {
    // A child added below a destroyed parent starts out destroyed, since markDestroyed has already
    // walked the list and will not come by again.
    if (parent) *alive_ = !parent->isDestroyed();
}

Object::~Object() {
    *alive_ = false;
}

Object& Object::addChild(std::string childName) {
    return *children_.emplace_back(std::make_unique<Object>(engine_, this, std::move(childName)));
}

Object& Object::instantiate(const Template& furnish, Vec2 at, float turned) {
    // Only what the template adds is awakened. With 3 components dormant before and 2 added,
    // awaken(3) takes the last two and leaves the others to whoever is still building them.
    const std::size_t builtBefore = engine_.scene().dormantCount();
    Object& child = addChild({});
    child.position = at;
    child.rotation = turned;
    furnish(child);
    engine_.scene().awaken(builtBefore);
    return child;
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) drawables_.push_back(drawable);
    engine_.scene().addDormant(*component);
    return *components_.emplace_back(std::move(component));
}

void Object::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    refreshLife();
}

bool Object::isShown() const {
    return active_ && *alive_ && (!parent_ || parent_->isShown());
}

// By index, since what is shown may add components and children.
void Object::refreshLife() {
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshLife();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // An inactive child was hidden before and stays hidden, so nothing below it can have
        // changed.
        if (children_[i]->active_) children_[i]->refreshLife();
    }
}

void Object::destroy() {
    if (isDestroyed()) return;
    // The flags must fall before the refresh, as isShown reads them.
    markDestroyed();
    refreshLife();
    // Needs a parent, so the scene's root objects are not to be destroyed this way.
    engine_.scene().sweepLater(*parent_);
}

void Object::destroyChildren() {
    for (const auto& child : children_) child->destroy();
}

void Object::markDestroyed() {
    *alive_ = false;
    for (const auto& child : children_) child->markDestroyed();
}

Transform Object::localTransform() const {
    const bool anchored = parent_ && anchor != Vec2{};
    // With a parent of 200 by 100, an anchor of (0.5, 0.5) and a position of (-10, -10), the
    // object lies at (90, 40) from the parent's centre.
    return {anchored ? position + anchor * parent_->rectSize() : position, rotation, scale};
}

Transform Object::worldTransform() const {
    return parent_ ? parent_->worldTransform().then(localTransform()) : localTransform();
}

}  // namespace skyrend
