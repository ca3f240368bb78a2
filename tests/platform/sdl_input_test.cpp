/*
 * Feeds made-up SDL events through SDL's own queue into SdlInput and compares the resulting game
 * events as short text lines. The hidden window is wider than the screen it shows, so the expected
 * positions also check the scaling and the side bars. Video, window and input are built in that
 * order for each test, and all pushed events are read by one poll.
 */
#include "platform/sdl/sdl_input.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>

namespace skyrend::platform {
namespace {

using Lines = std::vector<std::string>;

/// A 100 x 200 screen shown at twice its size in a 400 x 400 window, with a bar of 100 on each side.
class SdlInputTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Override priority makes the hint win over an environment variable, so no display is
        // needed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        push({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
    }
    static void button(Uint32 type, int x, int y, Uint32 device = 0) {
        push({.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }

    Lines poll() {
        // The names are in the order of the event kinds, whose values index this array.
        constexpr std::array kNames{"down", "move", "up", "back", "lost", "gained", "quit"};
        Lines lines;
        for (const InputEvent& event : input.poll()) {
            lines.push_back(fmt::format("{} {} {},{}", kNames.at(static_cast<int>(event.kind)), event.finger,
                                        event.x, event.y));
        }
        return lines;
    }

    SdlSubsystem video{SDL_INIT_VIDEO};
    WindowHandle window{SDL_CreateWindow("", 0, 0, 400, 400, SDL_WINDOW_HIDDEN)};
    SdlInput input{*window, {100, 200}};
};

TEST_F(SdlInputTest, FingersAndTheMouseArriveOnceInScreenPixels) {
    // Mouse x 120 becomes (120 - 100) / 2 = 10 and y 40 becomes 20. Motion without a pressed
    // button is dropped, and so are the mouse event that SDL derives from a touch and the touch it
    // derives from the mouse, or one press would count twice. Number 0 is free again once finger
    // 70 has lifted, so the mouse takes it.
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    finger(SDL_FINGERDOWN, 70, 0.25F, 0);
    button(SDL_MOUSEBUTTONDOWN, 100, 0, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 71, 0.75F, 1);
    finger(SDL_FINGERUP, 70, 0.25F, 0);
    finger(SDL_FINGERMOTION, 71, 0.5F, 0.5F);
    button(SDL_MOUSEBUTTONDOWN, 120, 40);
    finger(SDL_FINGERDOWN, 0, 0.3F, 0.1F, SDL_MOUSE_TOUCHID);
    EXPECT_EQ(poll(), (Lines{"down 0 0,0", "down 1 100,200", "up 0 0,0", "move 1 50,100", "down 0 10,20"}));
}

TEST_F(SdlInputTest, LosingFocusLiftsEveryFinger) {
    button(SDL_MOUSEBUTTONDOWN, 120, 40);
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Minimizing after the focus has gone adds no second loss, and the press ends in exactly one
    // "up".
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    button(SDL_MOUSEBUTTONUP, 120, 40);
    EXPECT_EQ(poll(), (Lines{"down 0 10,20", "lost 0 0,0", "up 0 10,20"}));
}

TEST_F(SdlInputTest, HoldingEscapeGoesBackOnce) {
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(poll(), Lines{"back 0 0,0"});
}

}  // namespace
}  // namespace skyrend::platform
