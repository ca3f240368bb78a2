/*
 * Switches between the two tabs and keeps the saved choice in step with them: opening a tab
 * already changes the selection, before any plane is tapped.
 */
#include "shop/planes_selector_menu.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "shop/shop_gui.h"
#include "shop/snap_scroll.h"
#include "shop/vip_plane_selector.h"

namespace skyrend {
namespace {

// Look and label are both found through the tab's object, so a tab needs a Label among its
// children.
void dressTab(Image& tab, bool open) {
    const Look& look = Look::of(tab.object());
    tab.face = look.face(open ? ShopGUI::kOpenTabFace : ShopGUI::kClosedTabFace);
    tab.object().getInChildren<Label>()->color =
        look.color(open ? ShopGUI::kOpenTabColor : ShopGUI::kClosedTabColor);
}

}  // namespace

void PlanesSelectorMenu::OnClickPlanes() const {
    openTab(false);
    // Going back to the row drops the special plane, and the state is updated at once.
    savedState().vipPlaneSelected = 0;
    SaveManager::Instance->UpdateState();
}

void PlanesSelectorMenu::OnClickPlanesVip() const {
    openTab(true);
    // Selects whichever page the scroll currently stands on.
    VIPPlaneSelector::instance->OnSelectPlane(snapScroll->_currentPage);
}

void PlanesSelectorMenu::openTab(bool special) const {
    planes->setActive(!special);
    planesVip->setActive(special);
    dressTab(*buttonTabs.row, !special);
    dressTab(*buttonTabs.special, special);
}

}  // namespace skyrend
