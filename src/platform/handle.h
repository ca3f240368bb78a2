#pragma once

#include <memory>

namespace skyrend::platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library and gives it back through `release`.
template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

}  // namespace skyrend::platform
