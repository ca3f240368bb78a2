#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace skyrend {

/// The game clock: seconds of game time that the run has been played.
class Timer : public Component {
public:
    static inline Handle<Timer> instance;

    float timer = 0;

    void ResetTimer() { timer = 0; }
    /// Seconds in one of thirteen layouts, such as "#00:00" for 01:05; "error" for any other layout.
    static std::string FloatToTime(float toConvert, std::string_view format);

private:
    void onCreate() override { instance = this; }
    void onLateUpdate() override;
};

}  // namespace skyrend
