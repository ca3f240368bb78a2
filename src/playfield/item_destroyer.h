#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Empties the play field.
class ItemDestroyer : public Component {
public:
    static inline Handle<ItemDestroyer> instance;

    /// Nothing that goes this way explodes, scores or asks for a successor.
    void ClearAllItems();

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
