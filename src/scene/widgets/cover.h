#pragma once

#include <vector>

#include "engine/core/object.h"

namespace skyrend::ui {

/// A layer that takes the place of some of its screen's parts while it shows, and leaves the rest, such as
/// the sky and the top bar, in view.
class Cover : public Component {
public:
    std::vector<Handle<Object>> covered;

private:
    void onShow() override { showCovered(false); }
    void onHide() override { showCovered(true); }

    void showCovered(bool shown) const {
        for (const Handle<Object>& part : covered) {
            if (part) part->setActive(shown);
        }
    }
};

}  // namespace skyrend::ui
