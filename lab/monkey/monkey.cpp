/*
 * Drives a whole game with weighted random inputs and checks it as it goes. The play loop picks an
 * action, lets some frames pass and inspects the screens, while every frame run on the way is
 * checked for broken state. An input is told to the witness, so that a failure can be traced to
 * what led up to it. A broken rule throws out of play, which ends the game at the first finding.
 * All choices come from one random source, so the order of draws is part of what a seed means.
 */
#include "lab/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/ui/button.h"
#include "lab/monkey/mischief.h"

namespace skyrend::lab {
namespace {

// Ten frames to the second of game time, so 900 of them cover 90 seconds.
constexpr float kSlowFrame = 0.1F;
constexpr double kLongestWithoutButton = 40;  // seconds; a lobby gives up on its server after 30

/// Screens that each stand for the whole game while they are up.
constexpr std::array kExclusiveScreens{
    "MainMenu", "Briefing",          "ModeBriefing",     "CareerDisplay",   "ModeDisplay", "Results",
    "Hangar",   "MultiLobby",        "DuelLobby",        "MultiResults",    "DuelResults", "Tournament",
    "Events",   "ChristmasBriefing", "ChristmasDisplay", "ChristmasResults"};

}  // namespace

// The game's setup draws from random_, so random_ has to be declared before game_ in the class:
// members are initialised in the order of their declaration.
Monkey::Monkey(std::uint64_t seed, Witness witness)
    : random_(seed), witness_(std::move(witness)), game_(randomSetup(seed, random_)) {}

void Monkey::play(int frames) {
    // The engine's count covers only the time since the last restart, so the earlier frames are
    // added. The limit is looked at between actions, and the last action may run past it.
    while (framesBeforeRestart_ + game_.engine().time().frame < static_cast<std::uint64_t>(frames)) {
        act();
        run(random_.integer(1, 16));
        if (game_.engine().quitRequested()) restart();
        inspectScreens();
    }
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights add up to 179, so a button tap takes 100 of 179 draws and a restart one. A
    // weight can be changed freely, as the total is summed below, but any change gives every seed
    // another game.
    constexpr std::array<Habit, 10> kHabits{{{100, &Monkey::tapButton},
                                             {12, &Monkey::tapAnywhere},
                                             {14, &Monkey::drag},
                                             {16, &Monkey::steer},
                                             {20, &Monkey::idle},
                                             {7, &Monkey::pressBack},
                                             {3, &Monkey::leaveAndReturn},
                                             {2, &Monkey::jumpClock},
                                             {4, &Monkey::changeNetwork},
                                             {1, &Monkey::restart}}};
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    int drawn = random_.integer(0, total);
    for (const Habit& habit : kHabits) {
        // The draw is used up weight by weight until it falls below zero. A draw of 105 leaves 5
        // after tapButton, then -7 after tapAnywhere, which is chosen.
        drawn -= habit.weight;
        if (drawn < 0) return (this->*habit.act)();
    }
}

// It is drawn to what it has seldom pressed, and to Play; now and then it sees through what it began.
void Monkey::tapButton() {
    const std::vector<Object*> buttons = tappableButtons();
    if (buttons.empty()) return;
    Object* chosen = random_.pick(buttons);
    Object* rival = random_.pick(buttons);
    // Of two random buttons the less tapped one wins, and a rival named play wins whatever its
    // count. Counts go by path and not by object, so they outlast a screen that is rebuilt; a path
    // not seen before starts at zero.
    if (taps_[pathOf(*rival)] < taps_[pathOf(*chosen)] || rival->name == "play") chosen = rival;

    // Play is waited on half the time, any other button one time in twenty.
    const bool patient = (chosen->name == "play" || random_.chance(0.1F)) && random_.chance(0.5F);
    ++taps_[pathOf(*chosen)];
    // The path is read before the tap, as the tap may take the button's screen away.
    witness_.input("tap " + pathOf(*chosen));
    game_.tapAt(chosen->worldPosition());
    if (patient) idle();
}

void Monkey::tapAnywhere() {
    const Vec2 point = anywhere();
    witness_.input(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    game_.tapAt(point);
}

void Monkey::drag() {
    const Vec2 from = anywhere();
    // Half the drags cross the screen level, mirrored about its centre: from -120, 300 to 120,
    // 300.
    const Vec2 to = random_.chance(0.5F) ? anywhere() : Vec2{-from.x, from.y};
    witness_.input(fmt::format("drag {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    game_.drag(from, to, random_.number(0.05F, 0.5F));
}

void Monkey::steer() {
    const Vec2 point = anywhere();
    witness_.input(fmt::format("hold {:.0f}, {:.0f}", point.x, point.y));
    game_.press(point);
    run(random_.integer(5, 40), kSlowFrame);
    // The first touch is still held here, so this tries a button while the player is steering.
    if (random_.chance(0.3F)) tapButton();
    game_.release();
}

// Slow frames cover a whole match in few of them, and are a trial of their own.
void Monkey::idle() {
    const bool flying = game_.isShown("CareerDisplay") || game_.isShown("ModeDisplay") ||
                        game_.isShown("ChristmasDisplay") || game_.isShown("MultiLobby") ||
                        game_.isShown("DuelLobby");
    // A long wait is worth its frames only while game time moves; a paused game has a scale of
    // zero.
    const bool longWait = flying && game_.engine().time().scale > 0 && random_.chance(0.5F);
    const int frames = random_.integer(10, longWait ? 900 : 70);
    witness_.input(fmt::format("wait {} slow frames", frames));
    run(frames, kSlowFrame);
}

void Monkey::pressBack() {
    witness_.input("back key");
    game_.back();
}

void Monkey::leaveAndReturn() {
    witness_.input("lose and regain focus");
    game_.setFocus(false);
    run(random_.integer(0, 30), kSlowFrame);
    game_.setFocus(true);
}

void Monkey::jumpClock() {
    constexpr std::array kDays{-400.0, -0.1, 0.03, 1.0, 8.0, 183.0};
    const double days = random_.pick(kDays);
    witness_.input(fmt::format("clock jumps {} days", days));
    // Jumps go backwards too, and a jump of -400 days could pass the start of the clock, so the
    // time is held at zero or above.
    game_.clock().now = std::max(game_.clock().now + days * FakeClock::kDay, 0.0);
}

void Monkey::changeNetwork() {
    witness_.input("network: " + troubleNetwork(game_.http(), random_));
}

void Monkey::restart() {
    witness_.input("restart");
    // The count has to be taken before the restart, which begins it anew.
    framesBeforeRestart_ += game_.engine().time().frame;
    game_.restart();
    // The new engine's time starts over. Were the old mark kept, say 500 seconds, a screen without
    // buttons would go unnoticed until 540.
    lastHadButtonAt_ = 0;
}

void Monkey::run(int frames, float seconds) {
    constexpr int kFramesBetweenLooks = 10;
    for (int frame = 1; frame <= frames; ++frame) {
        game_.frame(seconds);
        inspect();
        // The look at the screens walks the whole interface, so it is done on every tenth frame,
        // while the cheap checks are done on each.
        if (frame % kFramesBetweenLooks == 0) inspectScreens();
    }
}

void Monkey::inspect() {
    if (game_.coins() < 0) throw std::runtime_error("the coins are negative");
    const auto isPlane = [](const auto& object) { return object->tag == "Player"; };
    // No plane at all is fine, as in the menus; only a second one is a finding.
    if (std::ranges::count_if(game_.engine().world().children(), isPlane) > 1) {
        throw std::runtime_error("there are two planes");
    }
}

void Monkey::inspectScreens() {
    const double now = game_.engine().time().realNow;
    // The time of the last usable button moves on with each look that finds one, so short gaps
    // such as a transition pass and only an unbroken stretch of more than 40 seconds throws.
    if (!tappableButtons().empty()) lastHadButtonAt_ = now;
    if (now - lastHadButtonAt_ > kLongestWithoutButton) throw std::runtime_error("nothing is left to press");

    std::string exclusive;
    for (const auto& screen : game_.engine().interface().children()) {
        if (!screen->isShown()) continue;
        // The insert succeeds only the first time a name turns up, so each screen is reported and
        // drawn once for this monkey, restarts included.
        if (screens_.insert(screen->name).second) {
            witness_.screen(screen->name);
            game_.engine().screenshot();  // finds a picture that is missing
        }
        // Popups and other screens not on the list may lie over anything, so they take no part in
        // the clash check.
        if (std::ranges::find(kExclusiveScreens, screen->name) == kExclusiveScreens.end()) continue;
        if (!exclusive.empty())
            throw std::runtime_error(exclusive + " and " + screen->name + " are both shown");
        exclusive = screen->name;
    }
    if (const auto clipped = game_.clippedLabels(); !clipped.empty())
        throw std::runtime_error(clipped.front());
}

std::vector<Object*> Monkey::tappableButtons() const {
    std::vector<Object*> buttons;
    forEachShown(game_.engine().interface(), [&](Object& object) {
        // A button counts only if nothing stands in the way of a tap, which an empty answer from
        // obstacleTo means. The pointers are for use at once: frames run later may remove the
        // objects.
        if (object.get<Button>() && game_.obstacleTo(object).empty()) buttons.push_back(&object);
    });
    return buttons;
}

// The origin is the centre of the interface, so one 600 wide gives x from -300 to 300.
Vec2 Monkey::anywhere() {
    const Vec2 half = game_.engine().interface().size / 2.0F;
    return {random_.number(-half.x, half.x), random_.number(-half.y, half.y)};
}

}  // namespace skyrend::lab
