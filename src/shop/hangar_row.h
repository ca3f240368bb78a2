#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace skyrend {

class ScrollHandler;

/// The strip of planes in the hangar. It follows the finger, coasts, and glides until one plane, the selected
/// one, stands in the centre.
class HangarRow : public Component {
public:
    /// Interface units from one plane to the next.
    static constexpr float kPitch = 120;

    Handle<ScrollHandler> scroll;
    std::vector<Handle<Object>> planes;  ///< the pictures of `ShopHandler::shopItems`
    Handle<Object> leftArrow, rightArrow;

    /// Glides on by that many planes, to the left when negative.
    void step(int count);

private:
    void onShow() override;
    void onLateUpdate() override;

    void coast();
    int lastItem() const { return static_cast<int>(planes.size()) - 1; }
    int getNearestItem() const;
    static void select(int item);
    void moveNearestItemToCenter(int item);
    void checkArrows(int item) const;
    void placePlanes() const;

    float travelled_ = 0;        // from the first plane to the centre of the screen
    std::optional<int> sought_;  // where an arrow has sent the row
};

}  // namespace skyrend
