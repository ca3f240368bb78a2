/*
 * Throws when a Handle is dereferenced while empty.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace skyrend {

void failOnEmptyHandle() {
    throw std::logic_error("a scene object was used that does not exist");
}

}  // namespace skyrend
