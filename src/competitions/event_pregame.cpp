/*
 * Runs the screen with the challenge ladder, its count-down and the leaderboard tab. Showing the
 * screen settles the period first and then builds the ladder; each update checks the period again
 * and rebuilds only if the ladder was emptied. buildLadder also decides whether a run may start,
 * by setting canPlay on the ModeSelector, which OnClickPlay reads.
 */
#include "competitions/event_pregame.h"

#include <fmt/core.h>

#include "competitions/board_client.h"
#include "competitions/board_panel.h"
#include "competitions/event_calendar.h"
#include "competitions/event_challenge_data.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "flow/mode_selector.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "platform/log.h"
#include "run/objective.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Stage = EventChallengeData::Stage;
using Texts = LocalizationManager;

// Made afresh for each call, which loses nothing: the calendar holds only references, and its
// state lives in the save record.
EventCalendar calendar(Engine& engine) {
    return {savedState(), engine.services().clock, engine.random()};
}

Stage stageOf(std::size_t slot, std::size_t current) {
    // With no slot open, current is kEventCount, so every slot lies before it and counts as done.
    if (slot == current) return Stage::current;
    return slot < current ? Stage::done : Stage::ahead;
}

}  // namespace

void EventPregame::onCreate() {
    instance = this;
    CompetitionScreen::onCreate();
}

void EventPregame::onShow() {
    CompetitionScreen::onShow();
    calendar(engine()).keepTime();
    showCountDown();
    openTab(kChallengesTab);
    buildLadder();
}

void EventPregame::onUpdate() {
    // The count-down comes second, so that it shows the new period's time as soon as the old one
    // has run out.
    if (calendar(engine()).keepTime()) buildLadder();
    showCountDown();
}

void EventPregame::OnClickEvent() {
    client->stopLoading();
    if (selectedTab() != kChallengesTab) openTab(kChallengesTab);
}

void EventPregame::OnClickLeaderboard() {
    // A second press does nothing while a ranking is up, but loads again if the tab shows
    // something else, such as a notice.
    if (selectedTab() == kBoardTab && board->showsRanking()) return;
    openTab(kBoardTab);
    client->load();
}

void EventPregame::OnClickPlay() {
    playButtonSound();
    if (!ModeSelector::instance->canPlay) {
        showPopup(Texts::eventChallengeTitleString, Texts::eventChallengeInfoString, "art/calendar");
        return;
    }
    GameManager::instance->StartGame(true, true);
    setActive(false);
}

void EventPregame::SetDetails(const BoardReply& reply) {
    board->show(reply, Texts::awardScopeGlobal);
}

void EventPregame::openTab(std::size_t tab) {
    playButtonSound();
    selectTab(tab);
    for (std::size_t i = 0; i < sectionGo.size(); ++i) sectionGo[i]->setActive(i == tab);
}

void EventPregame::showCountDown() const {
    const int left = calendar(engine()).secondsLeft();
    const auto inUnit = [](const std::string& unit, int amount) {
        return fillIn(unit, {fmt::format("{:02}", amount)});
    };
    // The remainders split the seconds into units: 45296 gives 12 hours, 34 minutes and 56
    // seconds.
    const std::string timeLeft = Texts::phrase(
        Texts::phrase(inUnit(Texts::hourString, left / 3600 % 24), inUnit(Texts::minString, left / 60 % 60)),
        inUnit(Texts::secString, left % 60));
    // Chinese sets figures apart with blanks, as its other texts do; Japanese runs them on.
    const bool japanese = Texts::language == platform::Language::japanese;
    eventEndsIn->text = fmt::format("{}{}{}", Texts::resetsIn, japanese ? "" : " ", timeLeft);
}

void EventPregame::buildLadder() const {
    platform::log("CheckNumber : " + std::to_string(savedState().checkEventNumber));
    // The draw may change the save record, so it comes before UpdateState and before the rows are
    // read from the record.
    calendar(engine()).drawCurrentChallenge();
    SaveManager::Instance->UpdateState();
    platform::log("CheckNumber again : " + std::to_string(savedState().checkEventNumber));

    const std::size_t current = currentChallenge().value_or(SaveState::kEventCount);
    const bool allDone = current == SaveState::kEventCount;
    ModeSelector::instance->canPlay = !allDone;
    // The heading asks for the day's challenges until none is left, then tells that all are done.
    eventHeader->text = allDone ? Texts::eAllDoneTitleString : Texts::eHeaderTitleString;
    // The slot index equals the number of challenges done: with slot 3 open, three are done, and
    // with none open, all of them.
    progressText->text = fmt::format("{}/{}", current, SaveState::kEventCount);

    eventContent->clearRows();
    Handle<Object> currentRow;
    for (std::size_t slot = 0; slot < SaveState::kEventCount; ++slot) {
        Object& row = eventContent->addRow(eventData, kRowHeight);
        row.get<EventChallengeData>()->show(slot, stageOf(slot, current));
        // Ends on the current row, or on the last one when all are done. Slot 0 always passes, so
        // the handle is set before it is used below.
        if (slot <= current) currentRow = row;
    }
    eventContent->reveal(*currentRow);
}

}  // namespace skyrend
