#pragma once

#include "competitions/board_panel.h"
#include "competitions/reward_notice.h"
#include "scene/widgets/widgets.h"

namespace skyrend {

class XmasLeaderboardData;

Object& buildTournament(Engine& engine);
Object& buildEvents(Engine& engine);

/// The keeper of the Christmas board, on an object of its own. Fill its `board` and `boardGOver` with
/// `ui::christmasBoard`.
XmasLeaderboardData& buildChristmasBoardData(Engine& engine);

namespace ui {

/// A copy of the Christmas board, named "board", with the buttons "claim" and, given an action, "postAgain".
/// It brings its own backing, and needs at least 296 by 280 units.
BoardPanel& christmasBoard(Object& parent, Place place, Action claim, Action retry = nullptr);

/// Named "rewardPopup". Build it after whatever it has to cover.
RewardNotice& rewardNotice(Object& parent);

}  // namespace ui
}  // namespace skyrend
