#pragma once

#include "competitions/competition_screen.h"

namespace skyrend {

class ScrollView;

/// The screen before an event run: the day's ladder of challenges with its count-down, and the board.
class EventPregame : public CompetitionScreen {
public:
    static constexpr std::size_t kChallengesTab = 0, kBoardTab = 1;
    static constexpr float kRowHeight = 52;

    static inline Handle<EventPregame> instance;

    EventPregame() : CompetitionScreen("events") {}

    std::array<Handle<Object>, 2> sectionGo;
    Handle<Label> eventHeader, eventEndsIn, progressText;
    Handle<ScrollView> eventContent;
    Template eventData;

    void OnClickEvent();
    void OnClickLeaderboard();
    void OnClickPlay();
    void OnClickPopupOk() { ClosePopupPanel(); }

private:
    void onCreate() override;
    void onShow() override;
    void onUpdate() override;
    void SetDetails(const BoardReply& reply) override;

    void openTab(std::size_t tab);
    void showCountDown() const;
    void buildLadder() const;
};

}  // namespace skyrend
