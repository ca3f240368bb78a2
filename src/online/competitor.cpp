/*
 * Turns saved state and match records into Competitor values and writes these to the elements that
 * a view has. Elements whose handle is not set are passed over, which lets one view type serve
 * screens with different layouts.
 */
#include "online/competitor.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "online/multi_profile.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

void write(const Handle<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

/// A house pilot's name already starts with its "country", which need not be said twice.
std::string countryBeside(const Competitor& competitor) {
    // The space has to follow the country: with "NO", the name "NO Falcon" leaves the country out,
    // but "NORA" keeps it.
    const std::string& country = competitor.country;
    const bool named = !country.empty() && competitor.name.starts_with(country + " ");
    return named ? std::string{} : country;
}

}  // namespace

// The player's country comes from the match records, so it stays empty when there are none. The
// score, hits and deaths stay 0 here.
Competitor Competitor::player(const MatchRecords& records, int planeId) {
    return {.name = savedState().multiPlayerId,
            .country = records.empty() ? "" : records.front().playercountrycode,
            .planeId = planeId};
}

// The values follow the order of Competitor's fields, so the two must change together. The last
// entry of oppSecsScore is the score, as 40 is in 10, 25, 40; there must be at least one entry.
Competitor Competitor::opponent(const MatchRequestDetails& record) {
    return {record.opponentname,        record.opponentcountry, record.opponentplaneid,
            record.oppSecsScore.back(), record.missileshit,     record.totaldeaths};
}

void CompetitorView::showIdentity(const Competitor& competitor) const {
    write(name, competitor.name);
    write(country, countryBeside(competitor));
    if (plane) plane->show(competitor.planeId);
}

void CompetitorView::showFigures(const Competitor& competitor) const {
    write(score, figure(competitor.score));
    // The hits are written both as a bare number and as a captioned line, for whichever label the
    // view has.
    write(missilesHit, std::to_string(competitor.missilesHit));
    write(missilesHitLine, LocalizationManager::joined(LocalizationManager::missilesHitString,
                                                       LocalizationManager::Joint::colon,
                                                       std::to_string(competitor.missilesHit)));
    write(deaths, std::to_string(competitor.deaths));
}

void CompetitorView::showRank(int place) const {
    write(rank, std::to_string(place) + ".");
}

void CompetitorView::showPlayerPicture() const {
    if (picture) picture->setPhoto(MultiProfile::instance->playerPicSprite);
}

}  // namespace skyrend
