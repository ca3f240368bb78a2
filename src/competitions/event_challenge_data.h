#pragma once

#include <cstddef>

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

/// One rung of the day's ladder on screen.
class EventChallengeData : public Component {
public:
    /// A challenge that lies ahead is not drawn yet, and only keeps its place.
    enum class Stage { done, current, ahead };

    Handle<Image> challengeBG, kindImg;
    Handle<Label> challengeNumber, challengeText;
    Handle<Object> tick, arrow, lock;
    Themed<Face> currentFace;

    void show(std::size_t slot, Stage stage) const;
};

}  // namespace skyrend
