/*
 * Translates SDL events into the game's own, with the mouse and fingers merged into one kind of
 * touch. Each poll drains SDL's queue through handle and returns what has gathered. Mouse and
 * finger events meet in track, which keeps a list of the touches now down, drops events that do
 * not fit it and converts places from the window to the screen. Losing focus ends all touches
 * held, so the game is not left with one that never lifts.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <utility>

#include "platform/letterbox.h"

namespace skyrend::platform {

using Kind = InputEvent::Kind;

SdlInput::SdlInput(SDL_Window& window, PixelSize screen) : window_(window), screen_(screen) {
    SDL_StopTextInput();  // an input method would otherwise take Escape for itself
}

std::vector<InputEvent> SdlInput::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    return std::exchange(events_, {});
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: events_.push_back({Kind::quit}); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Repeats are skipped, so holding the key down gives one event.
            if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
                events_.push_back({Kind::backKey});
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::touchDown : Kind::touchUp,
                            event.button.which, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            handleMouse(Kind::touchMove, event.motion.which, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: handleFinger(Kind::touchDown, event.tfinger); break;
        case SDL_FINGERMOTION: handleFinger(Kind::touchMove, event.tfinger); break;
        case SDL_FINGERUP: handleFinger(Kind::touchUp, event.tfinger); break;
        default: break;
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setFocused(false); break;
        default: break;
    }
}

// SDL echoes touches as mouse events and the mouse as touches; both echoes are dropped.
void SdlInput::handleMouse(Kind kind, Uint32 device, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;
    // The mouse borrows an id that no finger can have, since handleFinger drops that touch device.
    track(kind, {SDL_MOUSE_TOUCHID, 0}, {static_cast<float>(x), static_cast<float>(y)});
}

void SdlInput::handleFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const PixelSize window = windowSize();
    // SDL gives finger places as fractions of the window: 0.5 across a window 800 wide is 400.
    track(kind, {event.touchId, event.fingerId}, {event.x * window.width, event.y * window.height});
}

void SdlInput::track(Kind kind, FingerId id, SDL_FPoint inWindow) {
    auto touch = std::ranges::find(touches_, id, &Touch::id);
    const bool isDown = touch != touches_.end();
    // A press must be new and a move or release must belong to a touch that is down. This drops
    // the mouse moving with no button held, and releases that arrive after focus was lost.
    if (isDown == (kind == Kind::touchDown)) return;
    // The number is chosen before the touch joins the list, so it is not compared with itself.
    if (!isDown) touch = touches_.insert(touch, {id, {.finger = unusedFinger()}});

    const PixelRect shown = letterbox(screen_, windowSize());
    touch->latest.kind = kind;
    // Undoes the letterbox. With the picture at x 100 and 800 wide, and a screen 400 wide, 500 in
    // the window becomes (500 - 100) * 400 / 800 = 200. A touch on the bars lands outside the
    // screen's range and is passed on as it is.
    touch->latest.x = (inWindow.x - shown.x) * screen_.width / shown.width;
    touch->latest.y = (inWindow.y - shown.y) * screen_.height / shown.height;
    events_.push_back(touch->latest);
    if (kind == Kind::touchUp) touches_.erase(touch);
}

void SdlInput::setFocused(bool focused) {
    // A window that loses focus and is then minimised reports the loss once.
    if (std::exchange(focused_, focused) == focused) return;
    events_.push_back({focused ? Kind::focusGained : Kind::focusLost});
    if (focused) return;

    // The real releases will go to another window.
    for (Touch& touch : std::exchange(touches_, {})) {
        // Each release repeats the last known place and follows the focusLost event. The list is
        // already empty by now.
        touch.latest.kind = Kind::touchUp;
        events_.push_back(touch.latest);
    }
}

int SdlInput::unusedFinger() const {
    int finger = 0;
    // Takes the lowest free number: with 0 and 2 down, the next touch is 1.
    while (std::ranges::any_of(touches_, [&](const Touch& touch) { return touch.latest.finger == finger; })) {
        ++finger;
    }
    return finger;
}

PixelSize SdlInput::windowSize() const {
    PixelSize size;
    // These are window units, as in mouse events; on a dense display they can differ from the
    // renderer's pixels.
    SDL_GetWindowSize(&window_, &size.width, &size.height);
    return size;
}

}  // namespace skyrend::platform
