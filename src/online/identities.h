#pragma once

#include <string>

namespace skyrend {

class Random;

// Each makes up and stores a random name and id, unless the save record already has them.

/// `multiPlayerId` and `multiSocialId`.
void ensureMatchIdentity(Random& random);
/// `tPlayerID` and `tPlayerName`, which the Christmas board uses too.
void ensureTournamentIdentity(Random& random);
/// `ePlayerID` and `ePlayerName`.
void ensureEventIdentity(Random& random);

/// After a sign-in to the games service: its name is sent from now on, and its id by every board that has
/// not yet known the player by another, since scores and awards stay with the id they were posted under.
void takeSignedInIdentity(const std::string& name, const std::string& id);

}  // namespace skyrend
