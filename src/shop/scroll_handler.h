#pragma once

#include <optional>

#include "engine/ui/pointer_target.h"

namespace skyrend {

/// Turns a finger on the hangar row into a distance for each frame, and then into a speed that dies away.
class ScrollHandler : public PointerTarget {
public:
    /// Distances are counted in pixels of this density, so that the row feels the same on every screen.
    static constexpr float kPixelsPerUnit = 5;

    float positionVariation = 0;  ///< how far the finger has moved in this frame
    float scrollPower = 0;
    bool isScrolling = false;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onUpdate() override;
    void onHide() override;

    void slowDown();
    std::optional<float> fingerX() const;

    std::optional<int> finger_;
    float previousMousePosition = 0;
};

}  // namespace skyrend
