/*
 * Declares the tournament screen, whose two tabs list different rows of the same reply. Both tab
 * buttons go through pressTab, which decides whether openTab runs.
 */
#pragma once

#include "competitions/competition_screen.h"

namespace skyrend {

/// The screen before a tournament run: this week's global and country boards.
class TournamentPregame : public CompetitionScreen {
public:
    // These index kTypes in the source file, so the order there must match.
    static constexpr std::size_t kGlobalTab = 0, kCountryTab = 1;

    static inline Handle<TournamentPregame> instance;

    TournamentPregame() : CompetitionScreen("tournament") {}

    void OnClickGlobal() { pressTab(kGlobalTab); }
    void OnClickCountry() { pressTab(kCountryTab); }
    void OnClickPlay();
    void OnClickPopupOkay() { ClosePopupPanel(); }

private:
    void onCreate() override;
    void onShow() override;
    void SetDetails(const BoardReply& reply) override;

    void pressTab(std::size_t tab);
    void openTab(std::size_t tab);
};

}  // namespace skyrend
