// The results screen's posts to the online boards of tournaments and events.

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "menus/game_over_gui.h"
#include "online/back_end.h"
#include "online/identities.h"
#include "online/score_form.h"
#include "platform/log.h"
#include "run/in_game_gui.h"
#include "shop/shop_handler.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// An event win posts this fixed number, whatever the run's score.
constexpr int kPointsPerChallenge = 10;

}  // namespace

void GameOverGUI::TournamentSave() {
    startRoutine(TournamentSaveCo());
}

void GameOverGUI::EventSave() {
    startRoutine(EventSaveCo());
}

Routine GameOverGUI::TournamentSaveCo() {
    // Must come before the form is built, because the form takes the player's id and name from the
    // saved state.
    ensureTournamentIdentity(engine().random());
    const SaveState& state = savedState();
    const int score = GUIManager::instance->inGameGUI->tscore;
    // There is no co_await here, so this is an ordinary function: the score and the names are read
    // at once, and only the routine returned by postScore waits for the network.
    return postScore(
        "savegame_tournament.php",
        scoreForm(state.tPlayerID, state.tPlayerName, ShopHandler::instance->flownPlaneId(), score),
        "Submitting score Tournaments: ", Texts::scoreSubmittedTrackYourRankingOnMainMenu);
}

Routine GameOverGUI::EventSaveCo() {
    ensureEventIdentity(engine().random());
    const SaveState& state = savedState();
    platform::Form form = scoreForm(state.ePlayerID, state.ePlayerName, ShopHandler::instance->flownPlaneId(),
                                    kPointsPerChallenge);
    // The service counts a win's points once, however often they are sent.
    form.emplace_back("postid", eventPostId_);
    return postScore("savegame_events.php", std::move(form), "", Texts::eventPointsSubmittedTrackRank);
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
// References to the callers' temporary strings would dangle once it has been suspended, and
// `logPrefix` and `success` are needed after that.
Routine GameOverGUI::postScore(std::string script, platform::Form form, std::string logPrefix,
                               std::string success) {
    tInfoText->text = Texts::submittingScoreToTournament;
    tInfoText->setActive(true);
    tloading->setActive(true);
    // Hidden while the post is under way, so the button cannot start a second one meanwhile.
    resendButton->setActive(false);

    const WebRequest reply = backend::post(engine(), script, form);
    co_await replyTo(reply);

    platform::log(logPrefix + reply->text);
    // Nothing but an exact match counts as success. An error text, an empty reply or a longer one
    // shows the failure message and offers the resend button.
    const bool done = reply->text == backend::kDone;
    tInfoText->text = done ? success : Texts::errorSubmittingScore;
    tloading->setActive(false);
    resendButton->setActive(!done);
}

}  // namespace skyrend
