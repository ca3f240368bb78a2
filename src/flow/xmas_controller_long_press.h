#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace skyrend {

/// A slide button: it raises its event in every frame in which it is held.
class XmasControllerLongPress : public Button {
public:
    bool isLeft = false;  ///< the controller's flag that it holds; otherwise `isRight`
    std::function<void()> onLongPress;
    std::function<void()> onRelease;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override { onPointerUp(event); }

private:
    void onUpdate() override;

    bool isPointerDown = false;
};

}  // namespace skyrend
