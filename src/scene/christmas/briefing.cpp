// The lower part of the screen stays clear, so that the chosen plane is seen flying down the lane.

#include "competitions/christmas_pre_game_gui.h"
#include "competitions/xmas_leaderboard_data.h"
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "scene/christmas/christmas_scene.h"
#include "scene/christmas/trimmings.h"
#include "scene/competitions/competitions_scene.h"
#include "scene/widgets/cover.h"
#include "scene/widgets/plane_icon_widget.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using christmas::kCardWidth;
using Gui = ChristmasPreGameGUI;
using Texts = LocalizationManager;

// One tile of the choice. The planeId is also the key of the tile in gui.tiles, so no two offers
// may share one, and a null power means that no badge is built.
struct Offer {
    int planeId;
    const char* name;
    const char* power;  ///< its glyph
    float x;
};
// Tiles 96 wide with their centres 104 apart leave 8 between them: the first covers -152 to -56,
// the second -48 to 48.
constexpr std::array kOffers{Offer{ChristmasPlane::normalPlaneId, "normal", nullptr, -104},
                             Offer{ChristmasPlane::coinsPlanelId, "coins", "shield", 0},
                             Offer{ChristmasPlane::vipPlanelId, "VIP", "guns", 104}};
constexpr Vec2 kTile{96, 128};

Object& buildBadge(Object& tile, std::string name, float x, Color color, const std::string& glyph) {
    // The plate is 22 square and the icon keeps 4 from each side, which leaves 14 for the glyph.
    Object& badge = ui::panel(tile, std::move(name), ui::top(x, -16, 22, 22), theme::plate(color)).object();
    ui::icon(badge, glyph, ui::fill(4));
    return badge;
}

// Takes the same strip at the foot of the tile as the caption, so only one of the two can be read
// at a time. The coin covers the first 20 and the number starts at 22.
Object& buildPrice(Object& tile) {
    Object& price = ui::group(tile, "price", ui::bottom(0, 20, 64, 20));
    ui::picture(price, "coin", ui::left(10, 0, 20, 20), "art/coin");
    ui::label(price, "cost", ui::inset(22, 0, 0, 0), std::to_string(Gui::coinPlaneCost),
              {.bold = true, .color = theme::kGoldText});
    return price;
}

void buildTile(Object& card, Gui& gui, const Offer& offer) {
    // The plane's id is bound to the call, so one handler serves all the tiles.
    const Button& button =
        ui::button(card, offer.name, ui::top(offer.x, -100, kTile.x, kTile.y), {.face = theme::well()},
                   ui::call(gui, &Gui::ChangeBtnSprites, offer.planeId));
    Object& tile = button.object();
    ui::planeIcon(tile, "plane", ui::top(0, -56, 84, 84)).showChristmasPlane(offer.planeId);
    if (offer.power) buildBadge(tile, "power", -32, theme::kCareer, offer.power);
    // Every tile gets a tick, in the corner opposite the power badge, and it pops in each time it
    // is shown.
    Object& tick = buildBadge(tile, "tick", 32, theme::kGold, "check");
    playOnShow(tick, animations::popIn());

    // The entry gathers what changes with the choice: the face, the caption and the tick. at
    // throws if tiles has no place for the id.
    gui.tiles.at(offer.planeId) = {
        button.image(), ui::label(tile, "caption", ui::bottom(0, 20, kTile.x - 8, 20), "", ui::kStrong),
        tick};
    // Only the coins plane has a price, so coinsGO is set once in the loop over the offers.
    if (offer.planeId == ChristmasPlane::coinsPlanelId) gui.coinsGO = buildPrice(tile);
}

