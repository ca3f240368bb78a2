#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "playfield/spawn_in_plane_radius.h"

namespace skyrend {

/// Keeps the lists of what is on the field, and points from the screen's edge at what is out of view.
class FollowIcons : public Component {
public:
    using Sprites = std::vector<Handle<Sprite>>;

    static inline Handle<FollowIcons> instance;
    static constexpr int kMissileIcons = 7;
    static constexpr float kIconSize = 34;

    Sprites SpawnedPoint;
    Sprites SpawnedMissile;
    Sprites SpawnedBonus;
    Sprites SpawnedBat;

    Sprites missileIcon;
    Handle<Sprite> pointIcon;
    Handle<Sprite> bonusIcon;

    void AssignLastMissile(const Object& item);
    void AssignLastPoint(const Object& item);
    void AssignLastBonus(const Object& item);
    void RemoveElement(SpawnInPlaneRadius::ObjectTypeSpawn kind, const Object& item);

    /// Where the icon would stand, in pixels, for a target at that point of a screen of that size.
    static Vec2 clampToScreen(Vec2 target, Vec2 screen);
    /// The corners of the path, in pixels, on which `clampToScreen` puts the icons of targets out of view.
    static std::vector<Vec2> edgeCorners(Vec2 screen);

private:
    /// An icon that is to be shown, with the point that it would stand at and that of its target.
    struct Aim {
        Sprite* icon;
        Vec2 wanted;
        Vec2 target;
    };

    void onCreate() override { instance = this; }
    void onLateUpdate() override;

    Sprites& threats();
    void follow(const Sprites& targets, std::size_t index, Sprite& icon);
    void FollowItem(const Sprite& target, Sprite& icon);
    /// Spreads the icons along the edge, clear of each other and of all that the shown screens draw.
    void placeAimed();
    std::vector<Rect> obstacles() const;

    std::vector<Aim> aimed_;
};

}  // namespace skyrend
