#pragma once

namespace skyrend {

/// Gives up the multiplayer match or duel in progress, with its bet, and goes back to the lobby.
/// The exit button, a loss of focus and a loss of the network all end here.
void abandonMatch();

}  // namespace skyrend
