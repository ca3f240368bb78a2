// The blocks of the results card that hold figures.

#include "engine/effects/animator.h"
#include "engine/ui/stack.h"
#include "flow/game_mode.h"
#include "menus/game_over_gui.h"
#include "playfield/pulsate_game_obj.h"
#include "scene/results/results.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend::results {
namespace {

using Gui = GameOverGUI;
using Texts = LocalizationManager;

// Two blocks of this width and the gap of 8 that `row` puts between them fill a block of the card:
// 148 + 8 + 148 = 304. The 8 here and the one in `row` have to change together.
constexpr float kHalfWidth = (kBlockWidth - 8) / 2;
constexpr float kFigureHeight = 64;
constexpr float kRewardHeight = 56;
// The height of one line at the body size, so it suits the coin button's caption only while that
// caption keeps this size.
constexpr float kOneLine = 1.2F * theme::kBodySize;
constexpr ui::TextStyle kCaption{.size = theme::kSmallSize, .bold = true, .color = theme::kMutedText};

// What one well shows. The unit may be left out, as the score rows do, and then the caption stands
// alone.
struct Figure {
    const char* name;
    std::string caption;
    Themed<Color> color;
    std::string unit;
};

// Returns the label for the number, still empty, for the caller to keep in the GUI.
Label& buildFigure(Object& block, const Figure& figure, float width) {
    Object& well = ui::panel(block, figure.name + std::string("Well"), ui::centre(0, 0, width, kFigureHeight),
                             theme::well())
                       .object();
    // The unit goes into the caption and not beside the number. Without a unit nothing is joined,
    // so no joint is left hanging after the caption.
    const std::string caption =
        figure.unit.empty() ? figure.caption : Texts::joined(figure.caption, Texts::Joint::unit, figure.unit);
    ui::label(well, "caption", ui::top(0, -15, width - 16, 16), caption, kCaption);
    return ui::label(well, figure.name, ui::top(0, -40, width - 16, 36), "",
                     {.size = 28, .bold = true, .color = figure.color});
}

// The group has no width of its own, so the children must bring theirs; the Stack sets them side
// by side, 8 apart.
Object& row(Object& parent, std::string name, float height) {
    Object& block = ui::group(parent, std::move(name), ui::centre(0, 0, 0, height));
    block.add<Stack>(Axis::horizontal, 8);
    return block;
}

/// A coin and an amount; the caption over them is shared by the two kinds of bonus.
Label& buildBonus(Object& block, std::string name) {
    Image& plate =
        ui::panel(block, std::move(name), ui::centre(0, 0, kHalfWidth, kRewardHeight), theme::highlight());
    // Both kinds of bonus enlist under the same two keys, so a change of face or colour reaches
    // both.
    Look::of(block).enlist(Gui::kBonusFace, plate);
    ui::picture(plate.object(), "coins", ui::left(30, 0, 44, 44), "art/coins-small");
    // The amount has to stay a direct child of the plate: `buildReward` finds the plate again as
    // the parent of this label.
    Label& amount = ui::label(plate.object(), "reward", ui::right(-48, -8, 84, 30), "",
                              {.size = theme::kTitleSize, .bold = true, .color = theme::kGoldText});
    Look::of(block).enlist(Gui::kRewardColor, amount);
    return amount;
}

void buildDoubleCoinsButton(Object& block, Gui& gui) {
    Button& button =
        ui::button(block, "doubleCoins", ui::centre(0, 0, kHalfWidth, kRewardHeight),
                   {.face = theme::video(), .icon = "video", .text = Texts::GameOverGetFreeCoinsText},
                   ui::call(gui, &Gui::OnGetCoinButtonClick));
    gui.GetCoinButton = button;
    button.keepsWordsReadable = true;
    gui.freeCoinsText = ui::captionOf(button);
    gui.freeCoinsText->size = theme::kBodySize;
    // One line, smaller where the language needs it: beside the glyph two lines crowd the button.
    Object& words = gui.freeCoinsText->object();
    // With no vertical stretch, the height set on the next line is the label's whole height and no
    // longer depends on the button's.
    words.stretch.y = 0;
    words.size.y = kOneLine;
    words.add<PulsateGameObj>(1.08F, 0.16F);
    gui.claimedMark = ui::icon(button.object(), "check", ui::centre(8, 2, 28, 28)).object();

    Look& look = Look::of(block);
    look.enlist(Gui::kCoinButtonFace, button.image());
    // The two caption colours are only defined here, under keys that the GUI knows; this function
    // enlists no label for them.
    look.define(Gui::kLiveCaptionColor, Themed<Color>{kWhite, kWhite});
    // Muted, yet readable on the pale face of the button that cannot be used.
    look.define(Gui::kInertCaptionColor, Themed<Color>{theme::kNavy, theme::kMutedText.dark});
}

}  // namespace

