/*
 * Makes a named, placed child through group() and gives it a PlaneIcon.
 */
#include "scene/widgets/plane_icon_widget.h"

#include "scene/widgets/widgets.h"

namespace skyrend::ui {

PlaneIcon& planeIcon(Object& parent, std::string name, Place place) {
    return group(parent, std::move(name), place).add<PlaneIcon>();
}

}  // namespace skyrend::ui
