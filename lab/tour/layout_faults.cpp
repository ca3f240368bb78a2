#include "lab/tour/layout_faults.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "playfield/follow_icons_layout.h"

namespace skyrend::lab {
namespace {

/// How far, in interface units, an element may stray over a border before it counts: what rounding and
/// anti-aliasing leave.
constexpr float kSlack = 1.5F;

struct Drawn {
    Object* object;
    Rect area;
    const Object* screen;  ///< the child of the interface that it belongs to
};

bool isBelow(const Object& object, const Object& above) {
    for (const Object* parent = object.parent(); parent; parent = parent->parent()) {
        if (parent == &above) return true;
    }
    return false;
}

bool holds(const Rect& outer, const Rect& inner) {
    const Rect room = outer.grown(kSlack);
    return room.contains(inner.min) && room.contains(inner.max);
}

bool isFace(const Drawn& drawn) {
    return drawn.object->get<Image>() != nullptr;
}

/// What the label at that index is written on: the nearest face above it short of its screen, and the faces
/// below that one which are drawn before the label, as the plate of a figure that is its sibling.
std::vector<Rect> groundsOf(std::span<const Drawn> drawn, std::size_t index) {
    const Drawn& label = drawn[index];
    const Object* base = label.object->parent();
    while (base && base != label.screen && !(base->get<Image>() && drawnArea(*base))) base = base->parent();
    if (!base || base == label.screen) return {};

    std::vector<Rect> grounds{*drawnArea(*base)};
    for (std::size_t i = 0; i < index; ++i) {
        if (isFace(drawn[i]) && isBelow(*drawn[i].object, *base)) grounds.push_back(drawn[i].area);
    }
    return grounds;
}

bool isWithinReach(const GameDriver& game, const Button& button) {
    const Engine& engine = game.engine();
    const Vec2 point = engine.interfaceToScreen(button.object().worldPosition());
    return Rect{{}, engine.screenSize()}.contains(point) && engine.pointers().targetAt(point) == &button;
}

std::string describe(const Rect& area) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", area.min.x, area.min.y, area.max.x, area.max.y);
}

}  // namespace

std::vector<std::string> misplacedElements(const GameDriver& game) {
    std::vector<Drawn> drawn;
    for (const auto& screen : game.engine().interface().children()) {
        forEachShown(*screen, [&](Object& object) {
            if (const std::optional<Rect> area = drawnArea(object))
                drawn.push_back({&object, *area, screen.get()});
        });
    }

    std::vector<std::string> faults;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Object* const object = drawn[i].object;
        const Rect area = drawn[i].area;
        const Object* const screen = drawn[i].screen;
        if (object->get<Label>() && !isFace(drawn[i])) {
            const std::vector<Rect> grounds = groundsOf(drawn, i);
            if (!grounds.empty() &&
                std::ranges::none_of(grounds, [&](const Rect& ground) { return holds(ground, area); })) {
                faults.push_back(fmt::format("{} lies at {}, outside what it is written on at {}",
                                             pathOf(*object), describe(area), describe(grounds.front())));
            }
        }
        const auto* button = object->get<Button>();
        if (!button || !isWithinReach(game, *button)) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& over = drawn[j];
            if (isBelow(*over.object, *object)) continue;
            const Rect common{glm::max(area.min, over.area.min), glm::min(area.max, over.area.max)};
            if (common.size().x <= kSlack || common.size().y <= kSlack) continue;
            // What lies wholly on a button of its own screen is part of it, as the figure on a coin counter.
            if (over.screen == screen && holds(area, over.area)) continue;
            faults.push_back(fmt::format("{} is covered by {}", pathOf(*object), pathOf(*over.object)));
            break;
        }
    }
    return faults;
}

}  // namespace skyrend::lab
