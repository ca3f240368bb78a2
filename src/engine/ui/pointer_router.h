#pragma once

#include <vector>

#include "engine/core/touches.h"
#include "engine/ui/pointer_target.h"

namespace skyrend {

/// Turns the fingers on the screen into presses, clicks and drags of the interface's pointer targets.
/// Points are pixels from the bottom-left corner of the screen.
class PointerRouter {
public:
    PointerRouter(Engine& engine, Touches& touches) : engine_(engine), touches_(touches) {}

    /// The topmost target at a point.
    PointerTarget* targetAt(Vec2 point) const;

    void press(int finger, Vec2 point);
    void move(int id, Vec2 point);
    void release(int finger, Vec2 point);
    /// Lets go of everything without a click.
    void cancelAll();
    /// Brings the engine's list of touches up to date.
    void refreshTouches();

private:
    struct Finger {
        int id;
        Vec2 origin;
        Vec2 position;
        Handle<PointerTarget> pressed;
        Handle<PointerTarget> dragged;
        bool overPressed = true;
        bool dragging = false;
    };

    Finger* find(int id);
    void beginDrag(Finger& finger, const PointerEvent& event);
    void lift(int id, bool mayClick);

    Engine& engine_;
    Touches& touches_;
    std::vector<Finger> fingers_;
};

}  // namespace skyrend
