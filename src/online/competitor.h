#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "online/match_record.h"

namespace skyrend {

class Image;
class Label;
class Object;
class PlaneIcon;
class PlusScoreText;

/// In every list of a match's competitors the player comes first, followed by the recorded games.
inline constexpr std::size_t kPlayerSlot = 0;
constexpr std::size_t slotOfOpponent(std::size_t opponent) {
    return kPlayerSlot + 1 + opponent;
}

/// What the match screens tell about the player or an opponent.
struct Competitor {
    static Competitor player(const MatchRecords& records, int planeId);
    static Competitor opponent(const MatchRequestDetails& record);

    std::string name;
    std::string country;
    int planeId = 0;
    int score = 0;
    int missilesHit = 0;
    int deaths = 0;
};

/// A competitor's row, tile or column on a match screen. Each has only some of these elements.
struct CompetitorView {
    Handle<Object> root;
    Handle<PlaneIcon> plane;
    Handle<Image> picture;
    Handle<Label> rank, name, country, score, missilesHit, missilesHitLine, deaths;
    Handle<PlusScoreText> change;

    void showIdentity(const Competitor& competitor) const;
    void showFigures(const Competitor& competitor) const;
    void showRank(int place) const;
    /// The player's picture at the games service, or else the neutral avatar.
    void showPlayerPicture() const;
};

using CompetitorViews = std::vector<CompetitorView>;

}  // namespace skyrend
