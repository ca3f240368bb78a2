/*
 * Readies the lobby's tiles for a search and then reveals the opponents one by one. beginSearch()
 * drops the previous records and blanks the tiles before it returns the form to post.
 * DisplayAllPlanesImages() needs a record for each opponent by then, since at() throws on a short
 * list, and it finishes one tile before it starts the next.
 */
#include "online/multi_pregame.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "online/multi_game_manager.h"
#include "shop/plane_icon.h"
#include "shop/shop_handler.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

// An opponent's plane drops into its tile: it comes large and shrinks in steps.
constexpr int kLandingSize = 40;
constexpr int kRestingSize = 30;
constexpr int kSizeStep = 2;
constexpr float kStepSeconds = 0.01F;

}  // namespace

platform::Form MultiPregame::beginSearch() {
    matchRequestDetailsArray.clear();
    for (const CompetitorView& tile : competitors) {
        tile.showIdentity({});
        tile.plane->showSilhouette();
        tile.plane->object().scale = 1;
    }
    showPlayer();
    return requestForm();
}

void MultiPregame::showPlayer() const {
    const int planeId = ShopHandler::instance->flownPlaneId();
    competitors.at(kPlayerSlot).showIdentity(Competitor::player(matchRequestDetailsArray, planeId));
}

Routine MultiPregame::DisplayAllPlanesImages() {
    showPlayer();
    matchStartsInText->text = LocalizationManager::addingPlayerToRoomString;
    for (std::size_t opponent = 0; opponent < kOpponents; ++opponent) {
        const MatchRequestDetails& record = matchRequestDetailsArray.at(opponent);
        const CompetitorView& tile = competitors.at(slotOfOpponent(opponent));
        tile.showIdentity(Competitor::opponent(record));
        // An opponent whose plane is not in the shop still gets its identity shown, but there is
        // no landing and no wait.
        if (!ShopHandler::instance->itemWithId(record.opponentplaneid)) continue;

        for (int size = kLandingSize; size >= kRestingSize; size -= kSizeStep) {
            // Sizes 40, 38 and so on to 30 give scales from about 1.33 to exactly 1. That makes
            // six sizes and five waits, as nothing follows the last one.
            tile.plane->object().scale = static_cast<float>(size) / kRestingSize;
            if (size > kRestingSize) co_await seconds(kStepSeconds);
        }
    }
}

MatchScorer& MultiPregame::scorer() const {
    return *MultiGameManager::instance;
}

}  // namespace skyrend
