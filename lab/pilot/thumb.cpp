#include "lab/pilot/thumb.h"

#include "flow/controller.h"
#include "scene/widgets/widgets.h"

namespace skyrend::lab {

ThumbZone thumbZone() {
    const Object& joystick = *Controller::instance->MainController;
    const Transform place = joystick.worldTransform();
    return {place.position, joystick.rectSize().x * place.scale / 2 + ui::kTouchSize};
}

Rect hitArea(const Button& button) {
    const Transform place = button.object().worldTransform();
    return Rect::around(place.position, button.object().rectSize() * place.scale)
        .grown(button.reach * place.scale);
}

std::vector<Object*> controlsInReach(GameDriver& game, std::string_view screen, const ThumbZone& zone) {
    std::vector<Object*> met;
    forEachShown(*game.find(screen), [&](Object& object) {
        const auto* button = object.get<Button>();
        if (button && zone.reaches(hitArea(*button))) met.push_back(&object);
    });
    return met;
}

}  // namespace skyrend::lab