void buildChoice(Gui& gui) {
    Object& card = ui::panel(gui.object(), "card", ui::top(0, -248, kCardWidth, 256)).object();
    gui.choicePanel = card;
    // These are plain faces and not pairs, so the dark half of each theme pair is taken.
    gui.selectedBtnSprite = theme::highlight().dark;
    gui.nonSelectedBtnSprite = theme::well().dark;
    for (const Offer& offer : kOffers) buildTile(card, gui, offer);
    christmas::garland(card, -16, kCardWidth - 8);

    // Tiles end 164 below the top of the 256 high card and the tips begin at 174, so a taller tile
    // or a larger tip picture would soon make them meet.
    Object& tips = ui::group(card, "tips", ui::bottom(0, 46, kCardWidth - 24, 72));
    ui::picture(tips, "picture", ui::left(32, 0, 68, 68), "art/mode-christmas");
    gui.tipText = ui::label(tips, "tipText", ui::inset(76, 0, 0, 0), "", {.align = Align::left});
}

void buildActions(Gui& gui) {
    Object& screen = gui.object();
    ui::button(screen, "home", ui::bottom(-132, 36, 64, 48), {.icon = "home"},
               ui::call(gui, &Gui::OnHomeButtonClick));
    ui::button(screen, "play", ui::bottom(0, 36, 168, 48), {.face = theme::primary(), .icon = "play"},
               ui::call(gui, &Gui::OnPlayButtonClick));
    // The flag tells the one handler what to do with the board: true here, false from the close
    // button in the popup.
    ui::button(screen, "leaderboard", ui::bottom(132, 36, 64, 48), {.icon = "leaderboard"},
               ui::call(gui, &Gui::OnClickLeaderboard, true));
}

// The popup is given an empty title because the banner carries the heading. The board is returned
// so that the caller can hand it to the data that fills it.
BoardPanel& buildBoard(Gui& gui) {
    const ui::Popup popup = ui::popup(gui.object(), "boardPopup", {kCardWidth, 512}, "");
    Object& card = popup.card.object();
    gui.leaderboardPanel = popup.root;
    // On a tall screen the screen's own ribbon would show above the board's.
    popup.root.add<ui::Cover>().covered = {*gui.titlePanel};
    christmas::banner(card, ui::top(0, -4, 232, 48), Texts::leaderboardString);
    ui::button(card, "close", ui::bottom(0, 36, 160, 48), {.text = Texts::closeString},
               ui::call(gui, &Gui::OnClickLeaderboard, false));
    // The 68 left free at the bottom clears the close button, whose top edge is at 36 + 24 = 60.
    return ui::christmasBoard(card, ui::inset(8, 36, 8, 68), ui::call(gui, &Gui::OnClickClaimReward));
}

void buildNoCoinsPopup(Gui& gui) {
    const ui::CoinsPopup popup =
        ui::coinsPopup(gui.object(), "noCoinsPopup", ui::call(gui, &Gui::OnClickOK),
                       ui::call(gui, &Gui::OnClickBuyCoins, "christmas"), ui::Video::offered);
    // The shared popup comes with its own caption on the buy button, so the text is replaced once
    // it is built.
    ui::captionOf(popup.buy).text = Texts::MenuBuyCoinsTextString;
    gui.noCoinsPopup = popup.root;
}

}  // namespace

ChristmasPreGameGUI& buildChristmasBriefing(Engine& engine, XmasLeaderboardData& boards) {
    Object& screen = christmas::screen(engine, "ChristmasBriefing");
    auto& gui = screen.add<Gui>();
    gui.planes = ChristmasPlane::readAll(engine.data("planes"));

    gui.coinPanel = ui::group(screen, "coinPanel", ui::top(0, 0, 0, 0));
    gui.splCoins = ui::coinCounter(*gui.coinPanel).amount;
    // Must be set before buildBoard, which takes the object behind titlePanel for its cover.
    gui.titlePanel = ui::group(screen, "titlePanel", ui::top(0, -69, 0, 0));
    christmas::banner(*gui.titlePanel, ui::centre(0, -19, 264, 52), Texts::planeSelectionString);
    buildChoice(gui);
    buildActions(gui);
    // The popup's board goes to boards.board, so whatever updates the boards can reach it without
    // this screen.
    boards.board = buildBoard(gui);
    buildNoCoinsPopup(gui);
    christmas::claimPopups(gui);
    return gui;
}

}  // namespace skyrend
