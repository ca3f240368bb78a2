/*
 * Builds the strip of promotion banners on the main menu: a fixed one for Christmas and, beside
 * it, four for other game modes. Each is described by a Banner and made by addBanner, which tints
 * the button, fills it and files it in the strip. The strip also gets the menu's carousel of
 * modes, so that must be built first.
 */
#include "scene/menu/main_menu.h"
#include "scene/menu/mode_art.h"
#include "scene/widgets/widgets.h"
#include "shop/promo_banners.h"
#include "shop/snap_scroll.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr ModeArt kChristmasArt{"christmas", "art/mode-christmas", theme::kChristmas};

// Holds references, not copies, so a Banner should live no longer than the art and texts it names.
// Here they are used up while the strip is being built.
struct Banner {
    const ModeArt& art;
    const std::string& title;
    const std::string& tagLine;
    void (PromoBanners::*onClick)() const;
};

/// Only a wash of the mode's colour, so that no banner outshines Play.
Themed<Face> tinted(Color color) {
    // The edge takes much more of the colour than the fill, so the mode shows mainly in the
    // outline. The ink is set to the plain text colour, to read well on the washed face.
    const auto wash = [color](Face face, Color ink) {
        face.fill = blend(face.fill, color, 0.14F);
        face.edge = blend(face.edge, color, 0.5F);
        face.ink = ink;
        return face;
    };
    const Themed<Face> plain = theme::secondary();
    return {wash(plain.light, theme::kText.light), wash(plain.dark, theme::kText.dark)};
}

void addBanner(PromoBanners& strip, ui::Place place, const Banner& banner) {
    Object& button = ui::button(strip.object(), banner.art.name, place, {tinted(banner.art.color)},
                                ui::call(strip, banner.onClick))
                         .object();
    ui::picture(button, "picture", ui::left(25, 2, 38, 38), banner.art.picture);
    ui::label(button, "title", ui::inset(48, 2, 6, 33), banner.title, {.bold = true, .align = Align::left});
    ui::label(button, "tagLine", ui::inset(48, 19, 6, 5), banner.tagLine,
              {.size = theme::kSmallSize, .align = Align::left});
    // Banners are kept in the order they are added: Christmas at index 0, then multiplayer,
    // tournament, events and duels.
    strip.banners.emplace_back(button);
}

}  // namespace

PromoBanners& buildPromoBanners(Object& parent, ui::Place place, SnapScroll& carousel) {
    auto& strip = ui::group(parent, "banners", place).add<PromoBanners>();
    strip.snapScroll = carousel;

    addBanner(strip, ui::inset(184, 0, 0, 0),
              {kChristmasArt, Texts::menuChristmasString, Texts::arcadeModeString,
               &PromoBanners::OnClickHalloween});
    const Banner modeBanners[]{
        {artOf(GameMode::multiplayer), Texts::multiplayerTitleString, Texts::menuMultiMsg,
         &PromoBanners::OnClickMultiplayer},
        {artOf(GameMode::tournament), Texts::tournamentString, Texts::menuTournamentMsg,
         &PromoBanners::OnClickTournament},
        {artOf(GameMode::events), Texts::eventString, Texts::eventModeString, &PromoBanners::OnClickEvets},
        {artOf(GameMode::duels), Texts::duelsString, Texts::menuDuelsMsg, &PromoBanners::OnClickDuels},
    };
    // All four get the same place, one upon another. On a strip 336 wide they take the left 176
    // and the Christmas banner starts at 184, which leaves a gap of 8. Change both insets
    // together.
    for (const Banner& banner : modeBanners) addBanner(strip, ui::inset(0, 0, 160, 0), banner);
    return strip;
}

}  // namespace skyrend
