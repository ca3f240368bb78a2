/*
 * Fills in the names and ids the player goes by online, keeping what the save record already
 * holds, then has the save manager update. A sign-in replaces the names at once but fills a board
 * id only where it is still empty.
 */
#include "online/identities.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "flow/save_manager.h"

namespace skyrend {
namespace {

constexpr int kMatchNumberLimit = 100'000;
constexpr int kBoardNumberLimit = 99'999'999;

void ensureBoardIdentity(Random& random, std::string& id, std::string& name) {
    // Only the id decides: once it is set, by a draw or by a sign-in, the name is left as it
    // stands.
    if (!id.empty()) return;
    // A draw of 42 gives "ID00000042" for both.
    id = name = fmt::format("ID{:08}", random.integer(0, kBoardNumberLimit));
    SaveManager::Instance->UpdateState();
}

}  // namespace

void ensureMatchIdentity(Random& random) {
    SaveState& state = savedState();
    if (state.multiPlayerId == SaveState{}.multiPlayerId) {
        state.multiPlayerId = fmt::format("PLAYER{}", random.integer(0, kMatchNumberLimit));
    }
    if (state.multiSocialId.empty()) {
        state.multiSocialId = fmt::format("USERID{}", random.integer(0, kMatchNumberLimit));
    }
    SaveManager::Instance->UpdateState();
}

void ensureTournamentIdentity(Random& random) {
    ensureBoardIdentity(random, savedState().tPlayerID, savedState().tPlayerName);
}

void ensureEventIdentity(Random& random) {
    ensureBoardIdentity(random, savedState().ePlayerID, savedState().ePlayerName);
}

void takeSignedInIdentity(const std::string& name, const std::string& id) {
    SaveState& state = savedState();
    state.multiPlayerId = state.tPlayerName = state.ePlayerName = name;
    state.multiSocialId = id;
    for (std::string* boardId : {&state.tPlayerID, &state.ePlayerID}) {
        if (boardId->empty()) *boardId = id;
    }
    SaveManager::Instance->UpdateState();
}

}  // namespace skyrend
