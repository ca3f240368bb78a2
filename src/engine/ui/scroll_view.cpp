#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kFriction = 3;            // a second
constexpr float kSpring = 14;             // a second
constexpr float kPullBeyondEnd = 0.4F;    // the share of a drag that the content follows there
constexpr float kFingerSmoothing = 0.4F;  // the weight of the newest frame in the speed of a fling
constexpr float kRestingSpeed = 4;

}  // namespace

// Rows hang from the top of the content, which grows downward.
Object& ScrollView::addRow(const Template& row, float height) {
    const float above = content->size.y;
    content->size.y += height;
    content->position.y = withinEnds(content->position.y - height / 2);
    return content->instantiate([&](Object& made) {
        made.anchor = {0, 0.5F};
        made.position = {0, -above - height / 2};
        made.size = {0, height};
        made.stretch = {1, 0};
        row(made);
    });
}

void ScrollView::clearRows() {
    content->destroyChildren();
    content->size.y = 0;
    content->position.y = withinEnds(0);
    velocity = {};
}

void ScrollView::reveal(const Object& row) {
    content->position[along()] = withinEnds(-row.localTransform().position[along()]);
    velocity = {};
}

void ScrollView::onBeginDrag(const PointerEvent& /*event*/) {
    dragging_ = true;
    velocity = {};
    if (whenDragBegins) whenDragBegins();
}

void ScrollView::onDrag(const PointerEvent& event) {
    float& position = content->position[along()];
    const float moved = event.movement[along()] * (position == withinEnds(position) ? 1 : kPullBeyondEnd);
    position += moved;
    draggedThisFrame_ += moved;
    if (whenDragged) whenDragged();
}

void ScrollView::onEndDrag(const PointerEvent& /*event*/) {
    dragging_ = false;
    if (whenDragEnds) whenDragEnds();
}

void ScrollView::onUpdate() {
    const float delta = engine().time().realDelta;
    const float dragged = std::exchange(draggedThisFrame_, 0);
    float& speed = velocity[along()];
    if (dragging_ && delta > 0) speed = glm::mix(speed, dragged / delta, kFingerSmoothing);
    if (dragging_ || !movesByItself) return;

    float& position = content->position[along()];
    position += speed * delta;
    const float end = withinEnds(position);
    speed *= std::exp(-(position == end ? kFriction : 2 * kSpring) * delta);
    if (std::abs(speed) < kRestingSpeed) speed = 0;
    position = std::abs(end - position) < 0.1F ? end : glm::mix(end, position, std::exp(-kSpring * delta));
}

// Content that is smaller than the view rests at its top or left.
float ScrollView::withinEnds(float position) const {
    const float slack = (content->rectSize() - object().rectSize())[along()] / 2;
    if (slack <= 0) return axis == Axis::horizontal ? slack : -slack;
    return std::clamp(position, -slack, slack);
}

}  // namespace skyrend
