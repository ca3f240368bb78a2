#include "playfield/follow_icons.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/plane.h"

namespace skyrend {
namespace {

/// A screen with a notch at its top, measured in pixels.
struct NotchedScreen {
    Vec2 size;
    float margin;
    float notchLeft;
    float notchRight;
    float notchAbove;
    float notchMargin;
};

constexpr float kMargin = 35;
constexpr std::array<NotchedScreen, 3> kNotchedScreens{{
    {{1125, 2436}, 55, 250, 875, 500, 140},
    {{828, 1792}, 40, 185, 645, 370, 105},
    {{1242, 2688}, 60, 275, 965, 550, 150},
}};

}  // namespace

void FollowIcons::AssignLastMissile(const Object& item) {
    threats().emplace_back(item.getInChildren<Sprite>());
}

void FollowIcons::AssignLastPoint(const Object& item) {
    SpawnedPoint.emplace_back(item.getInChildren<Sprite>());
}

void FollowIcons::AssignLastBonus(const Object& item) {
    SpawnedBonus.emplace_back(item.getInChildren<Sprite>());
}

void FollowIcons::RemoveElement(SpawnInPlaneRadius::ObjectTypeSpawn kind, const Object& item) {
    using enum SpawnInPlaneRadius::ObjectTypeSpawn;
    const Handle<Sprite> sprite = item.getInChildren<Sprite>();
    if (kind == missiles) std::erase(threats(), sprite);
    if (kind == points) std::erase(SpawnedPoint, sprite);
    if (kind == bonus) std::erase(SpawnedBonus, sprite);
}

FollowIcons::Sprites& FollowIcons::threats() {
    return isChristmas() ? SpawnedBat : SpawnedMissile;
}

void FollowIcons::onLateUpdate() {
    // The icons lie over the display, and would shine through the panels with which it stops the run.
    object().opacity = engine().time().scale > 0 ? 1 : 0;
    for (std::size_t i = 0; i < missileIcon.size(); ++i) follow(threats(), i, *missileIcon[i]);
    follow(SpawnedPoint, 0, *pointIcon);
    follow(SpawnedBonus, 0, *bonusIcon);
}

void FollowIcons::follow(const Sprites& targets, std::size_t index, Sprite& icon) {
    if (isPlaying() && index < targets.size() && targets[index]) {
        FollowItem(*targets[index], icon);
    } else {
        icon.setEnabled(false);
    }
}

void FollowIcons::FollowItem(const Sprite& target, Sprite& icon) {
    if (!Plane::instance) return;
    icon.setEnabled(!target.isInView());
    if (!icon.isEnabled()) return;

    const Vec2 goal = engine().camera().worldToScreen(target.object().worldPosition());
    const Vec2 place = clampToScreen(goal, engine().screenSize());
    Object& holder = icon.object();
    holder.position = engine().screenToInterface(place);
    holder.rotation = angleOf(goal - place);
}

Vec2 FollowIcons::clampToScreen(Vec2 target, Vec2 screen) {
    const auto* notched = std::ranges::find(kNotchedScreens, screen, &NotchedScreen::size);
    if (notched == kNotchedScreens.end()) return glm::clamp(target, Vec2{kMargin}, screen - kMargin);

    Vec2 place = glm::clamp(target, Vec2{notched->margin}, screen - notched->margin);
    if (place.x > notched->notchLeft && place.x < notched->notchRight && place.y > notched->notchAbove) {
        place.y = std::min(place.y, screen.y - notched->notchMargin);
    }
    return place;
}

}  // namespace skyrend
