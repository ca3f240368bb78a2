/*
 * Declares the helper that adds a plane's icon to a parent.
 */
#pragma once

#include <string>

#include "scene/widgets/place.h"
#include "shop/plane_icon.h"

namespace skyrend::ui {

PlaneIcon& planeIcon(Object& parent, std::string name, Place place);

}  // namespace skyrend::ui
