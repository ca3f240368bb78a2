#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Slides the plane across the Christmas lane while one of the slide buttons is held.
///
/// The sides are named as by someone who faces the plane: `Left` moves it to the right of the screen.
class XmasController : public Component {
public:
    void Left() { isLeft = true; }
    void Right() { isRight = true; }
    void RemoveLeft() { isLeft = false; }
    void RemoveRight() { isRight = false; }

private:
    void onHide() override { isLeft = isRight = false; }
    void onUpdate() override;

    bool isLeft = false;
    bool isRight = false;
};

}  // namespace skyrend
