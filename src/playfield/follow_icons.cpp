/*
 * Pairs the icons with the lists of spawned sprites by index in each late update, and hides those
 * whose target is missing or in view. The others are gathered in `aimed_` and placed together,
 * because each must make way for those before it. Clamping to the edge is done in pixels,
 * spreading in interface units. `clampToScreen` and `edgeCorners` must describe the same edge, so
 * both read the same table and margins.
 */
#include "playfield/follow_icons.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "playfield/follow_icons_layout.h"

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
// A screen is matched by its exact size in pixels, and a size not listed here gets a plain
// rectangle inset by `kMargin`.
constexpr std::array<NotchedScreen, 3> kNotchedScreens{{
    {{1125, 2436}, 55, 250, 875, 500, 140},
    {{828, 1792}, 40, 185, 645, 370, 105},
    {{1242, 2688}, 60, 275, 965, 550, 150},
}};

// An inactive element ends the descent for its whole subtree, while one that merely draws nothing
// still has its children visited.
void gatherDrawn(const Object& element, std::vector<Rect>& found) {
    if (!element.isActive() || element.isDestroyed()) return;
    if (const std::optional<Rect> area = drawnArea(element)) found.push_back(*area);
    for (const auto& child : element.children()) gatherDrawn(*child, found);
}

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
    // This has to find the same sprite that was listed when the item was assigned, since the
    // erasing compares handles.
    const Handle<Sprite> sprite = item.getInChildren<Sprite>();
    // Erasing moves the later threats down by one, so the first one that had no icon moves into
    // reach of the last.
    if (kind == missiles) std::erase(threats(), sprite);
    if (kind == points) std::erase(SpawnedPoint, sprite);
    if (kind == bonus) std::erase(SpawnedBonus, sprite);
}

// Adding, removing and following all choose the list here, so an item is found again only while
// the variant stays the same.
FollowIcons::Sprites& FollowIcons::threats() {
    return isChristmas() ? SpawnedBat : SpawnedMissile;
}

void FollowIcons::onLateUpdate() {
    // The icons lie over the display, and would shine through the panels with which it stops the run.
    object().opacity = engine().time().scale > 0 ? 1 : 0;
    aimed_.clear();
    for (std::size_t i = 0; i < missileIcon.size(); ++i) follow(threats(), i, *missileIcon[i]);
    follow(SpawnedPoint, 0, *pointIcon);
    follow(SpawnedBonus, 0, *bonusIcon);
    if (!aimed_.empty()) placeAimed();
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
    // The clamped point tells where the icon would like to stand, the unclamped one where it has
    // to point.
    aimed_.push_back({&icon, engine().screenToInterface(place), engine().screenToInterface(goal)});
}

// The icons that come first keep their places best: the oldest missiles, then the coin, then the pick-up.
void FollowIcons::placeAimed() {
    std::vector<Vec2> corners = edgeCorners(engine().screenSize());
    for (Vec2& corner : corners) corner = engine().screenToInterface(corner);
    std::vector<Vec2> wanted;
    for (const Aim& aim : aimed_) wanted.push_back(aim.wanted);

    // One spacing serves all icons, so it is taken from the widest of those shown.
    const float side =
        std::ranges::max(aimed_, {}, [](const Aim& aim) { return aim.icon->size.x; }).icon->size.x;
    const std::vector<Vec2> places = EdgeRing{std::move(corners)}.spread(wanted, obstacles(), side);
    for (std::size_t i = 0; i < aimed_.size(); ++i) {
        Object& holder = aimed_[i].icon->object();
        holder.position = places[i];
        // The angle is taken from the final place, as spreading may have moved the icon away from
        // its wanted point.
        holder.rotation = angleOf(aimed_[i].target - places[i]);
    }
}

std::vector<Rect> FollowIcons::obstacles() const {
    std::vector<Rect> found;
    for (const auto& screen : engine().interface().children()) {
        // The icons' own object is left out, or they would be obstacles to themselves.
        if (screen.get() != &object()) gatherDrawn(*screen, found);
    }
    return found;
}

std::vector<Vec2> FollowIcons::edgeCorners(Vec2 screen) {
    const auto* notched = std::ranges::find(kNotchedScreens, screen, &NotchedScreen::size);
    if (notched == kNotchedScreens.end()) {
        const Vec2 low{kMargin};
        const Vec2 high = screen - kMargin;
        return {low, {high.x, low.y}, high, {low.x, high.y}};
    }
    const Vec2 low{notched->margin};
    const Vec2 high = screen - notched->margin;
    const float belowNotch = screen.y - notched->notchMargin;
    // Counter-clockwise from the bottom left, with y growing upwards; the four middle points lead
    // the path down, under the notch and up again.
    return {low,
            {high.x, low.y},
            high,
            {notched->notchRight, high.y},
            {notched->notchRight, belowNotch},
            {notched->notchLeft, belowNotch},
            {notched->notchLeft, high.y},
            {low.x, high.y}};
}

Vec2 FollowIcons::clampToScreen(Vec2 target, Vec2 screen) {
    const auto* notched = std::ranges::find(kNotchedScreens, screen, &NotchedScreen::size);
    if (notched == kNotchedScreens.end()) return glm::clamp(target, Vec2{kMargin}, screen - kMargin);

    Vec2 place = glm::clamp(target, Vec2{notched->margin}, screen - notched->margin);
    // On the 1125 by 2436 screen a target at (600, 3000) is first clamped to (600, 2381) and then
    // lowered to 2296, below the notch. A place that is already lower keeps its height.
    if (place.x > notched->notchLeft && place.x < notched->notchRight && place.y > notched->notchAbove) {
        place.y = std::min(place.y, screen.y - notched->notchMargin);
    }
    return place;
}

}  // namespace skyrend
