/*
 * Puts together the results of a Christmas run: a top bar, the score card, the leaderboard and a
 * row of actions, with popups above them. The parts are built on one page that starts below a
 * notch, and their buttons call the ChristmasGameOverGUI on the same screen. Handles to whatever
 * changes later are left in that object, while the board is handed to XmasLeaderboardData.
 */
#include "competitions/christmas_game_over_gui.h"
#include "competitions/xmas_leaderboard_data.h"
#include "engine/effects/animator.h"
#include "flow/tall_screen.h"
#include "scene/christmas/christmas_scene.h"
#include "scene/christmas/trimmings.h"
#include "scene/competitions/competitions_scene.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using christmas::kCardWidth;
using Gui = ChristmasGameOverGUI;
using Texts = LocalizationManager;

void buildTopBar(Object& page, Gui& gui) {
    ui::button(page, "share", ui::top(-142, -32, 44, 44), {.icon = "share"},
               ui::call(gui, &Gui::OnShareButtonClick, "gameover"));
    ui::button(page, "leaderboard", ui::top(-90, -32, 44, 44), {.icon = "leaderboard"},
               &Gui::OnLeaderboardButtonClick);
    gui.splCoinsText = ui::coinCounter(page).amount;
}

void buildScore(Object& page, Gui& gui) {
    Object& card = ui::panel(page, "scoreCard", ui::top(0, -144, kCardWidth, 104)).object();
    // Centred on the card's top edge, so the 48 high banner stands 24 above it.
    playOnShow(christmas::banner(card, ui::top(0, 0, 232, 48), Texts::GameOverTextString),
               animations::popIn());
    ui::label(card, "caption", ui::bottom(-80, 62, 136, 16), Texts::ScoreString, ui::kNote);
    gui.scoreText = ui::label(card, "score", ui::bottom(-80, 34, 136, 44), "",
                              {.size = 36, .bold = true, .color = theme::kGoldText});
    // The button and its caption are both kept: the first to be switched as a whole, the second to
    // have its words changed.
    gui.GetCoinButton = ui::button(card, "double", ui::bottom(76, 38, 152, 48),
                                   {theme::video(), "video", Texts::doubleScoreString},
                                   ui::call(gui, &Gui::OnClickDoubleScore));
    gui.GetCoinButton->keepsWordsReadable = true;
    gui.freeCoinsText = ui::captionOf(*gui.GetCoinButton);
    // The mark lies over the button's own caption, so the two are not meant to show together. As a
    // child of the button it also disappears with it.
    gui.doubledMark =
        ui::label(gui.GetCoinButton->object(), "doubled", ui::fill(8), "×2", ui::kTitle).object();
}

BoardPanel& buildBoard(Object& page, Gui& gui) {
    // The top inset of 204 leaves 8 under the score card, which ends at 144 + 52 = 196. The bottom
    // one of 80 clears the actions, which reach up to 68.
    Object& card = ui::panel(page, "boardCard", ui::inset(16, 204, 16, 80)).object();
    ui::label(card, "heading", ui::top(0, -22, 232, 24), Texts::leaderboardString, ui::kHeading);
    ui::picture(card, "holly", ui::top(-132, -22, 36, 36), "art/mode-christmas");
    ui::picture(card, "gift", ui::top(132, -22, 36, 36), "art/gift");
    // This board also gets a handler for saving, which the one in the briefing's popup does
    // without.
    return ui::christmasBoard(card, ui::inset(8, 44, 8, 8), ui::call(gui, &Gui::OnClickClaimReward),
                              ui::call(gui, &Gui::TournamentSave));
}

// The widths and centres leave 8 between neighbours: home ends at -108 and retry starts at -100,
// retry ends at -44 and play starts at -36. Widening one button means moving the others.
void buildActions(Object& page, Gui& gui) {
    ui::button(page, "home", ui::bottom(-136, 40, 56, 56), {.icon = "home"},
               ui::call(gui, &Gui::OnMainMenuButtonClick));
    ui::button(page, "retry", ui::bottom(-72, 40, 56, 56), {.icon = "retry"},
               ui::call(gui, &Gui::OnRetryButtonClick));
    ui::button(page, "play", ui::bottom(32, 40, 136, 56), {.face = theme::primary(), .icon = "play"},
               ui::call(gui, &Gui::OnPlayButtonClick));
    ui::button(page, "shop", ui::bottom(136, 40, 56, 56), {.icon = "hangar"},
               ui::call(gui, &Gui::OnBallShopClick));
}

void buildPopups(Object& screen, Gui& gui) {
    const ui::MessagePopup doubled =
        ui::messagePopup(screen, "doubleScorePopup", "art/gift", ui::call(gui, &Gui::OnClickDoublePopupOk));
    // The title is fixed here, while the body is kept as scoreInfo so that its text can be set
    // when the popup is needed.
    doubled.title.text = Texts::doubleScoreString;
    gui.doubleScorePopup = doubled.root;
    gui.scoreInfo = doubled.body;
    christmas::claimPopups(gui);
}

}  // namespace

ChristmasGameOverGUI& buildChristmasResults(Engine& engine, XmasLeaderboardData& boards) {
    Object& screen = christmas::screen(engine, "ChristmasResults");
    auto& gui = screen.add<Gui>();
    ui::quietAtFirst(screen);
    // Only the page is pushed down by the notch. The popups are added to the screen itself and
    // keep to its full height.
    Object& page = ui::group(screen, "page", ui::inset(0, notchDrop(engine), 0, 0));
    buildTopBar(page, gui);
    buildScore(page, gui);
    boards.boardGOver = buildBoard(page, gui);
    buildActions(page, gui);
    buildPopups(screen, gui);
    return gui;
}

}  // namespace skyrend
