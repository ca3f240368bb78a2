#include "engine/scene_drawing.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/ui/button.h"

namespace skyrend {
namespace {

struct Queued {
    Drawable* drawable;
    DrawContext context;
};

bool isVisible(const Object& object) {
    return object.isActive() && !object.isDestroyed() && object.opacity > 0 && object.scale > 0;
}

DrawContext enter(const Object& object, DrawContext context) {
    context.toScreen = context.toScreen.then(object.localTransform());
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

Rect narrowed(const std::optional<Rect>& clip, const Rect& area) {
    if (!clip) return area;
    const Vec2 min = glm::max(clip->min, area.min);
    return {min, glm::max(min, glm::min(clip->max, area.max))};
}

void drawTree(Painter& painter, const Object& object, const DrawContext& above) {
    if (!isVisible(object)) return;
    DrawContext context = enter(object, above);
    if (const auto* button = object.get<Button>()) button->pose(context);
    for (Drawable* drawable : object.drawables()) {
        if (drawable->isLive()) drawable->draw(painter, context);
    }

    const std::optional<Rect> outerClip = painter.clip();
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
    std::ranges::stable_sort(queue, {}, [](const Queued& item) { return item.drawable->layer; });
    for (Queued& item : queue) item.drawable->draw(painter, item.context);
}

void drawInterface(Painter& painter, const Object& root, const Transform& toScreen) {
    drawTree(painter, root, {.toScreen = toScreen, .rootToScreen = toScreen});
}

}  // namespace skyrend
