/*
 * Fills the page of a special plane with its name, stats and speciality, then saves the choice.
 * Pages count from 0, but both shopItems and the saved number keep 0 for the default plane, so
 * page 0 shows and stores plane 1. The specialities have no such entry and go by the page number
 * itself.
 */
#include "shop/vip_plane_selector.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "shop/shop_item.h"
#include "shop/stat_panel.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

/// By page.
constexpr std::array kSpecialities{
    &Texts::startWithShieldString,      &Texts::startWithFlaresString,    &Texts::continousFireBulletsString,
    &Texts::startWithBoosterString,     &Texts::startWithShockWaveString, &Texts::enjoyFireworks,
    &Texts::enjoyFireworksEnterprise,   &Texts::permanentFrontShield,     &Texts::continousReverseFireString,
    &Texts::continousFireBulletsString, &Texts::autoFlaresString,         &Texts::startWithInvisibilityString,
    &Texts::startWithLaserString};

}  // namespace

void VIPPlaneSelector::OnSelectPlane(int index) const {
    Percentage(index);
    savedState().vipPlaneSelected = index + 1;
    SaveManager::Instance->UpdateState();
}

void VIPPlaneSelector::Percentage(int index) const {
    const ShopItem& plane = *shopItems.at(index + 1);
    planeNameText->text = LocalizationManager::planeName(plane.name());
    stats->show(plane.properties());
    // Planes beyond the end of the speciality table are left out here, as at would throw for them.
    // The comparison is safe between a signed and an unsigned number.
    if (std::cmp_greater_equal(index, kSpecialities.size())) return;
    planeSpecialityText->text =
        LocalizationManager::onOneLine(*kSpecialities.at(index));  // the page has one line for it
}

}  // namespace skyrend
