// The menu keeps to the edges of the screen, so that the plane is seen flying under the title.

#include "scene/menu/main_menu.h"

#include <cmath>
#include <numbers>

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "flow/gui_manager.h"
#include "flow/mode_selector.h"
#include "menus/main_menu_gui.h"
#include "platform/config.h"
#include "playfield/shine.h"
#include "run/pause_gui.h"
#include "run/tutorial_gui.h"
#include "scene/widgets/link.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = MainMenuGUI;
using Texts = LocalizationManager;

constexpr float kSmallButton = 44;

// One whole sine wave per round: the tilt is 1.2 degrees at a quarter of the way, -1.2 at three
// quarters and zero at both ends, so the animation repeats without a jump.
Animation swaying() {
    constexpr float kSeconds = 6;
    constexpr float kDegrees = 1.2F;
    const auto pose = [](Object& object, float progress) {
        object.rotation = kDegrees * std::sin(2 * std::numbers::pi_v<float> * progress);
    };
    return {kSeconds, pose, true};
}

/// The title in its rays, and the bank of cloud that the lowest buttons stand on.
void buildScenery(Gui& gui) {
    constexpr float kSecondsPerTurn = 90;
    constexpr Themed<Color> kRaysTint{rgb(0xFFFFFF, 0.5F), rgb(0x7FA8FF, 0.25F)};
    constexpr Themed<Color> kCloudTint{rgb(0xF1F8FF), rgb(0x17233F)};
    Object& screen = gui.object();
    // Of a taller screen's extra height, the title leaves most beneath it.
    Object& title = ui::group(screen, "title", {.anchor = {0, 0.3F}, .position = {0, -192}});
    // The group's offset of -192 nearly cancels the heights given here: the rays end up 24 below
    // its anchor and the logo 20. The rays are added first, to lie behind the logo.
    ui::rays(title, ui::centre(0, 168, 380, 380), kRaysTint, kSecondsPerTurn);
    gui.Logo = ui::picture(title, "logo", ui::centre(0, 172, 290, 116), Texts::titlePicture(false));
    playOnShow(gui.Logo->object(), swaying());
    ui::panel(screen, "clouds", ui::bottom(0, 79, 364, 162), theme::picture("art/cloud-bank", kCloudTint));
}

/// The notched layout gives the bar's buttons unlike heights; a seat `lift` higher keeps each in line.
Button& seatedButton(Object& bar, std::string name, float x, float lift, std::string icon,
                     ui::Action action) {
    // The lift is added to the seat and taken off the button, so in the plain layout it cancels
    // out: with a lift of 5 the seat is at 5 and the button at -37 from it, which gives -32 as for
    // any other. It tells only when a layout moves the seats themselves.
    Object& seat = ui::group(bar, "seat", ui::top(x, lift, 0, 0));
    return ui::button(seat, std::move(name), ui::centre(0, -32 - lift, kSmallButton, 40),
                      {.icon = std::move(icon)}, std::move(action));
}

void buildTopBar(Gui& gui) {
    Object& bar = ui::group(gui.object(), "topBar");
    gui.topBar = bar;
    // The pause screen is looked up at the click, not now, because buildMainScene makes it after
    // this menu.
    gui.audioBtn = seatedButton(bar, "sound", -146, 5, "sound-on",
                                [] { GUIManager::instance->pauseGUI->OnSoundButtonClick(); });
    gui.audioIcon = ui::iconOf(*gui.audioBtn);
    gui.ShareBtn =
        seatedButton(bar, "share", -94, 2, "share", ui::call(gui, &Gui::OnShareButtonClick, "menu"));

    // The counter is one widget, but the menu keeps its plate, coin and amount apart, so each can
    // be changed alone.
    const ui::CoinCounter coins = ui::coinCounter(bar, ui::call(gui, &Gui::OnCoinsShopButtonClick, "main"));
    gui.buyButton = coins.plate.object();
    gui.coinImage = coins.coin;
    gui.specialPointsText = coins.amount;

    gui.levelbg = ui::panel(bar, "levelBadge", ui::top(108, -72, 112, 28), theme::chip());
    Object& badge = gui.levelbg->object();
    ui::icon(badge, "flag", ui::left(18, 0, 16, 16), Themed<Color>{theme::kGold, theme::kGold});
    gui.currentLevel = ui::label(badge, "level", ui::inset(30, 4, 8, 4), "",
                                 {.bold = true, .color = Themed<Color>{kWhite, theme::kText.dark}});
    // Slots belong to the Look of one object. The level's face and colour are enlisted with the
    // bar, the side buttons with the screen and the large buttons with the actions row, so a
    // restyling has to address the right one.
    Look::of(bar).enlist(Gui::kLevelFace, *gui.levelbg);
    Look::of(bar).enlist(Gui::kLevelColor, *gui.currentLevel);
    // The mode selector must already exist; buildManagers sets its instance before any screen is
    // built.
    ModeSelector::instance->levelGo = badge;

    gui.happyHoursHolder = ui::group(bar, "happyHoursHolder", ui::top(-104, -72, 128, 32));
}

