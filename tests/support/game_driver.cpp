/*
 * Runs the engine one frame at a time and turns calls into touch and key events. press(), moveTo()
 * and release() only queue an event for the next frame, whereas tapAt(), drag(), back() and
 * setFocus() run the frames themselves. In the other direction, find() walks the object trees by
 * name, and tap(), text() and waitFor() build on it and throw when nothing fits. The Machine holds
 * store, service, clock and input and outlives the Engine, which restart() replaces.
 */
#include "support/game_driver.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/touch_guard.h"
#include "scene/game_scenes.h"
#include "support/machine.h"

namespace skyrend {
namespace {

using Kind = platform::InputEvent::Kind;

// Searches depth first. For "MainMenu/play", a child named MainMenu is searched for "play" at any
// depth; if that fails, the whole path is tried below it, and then its siblings get their turn.
// Inactive and destroyed objects are skipped with all that lies below them, which is why a found
// object counts as shown.
Object* findBelow(const Object& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.children()) {
        if (!child->isActive() || child->isDestroyed()) continue;
        if (child->name == path) return child.get();
        if (slash != std::string_view::npos && child->name == path.substr(0, slash)) {
            if (Object* found = findBelow(*child, path.substr(slash + 1))) return found;
        }
        if (Object* found = findBelow(*child, path)) return found;
    }
    return nullptr;
}

int framesIn(float seconds) {
    // Rounded, because 0.2 s over a sixtieth may come out just under 12, and a plain cast would
    // then lose a frame.
    return static_cast<int>(std::lround(seconds / GameDriver::kFrameSeconds));
}

platform::InputEvent touchEvent(const Engine& engine, Kind kind, int finger, Vec2 point) {
    const Vec2 pixels = engine.interfaceToScreen(point);
    // Events count y from the opposite edge: on a screen 960 high, 200 becomes 760.
    return {kind, finger, pixels.x, engine.screenSize().y - pixels.y};
}

}  // namespace

GameDriver::GameDriver(GameSetup setup)
    : setup_(std::move(setup)), machine_(std::make_unique<Machine>(setup_)) {
    start();
}

// Defined here, where Machine is a complete type, as its unique_ptr needs. The engine is declared
// last and so is destroyed first, while the services it uses still exist.
GameDriver::~GameDriver() = default;

void GameDriver::restart() {
    // The old engine must be gone before start() builds the next; the assignment there would
    // destroy it only after the new one was made.
    engine_.reset();
    machine_->input.events.clear();
    machine_->fingers.clear();
    // The next engine gets a new seed, while the machine keeps what it built from the first.
    ++setup_.seed;
    start();
}

void GameDriver::start() {
    engine_ = std::make_unique<Engine>(machine_->services, setup_.seed);
    if (setup_.scene) {
        engine_->loadScene(setup_.scene);
        return frame();
    }
    startGame(*engine_);
    waitFor("MainMenu");
    // 18 frames for the menu to settle, well short of the 1 s after which a daily bonus is paid.
    wait(0.3F);
}

void GameDriver::frame(float seconds) {
    // The clock moves first, so the frame already sees the new time.
    machine_->clock.now += seconds;
    setup_.runFrame ? setup_.runFrame(*engine_, seconds) : engine_->frame(seconds, false);
}

void GameDriver::wait(float seconds) {
    for (int left = framesIn(seconds); left > 0; --left) frame();
}

bool GameDriver::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more at the end, so it must bear repeated
    // calls; if it holds at once, no frame runs.
    for (int left = framesIn(seconds); left > 0 && !condition(); --left) frame();
    return condition();
}

void GameDriver::waitFor(std::string_view path, float seconds) {
    waitUntil([&] { return isShown(path); }, seconds);
    require(path);
}

void GameDriver::tap(std::string_view path) {
    const Object& target = require(path);
    if (const std::string obstacle = obstacleTo(target); !obstacle.empty()) {
        throw std::runtime_error(pathOf(target) + " cannot be tapped: it is " + obstacle);
    }
    tapAt(target.worldPosition());
}

bool GameDriver::canTap(std::string_view path) const {
    const Object* target = find(path);
    return target && obstacleTo(*target).empty();
}

