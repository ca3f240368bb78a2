#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace skyrend {

/// The views that lie over every screen. While one is open, the back key is theirs alone.
class TopLayer : public Component {
public:
    static inline Handle<TopLayer> instance;

    /// Views are added from the bottom up.
    void add(Object& view, std::function<void()> close);
    /// False when none was open.
    bool closeTopmost() const;

private:
    struct View {
        Handle<Object> root;
        std::function<void()> close;
    };

    void onCreate() override { instance = this; }

    std::vector<View> views_;
};

}  // namespace skyrend