// Builds a row for each way of scoring. The GUI gets the row besides its labels, so that it can
// treat a row as a whole.
void buildFigures(Object& card, Gui& gui) {
    Object& scores = row(card, "scorePanel", kFigureHeight);
    gui.scorePanel = scores;
    gui.scoreText = buildFigure(scores, {"score", Texts::GameOverScoreLabel, theme::kText}, kHalfWidth);
    gui.highScoreText =
        buildFigure(scores, {"highScore", Texts::GameOverHighScoreLabel, theme::kAccentText}, kHalfWidth);

    Object& times = row(card, "timePanel", kFigureHeight);
    gui.timePanel = times;
    gui.timeText =
        buildFigure(times, {"time", Texts::TimeString, theme::kText, Texts::SecsString}, kHalfWidth);
    gui.bestTimeText = buildFigure(
        times, {"bestTime", Texts::BestTimeString, theme::kAccentText, Texts::SecsString}, kHalfWidth);

    Object& tournament = row(card, "tournamentPanel", kFigureHeight);
    gui.tournamentPanel = tournament;
    // One figure takes the full 304. It is named "score" like the one in the first row, so a
    // search by name must start from the right row.
    gui.tscoreText = buildFigure(tournament, {"score", Texts::ScoreString, theme::kText}, kBlockWidth);
}

void buildPostStatus(Object& card, Gui& gui) {
    constexpr float kHeight = 76;
    Object& block = row(card, "post", kHeight);
    // The text gives up 56 of the width, 48 for the button and 8 for the gap: 248 + 8 + 48 = 304.
    gui.tInfoText = ui::label(block, "status", ui::centre(0, 0, kBlockWidth - 56, kHeight), "",
                              {.color = theme::kMutedText});
    // The spinner hangs under the text label and not in the row, where it would take a place of
    // its own in the Stack.
    gui.tloading = ui::spinner(gui.tInfoText->object(), "loading", ui::bottom(0, 10, 20, 20)).object();
    gui.resendButton = ui::button(block, "resend", ui::centre(0, 0, 48, 48), {.icon = "retry"},
                                  [results = Handle<Gui>(gui)] {
                                      // The mode is read at the press, not when the button is
                                      // built, so one button serves both kinds of post.
                                      if (currentMode() == GameMode::events) {
                                          results->EventSave();
                                      } else {
                                          results->TournamentSave();
                                      }
                                  });
}

void buildReward(Object& card, Gui& gui) {
    Object& reward = ui::group(card, "rewardBlock", ui::centre(0, 0, kBlockWidth, kRewardHeight));
    // The row sits in a plain group so that the caption below can be placed freely; as a child of
    // the row it would be stacked as a further block.
    Object& block = row(reward, "row", kRewardHeight);
    // The row has room for two blocks of 148, and three are built into it: one of the two bonus
    // plates fits beside the coin button at a time.
    gui.rewardText = buildBonus(block, "bonus");
    gui.bonusBg = gui.rewardText->object().parent();
    gui.eventRewardText = buildBonus(block, "eventBonus");
    gui.eventBonusBg = gui.eventRewardText->object().parent();
    // Stands over the amount of the plate at the left: that amount is centred 48 from the plate's
    // right edge, at 148 - 48 = 100, and is 84 wide as well.
    gui.bonusText = ui::label(reward, "bonusCaption", ui::left(kHalfWidth - 48, 15, 84, 16),
                              Texts::GameOverBonusLabel, kCaption);
    buildDoubleCoinsButton(block, gui);

    gui.happyHoursBonusText =
        ui::label(card, "happyHours", ui::centre(0, 0, kBlockWidth, 18), Texts::receivedHHCoinsString,
                  {.bold = true, .color = theme::kGoldText});
    playOnShow(gui.happyHoursBonusText->object(), animations::bump());
}

}  // namespace skyrend::results
