/*
 * Keeps a record of each finger that is down and turns its press, moves and lift into calls on
 * targets found in the interface tree. The pressed target and the one that would take a drag are
 * chosen once, at the press. A finger may end in a click until it moves past the threshold with a
 * live drag taker; from then on it drags and cannot click.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/touch_guard.h"

namespace skyrend {
namespace {

constexpr float kDragThreshold = 6;  // interface units

PointerTarget* topmostUnder(const Object& object, Vec2 pointInParent) {
    if (!object.isActive() || object.isDestroyed() || object.scale <= 0) return nullptr;
    const Vec2 point = object.localTransform().undo(pointInParent);
    const Rect area = Rect::around({}, object.rectSize());
    if (object.clipsChildren && !area.contains(point)) return nullptr;

    // Later children are tried first, and the object itself only after all of them, so the search
    // meets what lies on top first. Unless the object clips, a child outside its rectangle can
    // still be hit.
    for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
        if (PointerTarget* target = topmostUnder(**child, point)) return target;
    }
    auto* target = object.get<PointerTarget>();
    return target && target->isLive() && area.grown(target->reach).contains(point) ? target : nullptr;
}

// The search starts at the pressed target and climbs, so the nearest taker wins: a button inside a
// list hands its drags to the list.
PointerTarget* dragTakerOf(const PointerTarget* pressed) {
    for (Object* object = pressed ? &pressed->object() : nullptr; object; object = object->parent()) {
        auto* target = object->get<PointerTarget>();
        if (target && target->isLive() && target->takesDrags()) return target;
    }
    return nullptr;
}

bool isLive(const Handle<PointerTarget>& target) {
    return target && target->isLive();
}

}  // namespace

PointerTarget* PointerRouter::targetAt(Vec2 point) const {
    return topmostUnder(engine_.interface(), engine_.screenToInterface(point));
}

void PointerRouter::press(int finger, Vec2 point) {
    // A finger that comes down again while still held first loses its old press, so each id has
    // one record.
    lift(finger, false);
    PointerTarget* target = targetAt(point);
    // A refused touch still keeps whatever lies beneath from hearing of it.
    if (target && refusesTouches(target->object())) target = nullptr;
    fingers_.push_back({finger, point, point, target, dragTakerOf(target)});
    if (target) target->onPointerDown({finger, point});
}

void PointerRouter::move(int id, Vec2 point) {
    Finger* finger = find(id);
    if (!finger || point == finger->position) return;
    const float density = engine_.pixelsPerInterfaceUnit();
    // Until a drag begins, movement counts from where the finger came down, so three steps of 2
    // units along a line reach the threshold of 6. After that it counts from the last position.
    const Vec2 from = finger->dragging ? finger->position : finger->origin;
    const PointerEvent event{id, point, (point - from) / density};
    finger->position = point;

    if (isLive(finger->pressed)) {
        const bool over = targetAt(point) == finger->pressed.get();
        // The exit is told once for each time the finger leaves; sliding back on arms it again.
        if (std::exchange(finger->overPressed, over) && !over) finger->pressed->onPointerExit(event);
    }
    if (!isLive(finger->dragged)) return;
    if (!finger->dragging && glm::length(event.movement) >= kDragThreshold) beginDrag(*finger, event);
    if (finger->dragging && isLive(finger->dragged)) finger->dragged->onDrag(event);
}

void PointerRouter::beginDrag(Finger& finger, const PointerEvent& event) {
    finger.dragging = true;
    if (finger.pressed != finger.dragged) {
        if (isLive(finger.pressed)) finger.pressed->onPointerUp(event);
        // Cleared so that the lift does not tell it a second time that the press is over.
        finger.pressed = nullptr;
    }
    finger.dragged->onBeginDrag(event);
}

void PointerRouter::release(int finger, Vec2 point) {
    move(finger, point);
    lift(finger, true);
}

void PointerRouter::cancelAll() {
    while (!fingers_.empty()) lift(fingers_.front().id, false);
}

// A target hears that its press is over even if it was hidden meanwhile, so that none stays held.
void PointerRouter::lift(int id, bool mayClick) {
    const Finger* found = find(id);
    if (!found) return;
    const Finger finger = *found;
    // The first record is the finger held longest. This must be tested before the erase moves the
    // others up.
    touches_.primaryReleased |= found == fingers_.data();
    fingers_.erase(fingers_.begin() + (found - fingers_.data()));

    const PointerEvent event{id, finger.position};
    if (finger.pressed) finger.pressed->onPointerUp(event);
    if (finger.dragging) {
        if (finger.dragged) finger.dragged->onEndDrag(event);
    } else if (mayClick && finger.pressed && targetAt(finger.position) == finger.pressed.get()) {
        finger.pressed->onPointerClick();
    }
}

void PointerRouter::refreshTouches() {
    touches_.down.clear();
    for (const Finger& finger : fingers_) {
        // Looked up afresh at the finger's present position, so it also counts a target that
        // refused the touch.
        touches_.down.push_back({finger.id, finger.position, targetAt(finger.position) != nullptr});
    }
}

PointerRouter::Finger* PointerRouter::find(int id) {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

}  // namespace skyrend
