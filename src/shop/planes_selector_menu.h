#pragma once

#include "engine/core/object.h"

namespace skyrend {

class Image;
class SnapScroll;

/// Switches the hangar between its row of planes and the pages of the special ones. It opens on the row.
class PlanesSelectorMenu : public Component {
public:
    Handle<Object> planes, planesVip;
    Handle<SnapScroll> snapScroll;
    struct {
        Handle<Image> row, special;
    } buttonTabs;

    void OnClickPlanes() const;
    void OnClickPlanesVip() const;

private:
    void onShow() override { OnClickPlanes(); }

    void openTab(bool special) const;
};

}  // namespace skyrend
