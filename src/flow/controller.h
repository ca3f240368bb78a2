#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

struct Touch;
struct Touches;

/// The on-screen joystick. A touch anywhere pushes its knob from the centre towards the finger.
class Controller : public Component {
public:
    static inline Handle<Controller> instance;

    Handle<Object> MainController;
    Handle<Object> center;  ///< in the interface, as is the knob
    Handle<Object> stick;

    /// Shows the joystick during a run that is steered with it, and hides it otherwise.
    void ChangeController() const;

private:
    void onCreate() override { instance = this; }
};

/// The scheme in force: the player's choice, or the drag of the Christmas lane.
int controlScheme();

/// The finger that steers: the first that is not busy with a button.
const Touch* steeringTouch(const Touches& touches);

}  // namespace skyrend
