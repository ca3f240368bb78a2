#pragma once

#include "engine/core/object.h"
#include "platform/service_views.h"

namespace skyrend {

class Label;

/// Plays the built-in clip that stands in for a rewarded video, and tells whether it was watched to its end.
class ClipPlayer : public Component {
public:
    static constexpr float kSeconds = 5;

    Handle<Label> countDown;
    Handle<Object> progress;  ///< a bar that grows from the left edge of its parent

    void closeEarly() { finish(false); }

private:
    void onCreate() override;
    void onUpdate() override;

    void play(platform::ServiceViews::WhenClipEnds whenEnded);
    void showTime() const;
    void finish(bool watchedToTheEnd);

    platform::ServiceViews::WhenClipEnds whenEnded_;
    float elapsed_ = 0;
};

}  // namespace skyrend
