/*
 * Puts the results screen together and connects it to `GameOverGUI`. The GUI component is created
 * first, since the builders store their labels, buttons and panels in it and bind their clicks to
 * its methods. Top bar, actions and popup hang on the screen itself, while emblems, title and card
 * are stacked in a centred column. Faces and colours that may change are enlisted in the screen's
 * `Look` under keys of the GUI.
 */
#include "scene/results/results.h"

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "engine/ui/stack.h"
#include "flow/tall_screen.h"
#include "menus/game_over_gui.h"
#include "menus/unlock_announcement.h"
#include "scene/widgets/objective_widgets.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = GameOverGUI;
using results::kBlockWidth;

// Leaves 12 on either side of the blocks: 304 + 2 * 12 = 328, the same 12 that the card's Stack is
// given.
constexpr float kCardWidth = 328;
/// The title stands on a plate of its own: a card by day, a near-black bar at night.
Themed<Face> titleGround() {
    Themed<Face> ground = theme::panel();
    // Only the night face is replaced; the day face stays that of the ordinary panel.
    ground.dark = {.fill = rgb(0x0A1220), .radius = 20, .edge = rgb(0x2F4068), .outline = 2, .shadow = 8};
    return ground;
}

void buildTopBar(Object& screen, Gui& gui) {
    // The notch is allowed for once, in the bar's inset, so the places of the buttons inside need
    // no correction.
    Object& bar = ui::group(screen, "topBar", ui::inset(0, notchDrop(screen.engine()), 0, 0));
    Button& share = ui::button(bar, "share", ui::top(-142, -32, 44, 44), {.icon = "share"},
                               ui::call(gui, &Gui::OnShareButtonClick, "gameover"));
    Look::of(screen).enlist(Gui::kShareFace, share.image());
    ui::button(bar, "leaderboard", ui::top(-90, -32, 44, 44), {.icon = "leaderboard"},
               ui::call(gui, &Gui::OnLeaderboardButtonClick));
    gui.diamondText = ui::coinCounter(bar).amount;
}

ui::ActionBar buildActions(Object& screen, Gui& gui) {
    const ui::ActionBar bar =
        ui::actionBar(screen, ui::call(gui, &Gui::OnMainMenuButtonClick),
                      ui::call(gui, &Gui::OnPlayButtonClick), ui::call(gui, &Gui::OnBallShopClick));
    // Retry takes over the anchor, position and size of play, so the two occupy the same spot and
    // only one should show at a time. Moving play in the action bar moves retry too.
    const Object& play = bar.play.object();
    gui.playButton = bar.play;
    gui.retryButton =
        ui::button(screen, "retry", {play.anchor, play.position, play.size},
                   {.face = theme::primary(), .icon = "retry"}, ui::call(gui, &Gui::OnRetryButtonClick));
    Look& look = Look::of(screen);
    look.enlist(Gui::kPlayFace, bar.play.image());
    look.enlist(Gui::kRetryFace, gui.retryButton->image());
    look.enlist(Gui::kHomeFace, bar.home.image());
    look.enlist(Gui::kShopFace, bar.shop.image());
    return bar;
}

void buildTitle(Object& column, Gui& gui) {
    Image& plate = ui::panel(column, "titlePlate", ui::centre(0, 0, kCardWidth, 52), titleGround());
    playOnShow(plate.object(), animations::popIn());
    Look& look = Look::of(column);
    look.enlist(Gui::kTitleFace, plate);
    // Both outcomes get their colour here, as the title is built empty before any result is known.
    look.define(Gui::kWinColor, theme::kGoodText);
    look.define(Gui::kLossColor, theme::kBadText);
    gui.WinLooseText = ui::label(plate.object(), "title", ui::inset(16, 8, 16, 8), "", ui::kTitle);
}

// Adds the blocks in the order result line, figures, objectives, unlocks, post status, reward. A
// new block belongs at its place in this sequence.
void buildCard(Object& column, Gui& gui, const ui::ActionBar& bar) {
    Object& card = ui::panel(column, "card", ui::centre(0, 0, kCardWidth, 0)).object();
    card.add<Stack>(Axis::vertical, 8, 12);
    gui.eventWinLooseText =
        ui::label(card, "eventResult", ui::centre(0, 0, kBlockWidth, 40), "", ui::kStrong);
    results::buildFigures(card, gui);
    gui.objectives = ui::objectiveList(card, ui::centre(0, 0, kBlockWidth, 0));
    gui.objectives->listsALoss = true;  // the results list objectives only after a loss
    // The marks for new items go on the home and shop buttons, outside the card, which is why the
    // card needs the action bar.
    gui.unlocks = results::buildUnlocks(card, bar.home.object(), bar.shop.object());
    results::buildPostStatus(card, gui);
    results::buildReward(card, gui);
}

void buildRewardPopup(Object& screen, Gui& gui) {
    const ui::MessagePopup popup = ui::messagePopup(screen, "rewardPopup", "art/coins-pile",
                                                    ui::call(gui, &Gui::OnClickPopupPanelOkButton));
    // The title is fixed at build time; the body is handed to the GUI as a label because its
    // message depends on the reward.
    popup.title.text = LocalizationManager::GameOverPopupTitleString;
    gui.popupPanel = popup.root;
    gui.popupInfoText = popup.body;
    Look::of(screen).enlist(Gui::kPopupFace, popup.card);
    Look::of(screen).enlist(Gui::kPopupMessageColor, popup.body);
}

}  // namespace

GameOverGUI& buildResults(Engine& engine) {
    Object& screen = ui::screen(engine.interface(), "Results");
    auto& gui = screen.add<Gui>(engine);
    ui::quietAtFirst(screen);
    playOnShow(screen, animations::fadeIn());
    ui::backdrop(screen, theme::scrim());
    gui.celebration = results::buildConfetti(screen);

    // Between the top bar and the actions; whatever the mode puts in it, it stays centred there.
    Object& column = ui::group(screen, "column", ui::centre(0, 22, kCardWidth, 0));
    column.add<Stack>(Axis::vertical, 8);
    buildTopBar(screen, gui);
    // Has to come before `buildCard`, which needs the finished buttons. The column may be created
    // earlier, as it is filled only afterwards.
    const ui::ActionBar bar = buildActions(screen, gui);
    results::buildEmblems(column, gui);
    buildTitle(column, gui);
    buildCard(column, gui, bar);
    buildRewardPopup(screen, gui);
    return gui;
}

}  // namespace skyrend
