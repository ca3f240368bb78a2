/*
 * Builds the shop's plane showroom: a card under two tab buttons, with ordinary planes on one tab
 * and special ones on the other. buildShowroom makes the menu, then the tab buttons, then the
 * contents of both tabs, and returns the HangarRow of the ordinary tab. Both tabs share a layout,
 * with the name on top, a stage with arrows in the middle and the stats at the foot. The code here
 * builds and wires: what it makes is stored in PlanesSelectorMenu, ShopGUI, HangarRow and
 * VIPPlaneSelector, which act on it when the player steps or picks a tab.
 */
#include <algorithm>

#include "scene/shop/golden_rays.h"
#include "scene/shop/hangar_parts.h"
#include "scene/widgets/plane_icon_widget.h"
#include "shop/hangar_row.h"
#include "shop/planes_selector_menu.h"
#include "shop/scroll_handler.h"
#include "shop/shop_gui.h"
#include "shop/shop_handler.h"
#include "shop/snap_scroll.h"
#include "shop/stat_panel.h"
#include "shop/vip_plane_selector.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// The top 52 units hold the name (5 to 35 below the edge) and the line under it, which ends at 49.
// The lower 42 hold the stats, which reach 38 above the bottom edge.
constexpr ui::Place kStage = ui::inset(0, 52, 0, 42);
constexpr ui::Place kName = ui::top(0, -20, 280, 30);
constexpr ui::TextStyle kNameStyle{.size = theme::kTitleSize, .bold = true, .color = theme::kText};

/// How large a plane is shown on this stage.
Vec2 planeSizeOn(const Object& stage) {
    // The 8 units keep a plane off the stage's edges: a stage 150 high gives 142, and from a
    // height of 172 the cap of 164 holds. The stage must already hang in its parent, as its height
    // comes from stretching.
    constexpr float kLargest = 164;
    return Vec2{std::min(stage.rectSize().y - 8, kLargest)};
}

Object& addPlane(Object& parent, const ShopItem& item, Vec2 size) {
    PlaneIcon& icon = ui::planeIcon(parent, "plane", {.size = size});
    icon.castsShadow = true;
    icon.show(item);
    return icon.object();
}

struct Side {
    const char* name;
    const char* glyph;
    float x;
};
constexpr Side kPrevious{"previous", "left", -154}, kNext{"next", "right", 154};

// The row tab passes an action that steps the HangarRow. The special tab passes none and hands the
// arrows to SnapScroll as its previous and next buttons.
Object& addArrow(Object& stage, const Side& side, ui::Action action = nullptr) {
    Button& arrow = ui::button(stage, side.name, ui::centre(side.x, 0, 28, 48), {.face = theme::bare()},
                               std::move(action));
    ui::icon(arrow.object(), side.glyph, ui::centre(0, 0, 22, 22));
    Look::of(stage).enlist(ShopGUI::kArrowFace, arrow.image());
    return arrow.object();
}

StatPanel& buildStats(Object& tab) {
    constexpr std::array kGlyphs{"speed", "steering", "guns"};
    auto& stats = ui::group(tab, "stats", ui::bottom(0, 24, 312, 28)).add<StatPanel>();
    for (std::size_t stat = 0; stat < kGlyphs.size(); ++stat) {
        // Stats 0, 1 and 2 land at -106, 0 and 106. With wells 100 wide this leaves gaps of 6 and
        // fills the group's width of 312 exactly.
        const float x = (static_cast<float>(stat) - 1) * 106;
        Object& well =
            ui::panel(stats.object(), kGlyphs.at(stat), ui::centre(x, 0, 100, 28), theme::well()).object();
        stats.pictures.emplace_back(
            ui::icon(well, kGlyphs.at(stat), ui::left(18, 0, 18, 18), theme::kAccentText).object());
        Label& figure =
            ui::label(well, "figure", ui::centre(4, 0, 52, 18), "", {.bold = true, .color = theme::kText});
        Look::of(tab).enlist(ShopGUI::kStatColor, figure);
        // Pictures and figures are stored in the order of kGlyphs, so one index means the same
        // stat in both.
        stats.figures.at(stat) = figure;
    }
    return stats;
}

