#pragma once

#include "engine/core/object.h"

namespace skyrend {

class Button;

/// Makes the Button on its object pay coins for a video, and disables it while there is no video to show.
class CoinVideo : public Component {
public:
    Handle<Object> noVideoNote;  ///< optional; says why the button is disabled

private:
    void onCreate() override;
    void onShow() override { refresh(); }
    void onUpdate() override { refresh(); }

    void refresh() const;

    Handle<Button> button_;
};

}  // namespace skyrend
