/*
 * Finds places for the edge icons where they cover neither each other nor the interface.
 * `EdgeRing` treats its closed path as one line of distances, and converts points to distances and
 * back. For each icon in turn, `spread` tries the wanted distance and those at which the path
 * crosses the border of a blocked area, and takes the nearest that is free. The areas to avoid
 * come from `drawnArea`, which measures an object and cuts it by the clipping objects above it.
 */
#include "playfield/follow_icons_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace skyrend {
namespace {

/// Between icons, and between an icon and an obstacle, in interface units.
constexpr float kGap = 2;
/// What rounding leaves of a point on an area's border, which does not count as inside.
constexpr float kSlack = 1e-3F;
/// Fainter than this, an element no longer hides what lies beneath.
constexpr float kFaint = 0.05F;

bool isFree(Vec2 point, std::span<const Rect> blocked) {
    return std::ranges::none_of(blocked,
                                [point](const Rect& area) { return area.grown(-kSlack).contains(point); });
}

bool draws(const Drawable* drawable) {
    if (!drawable->isLive()) return false;
    if (const auto* image = dynamic_cast<const Image*>(drawable)) {
        const Face& face = image->face;
        const bool painted =
            !face.picture.empty() || face.fill.a > 0 || (face.outline > 0 && face.edge.a > 0);
        return painted && image->color.a > 0;
    }
    if (const auto* label = dynamic_cast<const Label*>(drawable)) {
        return label->text.find_first_not_of(" \n") != std::string::npos;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(drawable)) return !sprite->picture.empty();
    // Kinds not told apart above count as drawing, so the icons keep clear of them.
    return true;
}

// Pictures that turn, as the edge icons and rays of light do, are drawn to turn within their rectangles, so
// only the place of an element follows the turns above it.
Rect placed(const Object& object, const Rect& area) {
    const Transform place = object.worldTransform();
    return {place.position + area.min * place.scale, place.position + area.max * place.scale};
}

// A sprite has a size of its own, as the edge icons do; a label covers only what its words take.
Rect areaOf(const Object& object) {
    auto* label = object.get<Label>();
    if (label && !object.get<Image>()) return placed(object, label->textArea());
    Vec2 size = object.rectSize();
    if (const auto* sprite = object.get<Sprite>()) size = glm::max(size, sprite->size);
    return placed(object, Rect::around({}, size));
}

}  // namespace

EdgeRing::EdgeRing(std::vector<Vec2> corners) : corners_(std::move(corners)) {
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        // A square with sides of 10 gets the starts 0, 10, 20 and 30 and a length of 40, the last
        // side leading back to the first corner.
        starts_.push_back(length_);
        length_ += glm::distance(corners_[i], corners_[(i + 1) % corners_.size()]);
    }
}

Vec2 EdgeRing::at(float along) const {
    if (corners_.empty()) return {};
    along = std::fmod(along, length_);
    // `fmod` keeps the sign: on a ring of length 40, -5 stays -5 and becomes 35 here.
    if (along < 0) along += length_;
    // Picks the last corner that does not lie beyond `along`. With starts 0, 10, 20 and 30, a
    // distance of 25 finds the fourth start and so gives side 2.
    const std::size_t side = std::ranges::upper_bound(starts_, along) - starts_.begin() - 1;
    const Vec2 from = corners_[side];
    const Vec2 to = corners_[(side + 1) % corners_.size()];
    const float span = glm::distance(from, to);
    return span > 0 ? glm::mix(from, to, (along - starts_[side]) / span) : from;
}

float EdgeRing::along(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    float found = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Vec2 from = corners_[i];
        const Vec2 step = corners_[(i + 1) % corners_.size()] - from;
        const float span = glm::length(step);
        // The share of the side at which the point's projection falls, held to the side's ends.
        // For a side from (0, 0) to (10, 0) and the point (4, 3) it is 40 / 100 = 0.4, which lies
        // 4 along.
        const float share =
            span > 0 ? std::clamp(glm::dot(point - from, step) / (span * span), 0.0F, 1.0F) : 0;
        const float distance = glm::distance(point, from + share * step);
        if (distance < nearest) {
            nearest = distance;
            found = starts_[i] + share * span;
        }
    }
    return found;
}

