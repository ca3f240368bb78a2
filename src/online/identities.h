#pragma once

namespace skyrend {

class Random;

// Each makes up and stores a random name and id, unless the save record already has them.

/// `multiPlayerId` and `multiSocialId`.
void ensureMatchIdentity(Random& random);
/// `tPlayerID` and `tPlayerName`, which the Christmas board uses too.
void ensureTournamentIdentity(Random& random);
/// `ePlayerID` and `ePlayerName`.
void ensureEventIdentity(Random& random);

}  // namespace skyrend
