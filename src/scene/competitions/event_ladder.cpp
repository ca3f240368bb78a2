/*
 * Builds the card that lists the day's challenges and hands its parts to the events screen. The
 * head with the title, the countdown and the progress is built at once. The rows are not: the
 * screen receives furnishRung as a function and applies it to each row object that it needs.
 */
#include "scene/competitions/event_ladder.h"

#include "competitions/event_challenge_data.h"
#include "competitions/event_pregame.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// Builds every mark that a rung may show, whatever its state; the row's data holds them to pick
// from.
void furnishRung(Object& row) {
    constexpr ui::Place kMark = ui::right(-24, 0, 24, 24);
    row.name = "challenge";
    auto& rung = row.add<EventChallengeData>();
    rung.challengeBG = ui::panel(row, "plate", ui::inset(0, 2, 0, 2), theme::well());
    // Stored, not applied: the plate starts with the plain face, and this one is for the current
    // challenge.
    rung.currentFace = theme::highlight();

    Object& plate = rung.challengeBG->object();
    rung.challengeNumber = ui::label(plate, "number", ui::left(22, 0, 28, 24), "", ui::kHeading);
    rung.kindImg = ui::icon(plate, "star", ui::left(54, 0, 22, 22));
    // The right inset of 44 keeps the words 8 units clear of the tick, which reaches 36 units in
    // from that end.
    rung.challengeText = ui::label(plate, "goal", ui::inset(74, 4, 44, 4), Texts::eventObjCompletedString,
                                   {.bold = true, .align = Align::left});

    const Face disc{.fill = rgb(0x12BF54), .radius = 12};
    rung.tick = ui::panel(plate, "tick", kMark, {disc, disc}).object();
    ui::icon(*rung.tick, "check", ui::fill(4));
    rung.arrow = ui::icon(plate, "play", ui::right(-24, 0, 18, 18), theme::kGoldText).object();
    rung.lock = ui::icon(plate, "lock", ui::centre(0, 0, 20, 20), theme::kMutedText).object();
}

}  // namespace

// Call it once gui.page is set, as the card hangs on the page.
Object& buildEventLadder(EventPregame& gui, ui::Place place) {
    Object& card = ui::panel(*gui.page, "ladder", place).object();
    Object& head = ui::group(card, "head", ui::top(0, -40, 312, 64));
    ui::picture(head, "picture", ui::left(30, 0, 60, 60), "art/mode-events");
    gui.eventHeader = ui::label(head, "eventHeader", ui::inset(68, 2, 56, 24), Texts::eHeaderTitleString,
                                {.bold = true, .align = Align::left});
    // It starts 42 units down, under the badge that ends at 35, and so can use the full width to
    // the right, while the title above has to stop 56 short.
    gui.eventEndsIn = ui::label(head, "countDown", ui::inset(68, 42, 0, 4), "",
                                {.size = 13, .align = Align::left, .color = theme::kMutedText});
    Object& badge =
        ui::panel(head, "badge", ui::right(-28, 11, 52, 28), theme::plate(theme::kEvents)).object();
    gui.progressText = ui::label(badge, "progress", ui::fill(2), "", ui::kStrong);

    gui.eventContent = ui::scrollView(card, "list", ui::inset(8, 76, 8, 10), Axis::vertical);
    gui.eventData = furnishRung;
    return card;
}

}  // namespace skyrend
