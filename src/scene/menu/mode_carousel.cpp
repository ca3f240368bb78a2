/*
 * Builds a card for each game mode inside a horizontal scroll view and sets up the SnapScroll that
 * pages through them. The ModeSelector instance is the shared state: it receives the faces and the
 * cards here, and a page chosen in the carousel goes back to its SelectMode. Page number, card
 * index, dot order and GameMode value are one and the same number, so the loops must keep to that
 * order.
 */
#include "flow/mode_selector.h"
#include "menus/main_menu_gui.h"
#include "scene/menu/main_menu.h"
#include "scene/menu/mode_art.h"
#include "scene/widgets/widgets.h"
#include "shop/snap_scroll.h"

namespace skyrend {
namespace {

constexpr float kCardRadius = 18;
constexpr float kDotSpacing = 14;
constexpr Themed<Color> kTagLineColor{rgb(0x0B1730), theme::kText.dark};

/// The mode picker tints these faces, and fills in the cards' words.
void giveFaces(ModeSelector& selector) {
    selector.darkModeOff = {.radius = kCardRadius, .edge = rgb(0xFFFFFF), .outline = 2, .shadow = 4};
    selector.darkModeOn = {
        .fill = rgb(0x1B2742), .radius = kCardRadius, .edge = rgb(0x3F5486), .outline = 2, .shadow = 4};
    selector.lockColor = rgb(0x8494AD);
    selector.darkModeLockColor = rgb(0xA5B4CE);
}

ModeSelector::Card buildCard(Object& pages, GameMode mode) {
    const ModeArt& art = artOf(mode);
    ModeSelector::Card card{.color = art.color};
    Object& plate = ui::group(ui::group(pages, art.name), "plate", ui::centre(0, 0, 256, 72));
    card.plate = plate.add<Image>();
    // Both looks get the same translucent white, which lets the plate behind it show through.
    const Face halo{.fill = rgb(0xFFFFFF, 0.22F), .radius = kCardRadius - 5};
    ui::panel(plate, "halo", ui::left(38, 0, 64, 60), {halo, halo});
    ui::picture(plate, "picture", ui::left(38, 0, 58, 58), art.picture);
    card.name = ui::label(plate, "name", ui::inset(76, 6, 10, 36), "",
                          {.size = theme::kTitleSize, .bold = true, .onSky = true});
    card.tagLine = ui::label(plate, "tagLine", ui::inset(76, 35, 10, 6), "",
                             {.size = theme::kSmallSize, .bold = true, .color = kTagLineColor});
    // Two modes get a lock picture, set 16 right of and 14 below the middle of the mode's picture.
    // For the others the lock handle keeps its default.
    if (mode == GameMode::survival || mode == GameMode::timeattack) {
        card.lock = ui::picture(plate, "lock", ui::left(54, -14, 40, 40), "art/lock").object();
    }
    return card;
}

Object& buildArrow(Object& parent, std::string name, float x, std::string icon) {
    // No action is given here; the button is handed to the carousel as prevButton or nextButton
    // instead.
    Button& arrow =
        ui::button(parent, std::move(name), ui::centre(x, 0, 32, 48), {.icon = std::move(icon)}, nullptr);
    Look::of(parent).enlist(MainMenuGUI::kArrowFace, arrow.image());
    return arrow.object();
}

void buildDots(Object& parent, SnapScroll& carousel) {
    Object& dots =
        ui::panel(parent, "dots", ui::centre(0, -47, kDotSpacing * kGameModeCount + 8, 12), theme::chip())
            .object();
    for (int page = 0; page < kGameModeCount; ++page) {
        // Centres the row of dots: with seven modes, page 0 gives (0 - 3) * 14 = -42, page 3 gives
        // 0 and page 6 gives 42.
        const float x = (static_cast<float>(page) - (kGameModeCount - 1) / 2.0F) * kDotSpacing;
        // Made without a size, because the sizes of 6 by 6 and 14 by 6 come with the page styles
        // given to the carousel below.
        ui::panel(dots, "dot", ui::centre(x, 0, 0, 0));
    }
    const Face dim{.fill = rgb(0xFFFFFF, 0.55F), .radius = 3};
    const Face lit{.fill = theme::kGold, .radius = 3};
    carousel.pageSelectionIcons = dots;
    carousel.unselectedPage = {{dim, dim}, {6, 6}};
    carousel.selectedPage = {{lit, lit}, {14, 6}};
}

}  // namespace

SnapScroll& buildModeCarousel(Object& parent) {
    // The selector must already exist when the carousel is built.
    ModeSelector& selector = *ModeSelector::instance;
    giveFaces(selector);

    ScrollView& view = ui::scrollView(parent, "carousel", ui::centre(0, 0, 272, 88), Axis::horizontal);
    for (int page = 0; page < kGameModeCount; ++page) {
        selector.cards.at(page) = buildCard(*view.content, static_cast<GameMode>(page));
    }

    auto& carousel = view.object().add<SnapScroll>();
    // Looks the selector up at the time of the call rather than holding on to the one used here.
    carousel.whenPageChosen = [](int page) { ModeSelector::instance->SelectMode(page); };
    carousel.prevButton = buildArrow(parent, "previous", -152, "left");
    carousel.nextButton = buildArrow(parent, "next", 152, "right");
    buildDots(parent, carousel);
    return carousel;
}

}  // namespace skyrend
