/*
 * Draws the world and the interface from their object trees by different rules. The world is
 * gathered into a queue and sorted by layer and sublayer, while the interface is drawn during the
 * walk, parents beneath their children. Each object works on its own copy of the context from
 * above, so its changes reach its descendants and not its siblings.
 */
#include "engine/scene_drawing.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/object.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/ui/button.h"

namespace skyrend {
namespace {

// Keeps a copy of the context, since drawing starts only after the walk through the tree has
// ended.
struct Queued {
    Drawable* drawable;
    DrawContext context;

    int layer() const { return drawable->layer; }
    std::pair<int, int> order() const { return {drawable->layer, drawable->sublayer}; }
};

// An object that fails this hides everything below it too, as both walks turn back here.
bool isVisible(const Object& object) {
    return object.isActive() && !object.isDestroyed() && object.opacity > 0 && object.scale > 0;
}

DrawContext enter(const Object& object, DrawContext context) {
    context.toScreen = context.toScreen.then(object.localTransform());
    // The size on the right is still the parent's: a width of -20 with a stretch of 1 inside 360
    // gives 340.
    context.size = object.size + object.stretch * context.size;
    context.opacity *= object.opacity;
    return context;
}

void gather(const Object& object, const DrawContext& above, std::vector<Queued>& queue) {
    if (!isVisible(object)) return;
    const DrawContext context = enter(object, above);
    for (Drawable* drawable : object.drawables()) {
        if (drawable->isLive()) queue.push_back({drawable, context});
    }
    for (const auto& child : object.children()) gather(*child, context, queue);
}

void drawLayer(Painter& painter, std::span<Queued> layer) {
    // All shadows of a layer come first, so none falls on a neighbour in the same layer, whatever
    // their sublayers.
    for (const Queued& item : layer) item.drawable->drawShadow(painter, item.context);
    for (Queued& item : layer) item.drawable->draw(painter, item.context);
}

Rect narrowed(const std::optional<Rect>& clip, const Rect& area) {
    if (!clip) return area;
    const Vec2 min = glm::max(clip->min, area.min);
    // Areas that don't meet give an empty rectangle instead of a negative one: a clip from 0 to 10
    // and an area from 20 to 30 give 20 to 20.
    return {min, glm::max(min, glm::min(clip->max, area.max))};
}

void drawTree(Painter& painter, const Object& object, const DrawContext& above) {
    if (!isVisible(object)) return;
    DrawContext context = enter(object, above);
    // Remembered before the button poses the context, so that its children can be given the
    // opacity without the button's change.
    const float entered = context.opacity;
    const auto* button = object.get<Button>();
    if (button) button->pose(context);
    for (Drawable* drawable : object.drawables()) {
        if (!drawable->isLive()) continue;
        drawable->drawShadow(painter, context);
        drawable->draw(painter, context);
    }
    if (button && button->keepsWordsReadable) context.opacity = entered;

    const std::optional<Rect> outerClip = painter.clip();
    // The object's own drawables are already done, so its area clips only its children. The outer
    // clip is put back afterwards for the siblings.
    if (object.clipsChildren) {
        const Rect area = Rect::around(context.toScreen.position, context.size * context.toScreen.scale);
        painter.setClip(narrowed(outerClip, area));
    }
    for (const auto& child : object.children()) drawTree(painter, *child, context);
    if (object.clipsChildren) painter.setClip(outerClip);
}

}  // namespace

void drawWorld(Painter& painter, const Object& root, const Transform& toScreen) {
    std::vector<Queued> queue;
    gather(root, {.toScreen = toScreen, .rootToScreen = toScreen}, queue);
    // Being stable, the sort leaves drawables of equal layer and sublayer in the order of the
    // tree.
    std::ranges::stable_sort(queue, {}, &Queued::order);
    for (auto first = queue.begin(); first != queue.end();) {
        // Finds where this layer ends, which works because the order compares layers first: layers
        // 0, 0, 1 give a group of two and then one.
        const auto last = std::ranges::upper_bound(first, queue.end(), first->layer(), {}, &Queued::layer);
        drawLayer(painter, {first, last});
        first = last;
    }
}

void drawInterface(Painter& painter, const Object& root, const Transform& toScreen) {
    drawTree(painter, root, {.toScreen = toScreen, .rootToScreen = toScreen});
}

}  // namespace skyrend