void buildSides(Gui& gui) {
    Object& screen = gui.object();
    // All side buttons share one column at x = -146. They are 44 high and 52 apart, which leaves 8
    // between them, so a fourth would go at -76. The button is returned so that the rate button
    // can be given its link as well.
    const auto sideButton = [&](const char* name, float y, const char* icon, Slot slot,
                                ui::Action action) -> Button& {
        Button& button = ui::button(screen, name, ui::centre(-146, y, kSmallButton, kSmallButton),
                                    {.icon = icon}, std::move(action));
        Look::of(screen).enlist(slot, button.image());
        return button;
    };
    sideButton("settings", 80, "settings", Gui::kSettingsFace, ui::call(gui, &Gui::OnSettingsButtonClick));
    sideButton("tutorial", 28, "tutorial", Gui::kTutorialFace,
               ui::call(gui, &Gui::OnTutorialButtonClick, TutorialGUI::kToMainMenu));
    // The rate button has both an action and a link to the address in the configuration.
    ui::link(sideButton("rate", -24, "star", Gui::kRateFace, ui::call(gui, &Gui::OnRateButtonClick)),
             screen.engine().services().config.androidAppStoreUrl);

    // Only a place is made here; the menu reaches it through this handle.
    gui.jetOfferHolder = ui::group(screen, "jetOfferHolder", ui::centre(136, 68, 64, 68));
}

/// The record of the selected mode, above its card. The modes' colours read only on a dark ground.
void buildRecordLine(Gui& gui, Object& modes) {
    // The same ground is given for both themes, and the text is white in both, so the line looks
    // alike in light and dark.
    const Face ground{.fill = rgb(0x0B1730, 0.92F), .radius = 12};
    Label& line =
        ui::panel(modes, "record", ui::centre(0, 53, 184, 24), {ground, ground}).object().add<Label>();
    line.size = theme::kBodySize;
    // `hasTags` lets the text carry colour tags, which the modes' own colours need.
    line.bold = line.hasTags = true;
    line.color = kWhite;
    gui.highscoreText = line;
}

/// A gleam that crosses the button's face now and then. Its way is much longer than the face, for a rest
/// between.
void addShine(Button& button) {
    // The clip is what hides the gleam outside the face. On Play, 184 wide, the face is 164 wide
    // and the gleam 48, so it shows only between about -106 and 106 of its way from -300 to 300,
    // roughly a third. On a much wider button the rest would shrink.
    Object& face = ui::group(button.object(), "face", ui::inset(10, 0, 10, 5));
    face.clipsChildren = true;
    Object& gleam = ui::picture(face, "gleam", ui::centre(0, 0, 48, 56), "fx/gleam").object();
    gleam.add<Shine>(-300.0F, 300.0F, 320.0F);
}

void buildActions(Gui& gui) {
    // The row has no size of its own, so its buttons are placed from its middle. Play reaches 92
    // to each side and its neighbours begin at 104, a gap of 12.
    Object& row = ui::group(gui.object(), "actions", ui::bottom(0, 116, 0, 0));
    Look& look = Look::of(row);
    look.enlist(Gui::kLeaderboardFace,
                ui::button(row, "leaderboard", ui::centre(-136, 0, 64, 56), {.icon = "leaderboard"},
                           ui::call(gui, &Gui::OnLeaderboardButtonClick))
                    .image());
    Button& play = ui::button(row, "play", ui::centre(0, 0, 184, 60), {theme::primary()},
                              ui::call(gui, &Gui::OnPlayButtonClick));
    // The shine is added before the icon and the caption, so that the gleam passes beneath them.
    addShine(play);
    ui::icon(play.object(), "play", ui::centre(-48, 2, 32, 32));
    ui::label(play.object(), "caption", ui::centre(20, 3, 88, 36), Texts::playString, ui::kTitle);
    look.enlist(Gui::kStartFace, play.image());
    look.enlist(Gui::kShopFace, ui::button(row, "shop", ui::centre(136, 0, 64, 56), {.icon = "hangar"},
                                           ui::call(gui, &Gui::OnShopButtonClick))
                                    .image());
}

void buildFooter(Gui& gui) {
    // Both footer texts share this style and differ only in alignment, one towards each side of
    // the screen.
    const auto style = [](Align align) {
        return ui::TextStyle{
            .size = theme::kSmallSize, .bold = true, .align = align, .color = theme::kMutedText};
    };
    gui.gamesPlayedText = ui::label(gui.object(), "gamesPlayed", ui::bottom(-64, 11, 200, 14),
                                    Texts::menuGamesPlayedString, style(Align::left));
    ui::label(gui.object(), "version", ui::bottom(124, 11, 80, 14), Gui::version, style(Align::right));
}

}  // namespace

MainMenuGUI& buildMainMenu(Engine& engine) {
    // The scenery is built first, so that everything else lies over it.
    Object& screen = ui::screen(engine.interface(), "MainMenu");
    auto& gui = screen.add<Gui>();
    playOnShow(screen, animations::fadeIn());

    buildScenery(gui);
    buildTopBar(gui);
    buildSides(gui);

    // The group is 88 high, so its top edge is 44 above its middle. The record line, 24 high and
    // centred at 53, spans 41 to 65 and so sits across that edge.
    Object& modes = ui::group(screen, "modes", ui::bottom(0, 208, 360, 88));
    SnapScroll& carousel = buildModeCarousel(modes);
    buildRecordLine(gui, modes);
    buildActions(gui);
    // The banners need the carousel and the messages need the banners, so these three builders
    // must keep their order.
    PromoBanners& banners = buildPromoBanners(screen, ui::bottom(0, 50, 336, 52), carousel);
    buildFooter(gui);
    buildMenuMessages(gui, banners);
    return gui;
}

}  // namespace skyrend
