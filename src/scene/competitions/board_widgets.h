#pragma once

#include "competitions/board_client.h"
#include "competitions/board_panel.h"
#include "scene/widgets/widgets.h"

namespace skyrend::ui {

/// A board on a card of its own, named "board". Given an action, it has the button "postAgain".
BoardPanel& boardPanel(Object& parent, Place place, Competition competition, Action claim,
                       Action retry = nullptr);

/// The list of a board: its time left, the headings, the rows and the player's own row.
void ranking(BoardPanel& board, Competition competition);

}  // namespace skyrend::ui