// Each side is cut to the area as a line through it would be, one axis at a time.
void EdgeRing::crossings(const Rect& area, std::vector<float>& out) const {
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Vec2 from = corners_[i];
        const Vec2 step = corners_[(i + 1) % corners_.size()] - from;
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 2; ++axis) {
            if (step[axis] == 0) {
                // `enter` is at least 0, so -1 makes the test below reject a parallel side that
                // runs outside the area.
                if (from[axis] < area.min[axis] || from[axis] > area.max[axis]) leave = -1;
                continue;
            }
            const float first = (area.min[axis] - from[axis]) / step[axis];
            const float second = (area.max[axis] - from[axis]) / step[axis];
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        }
        // A side from (0, 0) to (10, 0) meets an area reaching from x 3 to 6 at the shares 0.3 and
        // 0.6, which gives the distances 3 and 6.
        if (enter > leave) continue;
        const float span = glm::length(step);
        out.push_back(starts_[i] + enter * span);
        out.push_back(starts_[i] + leave * span);
    }
}

std::vector<Vec2> EdgeRing::spread(std::span<const Vec2> wanted, std::span<const Rect> obstacles,
                                   float side) const {
    std::vector<Rect> blocked;
    // Growing the obstacles by half an icon and the gap lets an icon be tested as a mere point; a
    // side of 34 adds 19 all round.
    for (const Rect& obstacle : obstacles) blocked.push_back(obstacle.grown(side / 2 + kGap));

    std::vector<Vec2> places;
    std::vector<float> candidates;
    for (const Vec2 point : wanted) {
        const float goal = along(point);
        candidates.assign(1, goal);
        for (const Rect& area : blocked) crossings(area, candidates);

        std::optional<float> best;
        float bestDistance = std::numeric_limits<float>::max();
        for (const float candidate : candidates) {
            // The shorter way round counts: on a ring of length 40, the distances 2 and 38 are 36
            // apart one way but 4 the other.
            const float apart = std::fmod(std::abs(candidate - goal), length_);
            const float distance = std::min(apart, length_ - apart);
            if (distance < bestDistance && isFree(at(candidate), blocked)) {
                best = candidate;
                bestDistance = distance;
            }
        }
        const Vec2 place = best ? at(*best) : point;
        places.push_back(place);
        // The area reaches a full side and the gap from the centre each way, half a side for this
        // icon and half for a later one.
        blocked.push_back(Rect::around(place, Vec2{2 * (side + kGap)}));
    }
    return places;
}

std::optional<Rect> drawnArea(const Object& object) {
    if (!object.isShown() || std::ranges::none_of(object.drawables(), draws)) return std::nullopt;
    Rect area = areaOf(object);
    float opacity = 1;
    for (const Object* above = &object; above; above = above->parent()) {
        opacity *= above->opacity;
        // Opacities multiply up the tree, so two levels of 0.2 make 0.04 and already count as
        // hidden.
        if (above->scale <= 0 || opacity < kFaint) return std::nullopt;
        // Clipping binds only what lies below an object, so its own flag does not cut its own
        // drawing.
        if (above != &object && above->clipsChildren) {
            const Rect clip = placed(*above, Rect::around({}, above->rectSize()));
            area = {glm::max(area.min, clip.min), glm::min(area.max, clip.max)};
        }
    }
    // An area lying wholly outside a clip comes out of the cut with its borders swapped or
    // touching.
    if (area.max.x <= area.min.x || area.max.y <= area.min.y) return std::nullopt;
    return area;
}

}  // namespace skyrend
