#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace skyrend {

class Drawable;

/// Furnishes a fresh object with its components and children.
using Template = std::function<void(Object&)>;

/// A node of the scene, in the world or in the interface: a place, components, and children.
class Object {
public:
    Object(Engine& engine, Object* parent, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    std::string name;
    std::string tag;
    Vec2 position{};  ///< of the object's centre, from its anchor
    float rotation = 0;
    float scale = 1;
    float opacity = 1;  ///< of the object and all under it

    Vec2 size{};     ///< of its rectangle in the interface, on top of what `stretch` gives
    Vec2 anchor{};   ///< a point of the parent's rectangle: (0, 0) its centre, (0.5, 0.5) its top right
    Vec2 stretch{};  ///< the share of the parent's width and height that the rectangle takes
    bool clipsChildren = false;

    Engine& engine() const { return engine_; }
    const LifeSign& lifeSign() const { return lifeSign_; }
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    const std::vector<Drawable*>& drawables() const { return drawables_; }

    /// Later children lie over earlier ones.
    Object& addChild(std::string childName);
    /// Makes a child from a template while the game runs; its components are created and shown at once.
    Object& instantiate(const Template& furnish, Vec2 at = {}, float turned = 0);

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or the first below it that has one, hidden or not.
    template <class T>
    T* getInChildren() const {
        T* found = get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->getInChildren<T>();
        }
        return found;
    }
    /// On this object or the nearest above it that has one.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    void setActive(bool active);
    bool isActive() const { return active_; }
    /// Active, and so is every object above it.
    bool isShown() const;

    /// Handles read as empty at once and routines end; the memory goes at the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return !*alive_; }

    Vec2 rectSize() const { return parent_ ? size + stretch * parent_->rectSize() : size; }
    Transform localTransform() const;
    /// Into world units, or into interface units from the centre of the screen.
    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().position; }
    Vec2 forward() const { return heading(worldTransform().rotation); }

private:
    friend class Scene;

    Component& adopt(std::unique_ptr<Component> component);
    void refreshLife();
    void markDestroyed();

    Engine& engine_;
    Object* parent_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    LifeSign lifeSign_ = alive_;
    bool active_ = true;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Drawable*> drawables_;
    std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace skyrend
