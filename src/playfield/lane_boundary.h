#pragma once

#include "engine/core/object.h"
#include "playfield/tags.h"

namespace skyrend {

/// Whether this is the line behind the plane at which the Christmas lane ends.
inline bool isLaneBoundary(const Object& object) {
    return object.name.find(tags::kXmasBoundaryName) != std::string::npos;
}

}  // namespace skyrend
