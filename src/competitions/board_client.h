#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "competitions/board_reply.h"
#include "engine/core/object.h"

namespace skyrend {

enum class Competition { tournament, events, christmas };

/// Loads one board from the service and claims its awards.
///
/// It sits on an object that is never hidden: once the service has paid an award it will not offer it
/// again, so the coins must arrive wherever the player has gone meanwhile. An award whose claim went
/// unanswered is offered until a claim is answered, and each award is paid once, by its id.
class BoardClient : public Component {
public:
    using ClaimListener = std::function<void(const Claim&)>;

    explicit BoardClient(Competition competition) : competition_(competition) {}

    /// Hears every step of a load, from `connecting` on.
    std::function<void(const BoardReply&)> whenChanged;

    const BoardReply& reply() const { return reply_; }

    /// Takes the place of a load that is still waiting.
    void load();
    void stopLoading() const { stopRoutine(loading_); }
    /// Claims the award of the last reply. Does nothing without one, or while a claim is under way.
    void claim(ClaimListener whenAnswered);
    /// Writes to the log who would claim which award.
    void logAward() const;

private:
    Routine LoadBoardCo();
    Routine ClaimRewardCo(BoardRow award, ClaimListener whenAnswered);

    void report(BoardReply reply);
    Claim pay(const BoardRow& award);
    /// The award that was claimed but whose answer never came, even before a restart.
    std::optional<BoardRow> unansweredAward() const;
    /// The player's id on this board, made on first use.
    const std::string& SetIds() const;

    Competition competition_;
    BoardReply reply_;
    RoutineId loading_{};
    bool claiming_ = false;
    std::set<std::string> paid_;  ///< by award id
};

}  // namespace skyrend
