/*
 * Builds the part of the results card that announces unlocked items. The `UnlockAnnouncement`
 * component sits on the panel and receives handles to a prepared slot for each kind of item, so it
 * has only to fill and choose among them. The marks on the home and shop buttons belong to the
 * same announcement but are children of those buttons, so hiding the panel does not hide them.
 */
#include "engine/effects/animator.h"
#include "engine/ui/stack.h"
#include "menus/unlock_announcement.h"
#include "playfield/pulsate_game_obj.h"
#include "scene/results/results.h"
#include "scene/widgets/plane_icon_widget.h"
#include "scene/widgets/widgets.h"

namespace skyrend::results {
namespace {

constexpr float kTextWidth = kBlockWidth - 24;
// The plane icon, at 72, is taller than the shelf and stands out 4 above and below; the other
// items fit.
constexpr float kShelfHeight = 64;

Themed<Face> gilded() {
    // Day and night share the gold edge and differ only in the fill.
    const auto filled = [](Color fill) {
        return Face{.fill = fill, .radius = 12, .edge = theme::kGold, .outline = 2};
    };
    return {filled(theme::kNavy), filled(kBlack)};
}

Object& buildNotifier(Object& button) {
    // A radius of half the size, 10 of 20, makes the panel a circle.
    const Face dot{.fill = theme::kSurvival, .radius = 10, .edge = kWhite, .outline = 2};
    Object& mark = ui::panel(button, "notifier",
                             {.anchor = {0.5F, 0.5F}, .position = {-6, -4}, .size = {20, 20}}, {dot, dot})
                       .object();
    mark.add<PulsateGameObj>();
    return mark;
}

void buildModeTile(Object& shelf, UnlockAnnouncement& unlocks) {
    const Face untinted{.ink = rgb(0x0A1220), .radius = 12};
    unlocks.unlockImageModes = ui::panel(shelf, "mode", ui::centre(0, 0, 168, 56), {untinted, untinted});
    Object& tile = unlocks.unlockImageModes->object();
    unlocks.modePicture = ui::picture(tile, "picture", ui::left(30, 0, 48, 48), "art/mode-survival");
    // The picture spans 6 to 54 from the tile's left, so the name starts at 56 and has 168 - 56 -
    // 6 = 106 to itself.
    unlocks.unlockModeText = ui::label(tile, "name", ui::inset(56, 18, 6, 18), "", ui::kStrong);
    // The component gets both mode colours, since the tile is built before it is known which mode
    // it will show.
    unlocks.survivalColor = theme::kSurvival;
    unlocks.timeAttackColor = theme::kTimeAttack;
}

void buildShelf(Object& area, UnlockAnnouncement& unlocks) {
    Object& shelf = ui::group(area, "shelf", ui::centre(0, 0, 0, kShelfHeight));
    shelf.add<Stack>(Axis::horizontal, 8);
    buildModeTile(shelf, unlocks);
    unlocks.unlockImagePlanes = ui::planeIcon(shelf, "plane", ui::centre(0, 0, 72, 72));
    // One name serves for the object and its art: "flares" loads "field/pickup-flares". Renaming
    // the object therefore changes the picture.
    const auto pickUp = [&shelf](const std::string& name) -> Image& {
        return ui::picture(shelf, name, ui::centre(0, 0, 52, 52), "field/pickup-" + name);
    };
    unlocks.unlockImageFlares = pickUp("flares");
    // The numbered slots are tied to fixed art: 1 is the shield, 2 the booster, 3 the guns.
    unlocks.unlockImage1 = pickUp("shield");
    unlocks.unlockImage2 = pickUp("booster");
    unlocks.unlockImage3 = pickUp("guns");
}

}  // namespace

UnlockAnnouncement& buildUnlocks(Object& card, Object& homeButton, Object& shopButton) {
    Object& area =
        ui::panel(card, "unlocks", ui::centre(0, 0, kBlockWidth, 0), theme::plate(rgb(0x263A63))).object();
    area.add<Stack>(Axis::vertical, 4, 10);
    auto& unlocks = area.add<UnlockAnnouncement>();
    unlocks.NewItemsUnlockedBG = ui::panel(area, "gilding", ui::fill(), gilded());
    unlocks.newItemsUnlockedText = ui::label(
        area, "heading", ui::centre(0, 0, kTextWidth, 24), "",
        {.size = theme::kHeadingSize, .bold = true, .color = Themed<Color>{theme::kGold, theme::kGold}});
    buildShelf(area, unlocks);
    unlocks.unlockText1 = ui::label(area, "item", ui::centre(0, 0, kTextWidth, 22), "");
    unlocks.unlockText2 = ui::label(area, "feature", ui::centre(0, 0, kTextWidth, 22), "");
    unlocks.homeNotifier = buildNotifier(homeButton);
    unlocks.shopNotifier = buildNotifier(shopButton);
    return unlocks;
}

}  // namespace skyrend::results
