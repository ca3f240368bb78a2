#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace skyrend {

/// Whether a scene object, and with it its components, still exists.
using LifeSign = std::shared_ptr<const bool>;

[[noreturn]] void failOnEmptyHandle();

/// Refers to a scene object or a component, and reads as empty from the moment that is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : target_(target), life_(target ? target->lifeSign() : nullptr) {}
    template <class U>
    requires requires(U& u) { u.lifeSign(); } && std::derived_from<U, T> Handle(U& target) : Handle(&target) {
    }

    T* get() const { return life_ && *life_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (!get()) failOnEmptyHandle();
        return *target_;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    LifeSign life_;
};

}  // namespace skyrend
