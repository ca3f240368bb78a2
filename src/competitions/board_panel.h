#pragma once

#include <array>
#include <string>

#include "competitions/board_reply.h"
#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class PlayerData;
class ScrollView;

/// A board on screen. It shows one thing at a time: a message, the award to claim, or the ranking.
class BoardPanel : public Component {
public:
    static constexpr float kRowHeight = 44;
    /// Places in `rowBGColor`.
    static constexpr std::size_t kEvenRow = 0, kOddRow = 1, kOwnRow = 2;

    Handle<Object> infoGo, loading, retryBtn;
    Handle<Image> infoImg;
    Handle<Label> infoText, countText;

    Handle<Object> rewardGo, claimGo;
    Handle<Image> rankImg;
    Handle<Label> placeText, rewardInfoText, rewardCoinsText;

    Handle<Object> rankingGo, noticeGo;
    Handle<Label> resetText, noticeText;
    Handle<ScrollView> scrollRect;
    Handle<PlayerData> playerThis;
    Template playerData;
    std::array<Themed<Face>, 3> rowBGColor{};

    // The boards word these two states differently.
    std::string connectingMessage, offlineMessage;

    /// `scope` is the ranking that an award was won in, worded for the award's sentence.
    void show(const BoardReply& reply, const std::string& scope) const;
    /// With no rows, says that there are no scores.
    void showRanking(const BoardRows& rows) const;
    /// A message beside the turning ring.
    void showBusy(const std::string& message) const;
    /// A message under a big figure.
    void showCountDown(int count, const std::string& message) const;
    /// A message over the retry button, if the panel was built with one.
    void showRetry(const std::string& message) const;
    /// A message over the head of the ranking, whose rows stay.
    void showNotice(const std::string& message) const;

    bool showsRanking() const { return rankingGo->isActive(); }
    /// What a state other than an award or a ranking says to the player.
    const std::string& messageFor(BoardReply::State state) const;

private:
    void showOnly(const Object& part) const;
    void showMessage(const std::string& message, const std::string& picture) const;
    void showAward(const BoardRow& award, const std::string& scope) const;
    void showOwnRow(const BoardRows& rows) const;
};

}  // namespace skyrend