std::string GameDriver::obstacleTo(const Object& target) const {
    const auto* button = target.get<Button>();
    if (!button) return "no button";
    if (!button->onClick) return "unbound";
    if (!button->interactable) return "disabled";
    if (refusesTouches(target)) return "on a screen that has only just opened";
    // Only the object's own position is tested, the same point that tap() touches.
    const Vec2 point = engine_->interfaceToScreen(target.worldPosition());
    const PointerTarget* hit = engine_->pointers().targetAt(point);
    if (!hit || !Rect{{}, engine_->screenSize()}.contains(point)) return "out of view";
    return hit == button ? "" : "covered by " + pathOf(hit->object());
}

// With a finger of its own, so that it can happen while another steers.
void GameDriver::tapAt(Vec2 point) {
    constexpr int kTappingFinger = 9;
    press(point, kTappingFinger);
    frame();
    release(kTappingFinger);
    frame();
}

void GameDriver::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    frame();
    // At least one move, even for 0 s. The default 0.2 s gives 12 moves, the last one at the end
    // point, and 14 frames with the press and the release.
    const int frames = std::max(framesIn(seconds), 1);
    for (int done = 1; done <= frames; ++done) {
        moveTo(glm::mix(from, to, static_cast<float>(done) / static_cast<float>(frames)));
        frame();
    }
    release();
    frame();
}

void GameDriver::press(Vec2 point, int finger) {
    // Kept so that release() can lift the finger where it last was.
    machine_->fingers[finger] = point;
    machine_->input.events.push_back(touchEvent(*engine_, Kind::touchDown, finger, point));
}

void GameDriver::moveTo(Vec2 point, int finger) {
    machine_->fingers[finger] = point;
    machine_->input.events.push_back(touchEvent(*engine_, Kind::touchMove, finger, point));
}

void GameDriver::release(int finger) {
    machine_->input.events.push_back(touchEvent(*engine_, Kind::touchUp, finger, machine_->fingers[finger]));
}

void GameDriver::back() {
    machine_->input.events.push_back({Kind::backKey});
    frame();
}

void GameDriver::setFocus(bool hasFocus) {
    machine_->input.events.push_back({hasFocus ? Kind::focusGained : Kind::focusLost});
    frame();
}

Object* GameDriver::find(std::string_view path) const {
    Object* found = findBelow(engine_->interface(), path);
    return found ? found : findBelow(engine_->world(), path);
}

Object& GameDriver::require(std::string_view path) const {
    if (Object* found = find(path)) return *found;
    std::string shown;
    for (const auto& screen : engine_->interface().children()) {
        if (screen->isShown()) shown += " " + screen->name;
    }
    throw std::runtime_error(std::string{path} + " is not shown; on screen:" + shown);
}

std::string GameDriver::text(std::string_view path) const {
    const auto* label = require(path).getInChildren<Label>();
    if (!label) throw std::runtime_error(std::string{path} + " has no label");
    // A disabled label shows nothing, so it counts as empty instead of failing.
    return label->isEnabled() ? label->text : "";
}

bool GameDriver::showsText(std::string_view words) const {
    bool found = false;
    forEachShown(engine_->interface(), [&](const Object& object) {
        const auto* label = object.get<Label>();
        found |= label && label->isLive() && label->text.find(words) != std::string::npos;
    });
    return found;
}

std::vector<std::string> GameDriver::clippedLabels() const {
    std::vector<std::string> clipped;
    forEachShown(engine_->interface(), [&](const Object& object) {
        auto* label = object.get<Label>();
        if (label && label->isLive() && !label->mayBeCut && !label->fits()) {
            clipped.push_back(pathOf(object) + " has no room for \"" + label->text + '"');
        }
    });
    return clipped;
}

platform::Preferences& GameDriver::preferences() const {
    return machine_->preferences;
}

RecordingDesktop& GameDriver::desktop() const {
    return machine_->desktop;
}

FakeClock& GameDriver::clock() const {
    return machine_->clock;
}

ScriptedHttp& GameDriver::http() const {
    return machine_->http;
}

RecordingAudio& GameDriver::audio() const {
    return machine_->audio;
}

void GameDriver::screenshot(const std::filesystem::path& file) {
    if (!machine_->images->writePng(engine_->screenshot(), file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void forEachShown(Object& object, const std::function<void(Object&)>& visit) {
    if (!object.isActive() || object.isDestroyed()) return;
    visit(object);
    for (const auto& child : object.children()) forEachShown(*child, visit);
}

std::string pathOf(const Object& object) {
    const Object* parent = object.parent();
    // The root's name is left out below it, so the result has the form that find() takes.
    return parent && parent->parent() ? pathOf(*parent) + "/" + object.name : object.name;
}

}  // namespace skyrend
