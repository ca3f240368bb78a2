#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace skyrend {

/// A short movement of an object, in real time.
struct Animation {
    float duration = 0.3F;
    std::function<void(Object&, float)> pose;  ///< poses the object for a progress from 0 to 1
    bool loops = false;
};

/// Plays its object's named animations, one at a time.
class Animator : public Component {
public:
    /// The animation of this name, if there is one, plays each time the object is shown.
    static constexpr std::string_view kOnShow = "Show";

    Animator& define(std::string_view name, Animation animation);
    /// Plays from the beginning; does nothing while hidden.
    void trigger(std::string_view name);

private:
    void onShow() override { trigger(kOnShow); }
    void onHide() override { finish(); }
    void onUpdate() override;
    void finish();

    std::map<std::string, Animation, std::less<>> animations_;
    const Animation* playing_ = nullptr;
    float elapsed_ = 0;
};

/// Gives the object an Animator with this as its entrance.
void playOnShow(Object& object, Animation animation);

namespace animations {

Animation fadeIn(float duration = 0.18F);
/// Grows into place with a slight overshoot.
Animation popIn();
/// Swells to `peak` times its size and settles.
Animation bump(float peak = 1.2F);
/// Turns clockwise without end.
Animation spin(float secondsPerTurn);

}  // namespace animations
}  // namespace skyrend
