/*
 * Builds the leaderboard screen: a popup with the player's name, one row for each board and a
 * close button. `boardsOf` lists the boards with their ids from the configuration, `buildRow`
 * turns each into a `BoardView::Row`, and the view keeps these rows in the order of the list. The
 * best scores are left empty here. At the end the screen is handed to the top layer with the
 * action that closes it.
 */
#include "text/board_view.h"

#include "engine/engine.h"
#include "flow/top_layer.h"
#include "platform/config.h"
#include "scene/services/services.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// A row is 48 high, which leaves 8 between rows.
constexpr float kRowPitch = 56;

struct Board {
    const char* name;
    std::string id;
    std::string title;
    const char* glyph;
    Color color;
    // The pattern for the best result, with "{0}" for the number. The default shows the bare
    // number; only survival gives another text.
    std::string figure = "{0}";
};

std::vector<Board> boardsOf(const platform::Config& config) {
    return {
        {"career", config.googlePlayLeaderboardID, Texts::MainMenuCareerModeString, "flag", theme::kCareer},
        {"survival", config.googlePlayLeaderboardIDSurvival, Texts::MainMenuSurvivalModeString, "heart",
         theme::kSurvival, Texts::ShopShieldTimeTextString},
        {"timeAttack", config.googlePlayLeaderboardIDTimeAttack, Texts::MainMenuTimeAttackModeString,
         "stopwatch", theme::kTimeAttack},
        {"multiplayer", config.googlePlayLeaderboardIDMulti, Texts::multiplayerTitleString, "players",
         theme::kMultiplayer},
        {"duels", config.googlePlayLeaderboardIDDuels, Texts::duelsString, "duel", theme::kDuels},
        {"events", config.googlePlayLeaderboardIDEvents, Texts::eventString, "calendar", theme::kEvents},
    };
}

// `y` is the row's centre measured from the card's top, so it is negative. Across the 296, the
// badge spans 8 to 44, the title 54 to 190 and the best result 192 to 284; a wider title would run
// into the result.
BoardView::Row buildRow(Object& card, const Board& board, float y) {
    Image& plate = ui::panel(card, board.name, ui::top(0, y, 296, 48), theme::well());
    Object& row = plate.object();
    Object& badge = ui::panel(row, "badge", ui::left(26, 0, 36, 36), theme::plate(board.color)).object();
    ui::icon(badge, board.glyph, ui::centre(0, 0, 22, 22));
    ui::label(row, "title", ui::left(122, 0, 136, 36), board.title, {.bold = true, .align = Align::left});
    Label& best = ui::label(row, "best", ui::right(-58, 0, 92, 24), "",
                            {.size = theme::kHeadingSize, .bold = true, .align = Align::right});
    return {.board = board.id, .figure = board.figure, .plate = plate, .best = best};
}

}  // namespace

void buildBoardView(TopLayer& layer) {
    Object& screen = ui::screen(layer.object(), "Leaderboards");
    auto& view = screen.add<BoardView>();
    // The plain face is the one `buildRow` gives each plate, so a new row looks unchosen from the
    // start.
    Look::of(screen).define(BoardView::kRow, theme::well());
    Look::of(screen).define(BoardView::kChosenRow, theme::highlight());

    const ui::Popup popup = ui::popup(screen, "popup", {328, 544}, Texts::leaderboardString);
    // Switched on here for good, as the view gets no handle to the popup's root.
    popup.root.setActive(true);
    Object& card = popup.card.object();
    ui::picture(card, "trophy", ui::top(-116, -88, 64, 64), "art/trophy");
    view.playerName = ui::label(card, "player", ui::top(36, -78, 224, 24), "",
                                {.size = theme::kHeadingSize, .bold = true, .align = Align::left});
    // A name can be of any length, and the box is 224 wide.
    view.playerName->mayBeCut = true;
    ui::label(card, "note", ui::top(36, -102, 224, 20), Texts::boardsBestString,
              {.align = Align::left, .color = theme::kMutedText});

    float y = -156;
    // Six rows have their centres from -156 to -436, so the last ends at 460 of the card's 544.
    // The close button begins at 478; a seventh row would reach 516 and cover it.
    for (const Board& board : boardsOf(screen.engine().services().config)) {
        view.rows.push_back(buildRow(card, board, y));
        y -= kRowPitch;
    }

    const ui::Action close = ui::call(view, &BoardView::close);
    ui::button(card, "close", ui::bottom(0, 42, 176, 48),
               {.face = theme::primary(), .text = Texts::closeString}, close);
    // The layer gets the same action as the button, so both ways of closing go through
    // `BoardView::close`.
    layer.add(screen, close);
}

}  // namespace skyrend
