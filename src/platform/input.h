#pragma once

#include <vector>

namespace skyrend::platform {

/// Something the player did. The mouse arrives as one more finger.
struct InputEvent {
    enum class Kind { touchDown, touchMove, touchUp, backKey, focusLost, focusGained, quit };

    Kind kind = Kind::quit;
    int finger = 0;  ///< tells apart the touches that are down together
    float x = 0;     ///< pixels of the game's screen, from its top-left corner
    float y = 0;
};

/// The source of the player's actions.
class Input {
public:
    virtual ~Input() = default;

    /// Everything that happened since the last call, oldest first.
    virtual std::vector<InputEvent> poll() = 0;
};

}  // namespace skyrend::platform
