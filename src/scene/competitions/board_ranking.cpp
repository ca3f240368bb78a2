// A board's list. The headings and the cells of the rows share their columns.

#include "competitions/player_data.h"
#include "scene/competitions/board_widgets.h"
#include "scene/widgets/plane_icon_widget.h"
#include "text/localization_manager.h"

namespace skyrend::ui {
namespace {

using Texts = LocalizationManager;

constexpr float kMargin = 8;
constexpr float kHeadHeight = 64;
// Room under the list for the player's own row, with a margin above it and another beneath.
constexpr float kOwnRowRoom = BoardPanel::kRowHeight + 2 * kMargin;

// The name takes what the fixed columns leave. It is 204 units narrower than the row and sits 24
// left of the middle, so it runs from 78 at the left, past the plane that ends at 72, to 126 from
// the right, where the score starts at 124. Change one column and these numbers have to follow.
constexpr Place kNameColumn{{0, 0}, {-24, 0}, {-204, 20}, {1, 0}};
constexpr Place kScoreColumn = right(-98, 0, 52, 24);
constexpr Place kPrizeColumn = right(-35, 0, 62, 24);

void addPrize(PlayerData& cells, Object& row) {
    // The prize and the country lie in the same cell, the country over its full width. A row is
    // meant to show one or the other, and both are built so that the row's data can fill either.
    Object& cell = group(row, "prizeCell", kPrizeColumn);
    cells.coinImg = picture(cell, "coin", left(12, 0, 16, 16), "art/coin").object();
    cells.prizeText = outsideText(cell, "prize", inset(23, 0, 0, 0),
                                  {.bold = true, .align = Align::left, .color = theme::kGoldText});
    cells.countryText = outsideText(cell, "country", fill(), {.color = theme::kMutedText});
}

PlayerData& addCells(Object& row, Competition competition, const Themed<Face>& face) {
    // The Christmas board needs the derived row data. Callers get the base type in both cases and
    // fill the same fields.
    PlayerData& cells =
        competition == Competition::christmas ? row.add<HalloweenPlayerData>() : row.add<PlayerData>();
    cells.bgImg = panel(row, "plate", inset(0, 2, 0, 2), face);
    // The cells hang on the plate, not on the row, so they are placed within it and are drawn over
    // its face.
    Object& plate = cells.bgImg->object();

    const Face medal{.ink = theme::kNavy, .radius = 14};
    // A radius of 14 on a square of 28 makes the medal a disc. Its label is wider than the disc,
    // at 40, to leave room for long ranks.
    cells.medalImg = group(plate, "medal", left(22, 0, 28, 28)).add<Image>(medal);
    cells.rankText = outsideText(cells.medalImg->object(), "rank", centre(0, 0, 40, 20), kStrong);
    cells.vehicleImg = planeIcon(plate, "plane", left(57, 0, 30, 30));
    cells.idText = outsideText(plate, "name", kNameColumn, {.align = Align::left});
    cells.scoreText = outsideText(plate, "score", kScoreColumn, {.bold = true, .align = Align::right});
    addPrize(cells, plate);
    return cells;
}

void addHeadings(Object& ranking, Competition competition) {
    // The line is as wide as the list, 8 units in from either side, so that a column place means
    // the same spot in the headings as in a row. It spans 38 to 64 below the top, and the list
    // starts at 64.
    Object& line = group(ranking, "headings", {{0, 0.5F}, {0, -51}, {-2 * kMargin, 26}, {1, 0}});
    const auto heading = [&line](Place place, const std::string& words, Align align) {
        label(line, "heading", place, words,
              {.size = 10, .bold = true, .align = align, .color = theme::kMutedText});
    };
    heading(left(24, 0, 48, 16), Texts::rank, Align::centre);
    heading(kNameColumn, Texts::playerid, Align::left);
    heading(kScoreColumn, Texts::ScoreString, Align::right);
    // Where there is no prize, the column gives the player's country. It is a heading of its own, since the
    // country board's tab may name the board where the column names a row's country. Its two words share a
    // line where the column is wide enough, and only otherwise break where the text table breaks them.
    const bool hasCountries = competition != Competition::christmas;
    heading(kPrizeColumn, hasCountries ? Texts::onOneLine(Texts::prizeCountryString) : Texts::prize,
            Align::centre);
}

void addTimeLeft(BoardPanel& board, Object& ranking) {
    Object& pill = panel(ranking, "timeLeft", top(0, -22, 208, 26), theme::well()).object();
    icon(pill, "clock", left(16, 0, 16, 16), theme::kAccentText);
    label(pill, "caption", inset(30, 2, 84, 2), Texts::resetsIn,
          {.align = Align::left, .color = theme::kMutedText});
    // The figure starts 84 units from the pill's right end, exactly where the caption's inset
    // stops, so the two never overlap.
    board.resetText =
        outsideText(pill, "resets", right(-48, 0, 72, 20), {.bold = true, .align = Align::right});
}

void addNotice(BoardPanel& board, Object& ranking) {
    // Covers 7 to 63 units below the top, which is the pill with the time left and the headings
    // together.
    const Place overHead{{0, 0.5F}, {0, -kHeadHeight / 2 - 3}, {-2 * kMargin, kHeadHeight - 8}, {1, 0}};
    Object& notice = panel(ranking, "notice", overHead, theme::well()).object();
    icon(notice, "warning", left(22, 0, 22, 22), theme::kBadText);
    board.noticeText =
        label(notice, "message", inset(44, 2, 8, 2), "", {.size = theme::kSmallSize, .align = Align::left});
    board.noticeGo = notice;
}

// Only the Christmas board tints its odd rows, and only their fill. Elsewhere the face is the
// plain well, the same as that of the even rows.
Themed<Face> oddRowFace(Competition competition) {
    Themed<Face> face = theme::well();
    if (competition != Competition::christmas) return face;
    face.light.fill = rgb(0xFCEDEE);
    face.dark.fill = rgb(0x182340);
    return face;
}

}  // namespace

void ranking(BoardPanel& board, Competition competition) {
    Object& ranking = group(board.object(), "ranking");
    ranking.setActive(false);
    board.rankingGo = ranking;
    addTimeLeft(board, ranking);
    addHeadings(ranking, competition);
    // Has to follow the time left and the headings, since it must be drawn over them.
    addNotice(board, ranking);

    board.scrollRect =
        scrollView(ranking, "list", inset(kMargin, kHeadHeight, kMargin, kOwnRowRoom), Axis::vertical);
    board.rowBGColor = {theme::well(), oddRowFace(competition), theme::highlight()};
    // The board keeps this function and calls it for rows after ranking has returned, so the
    // competition is captured by value.
    board.playerData = [competition](Object& row) {
        row.name = "row";
        addCells(row, competition, theme::well());
    };

    // The centre lies half the room above the bottom edge, which leaves one margin of 8 on each
    // side of the row.
    const Place underList{{0, -0.5F}, {0, kOwnRowRoom / 2}, {-2 * kMargin, BoardPanel::kRowHeight}, {1, 0}};
    board.playerThis = addCells(group(ranking, "ownRow", underList), competition, theme::highlight());
}

}  // namespace skyrend::ui
