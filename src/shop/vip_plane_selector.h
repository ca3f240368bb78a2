#pragma once

#include <vector>

#include "engine/core/object.h"

namespace skyrend {

class Label;
class ShopItem;
class StatPanel;

/// Describes the special plane of the page in view, and records it as the one chosen.
class VIPPlaneSelector : public Component {
public:
    static inline Handle<VIPPlaneSelector> instance;

    /// By `SaveState::vipPlaneSelected`: element 0 is the default plane, which has no page.
    std::vector<Handle<ShopItem>> shopItems;
    Handle<Label> planeNameText, planeSpecialityText;
    Handle<StatPanel> stats;

    /// `index` counts the pages from 0.
    void OnSelectPlane(int index) const;

private:
    void onCreate() override { instance = this; }

    void Percentage(int index) const;
};

}  // namespace skyrend