HangarRow& buildRowTab(ShopGUI& gui, Object& tab, const ShopHandler& shop) {
    Object& stage = ui::group(tab, "stage", kStage);
    const Vec2 size = planeSizeOn(stage);
    ui::picture(stage, "pad", {.size = size}, "art/hangar-pad");

    Object& strip = ui::group(stage, "row");
    // Every plane starts at the centre of this strip, on top of the others, so the strip clips
    // whatever is moved beyond its edges.
    strip.clipsChildren = true;
    auto& row = strip.add<HangarRow>();
    row.scroll = strip.add<ScrollHandler>();
    for (const Handle<ShopItem>& item : shop.shopItems) {
        // Added in the order of shop.shopItems, so a plane's index here is also the index of its
        // item.
        row.planes.emplace_back(addPlane(strip, *item, size));
    }
    row.leftArrow = addArrow(stage, kPrevious, ui::call(row, &HangarRow::step, -1));
    row.rightArrow = addArrow(stage, kNext, ui::call(row, &HangarRow::step, 1));

    // These parts belong to the row tab but are kept in the ShopGUI, unlike those of the special
    // tab, which go to its selector.
    gui.selectedItemText = ui::label(tab, "name", kName, "", kNameStyle);
    gui.UnlocksAtLevel = ui::label(tab, "unlock", ui::top(0, -42, 280, 14), "", ui::kNote);
    gui.stats = buildStats(tab);
    return row;
}

SnapScroll& buildSpecialTab(Object& tab, const ShopHandler& shop) {
    Object& stage = ui::group(tab, "stage", kStage);
    const Vec2 size = planeSizeOn(stage);
    // Half as large again as the plane, so that the rays show around it: 246 for a plane of 164.
    goldenRays(stage, {.size = size * 1.5F});

    auto& selector = tab.add<VIPPlaneSelector>();
    // The first ordinary item takes index 0, which puts special plane i at index i + 1, though its
    // page is number i in the scroll content. The shop must hold at least one ordinary item, since
    // front() needs one.
    selector.shopItems = {shop.shopItems.front()};
    ScrollView& view = ui::scrollView(stage, "pages", ui::inset(28, 0, 28, 0), Axis::horizontal);
    for (const Handle<ShopItem>& item : shop.specialItems) {
        selector.shopItems.push_back(item);
        addPlane(ui::group(*view.content, "page"), *item, size);
    }
    auto& pages = view.object().add<SnapScroll>();
    pages.fastSwipeThresholdDistance = 32;
    // Captures nothing and looks the selector up when a page is chosen, so the instance must be
    // set by then.
    pages.whenPageChosen = [](int page) { VIPPlaneSelector::instance->OnSelectPlane(page); };
    pages.prevButton = addArrow(stage, kPrevious);
    pages.nextButton = addArrow(stage, kNext);

    selector.planeNameText = ui::label(tab, "name", kName, "", kNameStyle);
    selector.planeSpecialityText =
        ui::label(tab, "speciality", ui::top(0, -43, 312, 17), "", {.bold = true, .color = theme::kGoldText});
    selector.stats = buildStats(tab);
    selector.stats->pictures.clear();  // on this tab they always show
    return pages;
}

// The open and closed styles are defined in the Look under ShopGUI's keys, and the menu keeps the
// images of both buttons.
void buildTabs(PlanesSelectorMenu& menu) {
    Look& look = Look::of(menu.object());
    look.define(ShopGUI::kOpenTabFace, theme::coloured(theme::kCareer));
    look.define(ShopGUI::kClosedTabFace, theme::secondary());
    look.define(ShopGUI::kOpenTabColor, Themed<Color>{kWhite, theme::kText.dark});
    look.define(ShopGUI::kClosedTabColor, Themed<Color>{theme::kMutedText.light, theme::kText.dark});
    const Button& planes =
        ui::button(menu.object(), "planesTab", ui::top(-86, -18, 164, 36), {.text = Texts::ShopPlanesHeader},
                   ui::call(menu, &PlanesSelectorMenu::OnClickPlanes));
    const Button& special = ui::button(menu.object(), "specialTab", ui::top(86, -18, 164, 36),
                                       {.text = Texts::ShopVIPPlanesHeader},
                                       ui::call(menu, &PlanesSelectorMenu::OnClickPlanesVip));
    // Both captions take the smaller of their two sizes, so a long translation in one tab doesn't
    // leave the pair uneven.
    ui::oneCaptionSize({&planes, &special});
    menu.buttonTabs.row = planes.image();
    menu.buttonTabs.special = special.image();
}

}  // namespace

HangarRow& buildShowroom(ShopGUI& gui, const ShopHandler& shop, ui::Place place) {
    auto& menu = ui::group(gui.object(), "showroom", place).add<PlanesSelectorMenu>();
    // The tab buttons are 36 high from the top edge, so a card that starts 44 down leaves a gap of
    // 8 under them.
    Object& card = ui::panel(menu.object(), "card", ui::inset(0, 44, 0, 0)).object();
    buildTabs(menu);
    menu.planes = ui::group(card, "planes");
    menu.planesVip = ui::group(card, "specialPlanes");
    // Both groups must exist before this point, as each build function fills the tab it is given.
    menu.snapScroll = buildSpecialTab(*menu.planesVip, shop);
    return buildRowTab(gui, *menu.planes, shop);
}

}  // namespace skyrend
