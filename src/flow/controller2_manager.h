#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

/// Switches on the controls that come with a plane: the touch halves, or those of the Christmas lane.
class Controller2Manager : public Component {
public:
    /// Goes with the plane; `refreshControls` allows for that.
    static inline Handle<Controller2Manager> instance;

    Handle<Object> controller2;
    Handle<Object> plane;
    Handle<Object> xmasController;

    void ChangeController() const;
    void DestroyController() const;

private:
    void onCreate() override { instance = this; }
    void onShow() override { ChangeController(); }
};

}  // namespace skyrend
