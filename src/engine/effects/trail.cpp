#include "engine/effects/trail.h"

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kMarkSpacing = 0.2F;
constexpr float kJump = 3;  // farther than anything flies in a frame: the object was put somewhere else

/// A cut across the ribbon, on screen.
struct Section {
    Vec2 centre;
    Vec2 across;
    float halfWidth;
    Color color;
};

/// Joins two cuts with a band whose edges fade over a pixel, since triangles come without smoothing.
void join(Painter& painter, const Section& from, const Section& to) {
    const auto corner = [](const Section& cut, float side, bool rim) {
        const float offset = rim ? cut.halfWidth + 0.75F : std::max(cut.halfWidth - 0.75F, 0.0F);
        const float alpha = rim ? 0 : cut.color.a * std::min(cut.halfWidth, 1.0F);
        return Corner{cut.centre + cut.across * side * offset, cut.color.withAlpha(alpha)};
    };
    painter.quad(nullptr, {corner(from, -1, false), corner(from, 1, false), corner(to, 1, false),
                           corner(to, -1, false)});
    for (const float side : {-1.0F, 1.0F}) {
        painter.quad(nullptr, {corner(from, side, false), corner(from, side, true), corner(to, side, true),
                               corner(to, side, false)});
    }
}

}  // namespace

// The newest mark rides on the object until it is far enough from the one before.
void Trail::onLateUpdate() {
    const Mark here{object().worldPosition(), engine().time().now};
    if (!marks_.empty() && glm::distance(marks_.front().at, here.at) > kJump) clear();
    if (marks_.size() < 2 || glm::distance(marks_[0].at, marks_[1].at) >= kMarkSpacing) {
        marks_.push_front(here);
    } else {
        marks_.front() = here;
    }
    while (marks_.size() > 2 && here.time - marks_[marks_.size() - 2].time > lifetime) marks_.pop_back();
}

void Trail::draw(Painter& painter, DrawContext& context) {
    const Transform& toScreen = context.rootToScreen;
    std::optional<Section> previous;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const Vec2 along = marks_[i == 0 ? 0 : i - 1].at - marks_[std::min(i + 1, marks_.size() - 1)].at;
        if (along == Vec2{}) continue;
        const float age = std::min(static_cast<float>(engine().time().now - marks_[i].time) / lifetime, 1.0F);
        const Section section{toScreen.apply(marks_[i].at), glm::normalize(Vec2{along.y, -along.x}),
                              glm::mix(startWidth, endWidth, age) * toScreen.scale / 2,
                              context.faded(blend(startColor, endColor, age))};
        if (previous) {
            const Rect span{glm::min(previous->centre, section.centre),
                            glm::max(previous->centre, section.centre)};
            if (painter.reaches(span.grown(section.halfWidth + 1))) join(painter, *previous, section);
        }
        previous = section;
    }
}

}  // namespace skyrend
