#include "competitions/player_data.h"

#include <array>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr std::array kMedals{rgb(0xFFC93C), rgb(0xC9D4E4), rgb(0xF0A56B)};

}  // namespace

void PlayerData::SetData(const BoardRow& row) const {
    showStanding(row);
    rankText->text = std::to_string(row.rank) + ".";
    vehicleImg->show(row.planeid);
    countryText->text = row.country;
    countryText->setActive(row.winnings == 0);
    coinImg->setActive(row.winnings != 0);
    prizeText->setActive(row.winnings != 0);
}

void PlayerData::markAsOwn() const {
    // A long name gives way to the tag, which tells the player that the row is theirs.
    const std::string name = idText->text;
    idText->setCuttingBefore(name, LocalizationManager::bracketed(LocalizationManager::youtext));
}

void PlayerData::showStanding(const BoardRow& row) const {
    idText->text = row.name;
    scoreText->text = std::to_string(row.finalscore);
    prizeText->text = std::to_string(row.winnings);

    // Disabled rather than hidden, because the place is written on it.
    const bool hasMedal = row.rank >= 1 && std::cmp_less_equal(row.rank, kMedals.size());
    medalImg->setEnabled(hasMedal);
    if (hasMedal) medalImg->face.fill = kMedals[row.rank - 1];
}

void HalloweenPlayerData::SetData(const BoardRow& row) const {
    showStanding(row);
    rankText->text = "#" + std::to_string(row.rank);
    vehicleImg->showChristmasPlane(row.planeid);
}

}  // namespace skyrend
