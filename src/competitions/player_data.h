#pragma once

#include "competitions/board_reply.h"
#include "engine/core/object.h"

namespace skyrend {

class Image;
class Label;
class PlaneIcon;

/// The cells of one board row.
class PlayerData : public Component {
public:
    Handle<Image> bgImg, medalImg;
    Handle<Label> rankText, idText, scoreText, countryText, prizeText;
    Handle<PlaneIcon> vehicleImg;
    Handle<Object> coinImg;

    virtual void SetData(const BoardRow& row) const;
    /// For the copy of the player's row that stays under the list.
    virtual void markAsOwn() const;

protected:
    /// The cells that all boards fill alike.
    void showStanding(const BoardRow& row) const;
};

/// A row of the Christmas board: it has its own planes, knows no countries, and shows every prize, even none.
class HalloweenPlayerData : public PlayerData {
public:
    void SetData(const BoardRow& row) const override;
    void markAsOwn() const override {}
};

}  // namespace skyrend
