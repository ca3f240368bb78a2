#pragma once

#include <string>

#include "engine/core/object.h"

namespace skyrend {

class Label;

/// A text that flashes up over the display and fades where it stands. Its labels are its object's children.
class FloatingText : public Component {
public:
    Handle<Label> text;

protected:
    /// Holds and then fades the whole object, and with it any label beside `text`. Both are game seconds.
    /// The fade of an earlier text runs on.
    void flash(std::string words, float hold, float fade);

    void onShow() override { vanish(); }

    static constexpr float kHold = 1;
    static constexpr float kFade = 1;

private:
    Routine FadeOut(float hold, float fade);
    void vanish() const;
};

}  // namespace skyrend
