/*
 * Builds the options pop-up, six tiles above a few wide buttons, and then the credits. The
 * Settings component is made first, on an object of its own, because the builders bind their
 * clicks to it and store icons and labels in its fields. The tile captions and the title start
 * empty, and Settings holds the labels through which they get their words.
 */
#include "scene/options/options.h"

#include "engine/engine.h"
#include "platform/config.h"
#include "scene/widgets/link.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"
#include "text/rate_manager.h"
#include "text/settings.h"

namespace skyrend {
namespace {

// The y is negative because places count upwards: each further row lies 112 lower.
constexpr Vec2 kTilePitch{100, -112};
constexpr int kColumns = 3;
// The radius is half the switch's height of 20, which makes its ends round.
const Face kSwitch{.radius = 10};

/// In reading order.
enum Seat { soundSeat, controlSeat, tutorialSeat, overlaySeat, appearanceSeat, rateSeat };

// Holds references just long enough for a builder to pass the parts on to Settings; the widgets
// themselves belong to the card.
struct Tile {
    Button& button;
    Image& icon;
    Label& caption;
};

/// A square button with its word beneath.
Tile buildTile(Object& card, Seat seat, const std::string& name, const std::string& glyph,
               ui::Action action) {
    const int row = seat / kColumns;
    // Taking 1 from the column centres the three of them. The overlay's seat is 3, so row 1 and
    // column 0 give (-1, 1) * (100, -112) + (0, -100) = (-100, -212).
    const Vec2 at = Vec2(seat % kColumns - 1, row) * kTilePitch + Vec2(0, -100);
    Button& button = ui::button(card, name, ui::top(at.x, at.y, 88, 72), {}, std::move(action));
    Image& icon = ui::icon(button.object(), glyph, ui::centre(0, 2, 40, 40));
    // The button ends 36 below its centre and the caption runs from 38 to 66, which leaves 10
    // units before the next row's button at 76.
    Label& caption = ui::label(card, name + "Caption", ui::top(at.x, at.y - 52, 96, 28), "",
                               {.size = theme::kSmallSize, .bold = true, .color = theme::kText});
    Look::of(card).enlist(Settings::kCaptions, caption);
    return {button, icon, caption};
}

void buildOverlayTile(Object& card, Settings& settings) {
    const Tile tile =
        buildTile(card, overlaySeat, "overlay", "overlay", ui::call(settings, &Settings::OnClickOverlay));
    // Raises and shrinks the icon to make room for the switch: it now spans -1 to 29 about the
    // button's middle, and the switch below it -25 to -5.
    tile.icon.object().position.y = 14;
    tile.icon.object().size = {30, 30};
    settings.overlayText = tile.caption;
    settings.overlayImg =
        ui::panel(tile.button.object(), "switch", ui::centre(0, -15, 56, 20), {kSwitch, kSwitch});
    // Both colours are the light variants, and the switch has the same face for either look, so it
    // does not change with the theme.
    settings.overlayImgColors = {theme::kMutedText.light, theme::kGoodText.light};
    settings.overlayStatusText = ui::label(settings.overlayImg->object(), "status", ui::fill(2), "",
                                           {.size = theme::kSmallSize, .bold = true});
}

void buildTiles(Object& card, Settings& settings) {
    const Tile sound = buildTile(card, soundSeat, "sound", "sound-on", ui::call(settings, &Settings::Sound));
    settings.soundButtonimage = sound.icon;
    settings.soundText = sound.caption;

    const Tile control =
        buildTile(card, controlSeat, "control", "joystick", ui::call(settings, &Settings::Controls));
    settings.controlButtonimage = control.icon;
    // These lists hold full picture names, folder included, while buildTile is given the bare
    // glyph.
    settings.controlSprite = {"icons/joystick", "icons/touch"};
    settings.controlText = control.caption;

    settings.tutorialText =
        buildTile(card, tutorialSeat, "tutorial", "tutorial", ui::call(settings, &Settings::Tutorial))
            .caption;
    buildOverlayTile(card, settings);

    const Tile look =
        buildTile(card, appearanceSeat, "appearance", "sun", ui::call(settings, &Settings::OnDarkModeClick));
    settings.darkModeIcon = look.icon;
    // The order matters, as the list is told apart by position alone: moon, sun, then the
    // automatic look. The tile itself starts with the sun.
    settings.darkModeIconSprite = {"icons/moon", "icons/sun", "icons/auto-look"};
    settings.darkModeText = look.caption;

    // The manager is looked up at the tap, not now, so it need not exist while the options are
    // built, but it must by the time the tile is used.
    const Tile rate = buildTile(card, rateSeat, "rate", "star", [] { RateManager::instance->rateGame(); });
    ui::link(rate.button, card.engine().services().config.androidAppStoreUrl);
    settings.rateusText = rate.caption;
}

void buildLowerButtons(Object& card, Settings& settings) {
    // Fits with 2 units to spare: the lower captions end 278 below the top of the 488-high card,
    // 210 above its bottom, and this line reaches up to 208. A third row of tiles would need a
    // taller card.
    settings.autoInfoText = ui::label(card, "autoInfo", ui::bottom(0, 200, 288, 16), "", ui::kNote);

    Button& help = ui::button(card, "help", ui::bottom(0, 168, 288, 44),
                              {.icon = "mail", .text = LocalizationManager::helpAndSupportString},
                              ui::call(settings, &Settings::OnClickHelpAndSupport));
    // The button gets a mail link as well as its press handler, with the address taken from the
    // config.
    ui::link(help, "mailto:" + card.engine().services().config.supportMailAddress);
    settings.helpAndSupportText = ui::captionOf(help);
    ui::button(card, "credits", ui::bottom(0, 114, 288, 44),
               {.icon = "info", .text = LocalizationManager::creditsString},
               ui::call(settings, &Settings::OnClickCredits));

    Button& close = ui::button(card, "close", ui::bottom(0, 48, 176, 48),
                               {.face = theme::primary(), .text = LocalizationManager::closeString},
                               ui::call(settings, &Settings::Home));
    settings.closeButtonText = ui::captionOf(close);
    Look::of(card).enlist(Settings::kCloseButton, close.image());
}

}  // namespace

void buildOptions(Engine& engine, Object& objectiveRows) {
    // Must come before the builders below, which all take this component by reference.
    auto& settings = ui::group(engine.interface(), "Settings").add<Settings>();
    Object& screen = ui::screen(engine.interface(), "Options");
    settings.settingsGUI = screen;
    settings.overlayObj = objectiveRows;

    const ui::Popup popup = ui::popup(screen, "popup", {328, 488}, "");
    popup.root.setActive(true);
    settings.optionText = popup.title;
    Look::of(screen).enlist(Settings::kBackground, popup.card);
    buildTiles(popup.card.object(), settings);
    buildLowerButtons(popup.card.object(), settings);
    buildCredits(engine, settings);
}

}  // namespace skyrend
