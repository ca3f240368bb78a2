/*
 * Takes the game through its frames in one fixed order: scene change, input, clocks, physics,
 * updates, routines, drawing and clean-up. Requests such as loadScene() only leave a note that a
 * later point in the frame acts on, so nothing is torn down under its caller. Game time is real
 * time multiplied by a scale, and physics consumes it in equal steps.
 */
#include "engine/engine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/draw/painter.h"
#include "engine/physics/physics.h"
#include "engine/scene_drawing.h"
#include "engine/ui/pointer_router.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/memory.h"

namespace skyrend {
namespace {

constexpr float kLongestFrame = 0.1F;

Vec2 toVec(platform::PixelSize size) {
    return {size.width, size.height};
}

}  // namespace

// Both random sequences repeat with the seed, yet start from different values. Members are built
// in the order of their declaration, so the Scene is handed an engine whose scheduler and pointer
// router don't exist yet.
Engine::Engine(platform::Services& services, std::uint64_t seed)
    : services_(services),
      screenSize_(toVec(services.graphics.screenSize())),
      camera_(screenSize_),
      random_(seed),
      decorRandom_(~seed),
      painter_(std::make_unique<Painter>(services)),
      physics_(std::make_unique<Physics>()),
      scene_(std::make_unique<Scene>(*this)),
      scheduler_(std::make_unique<Scheduler>(time_)),
      pointers_(std::make_unique<PointerRouter>(*this, touches_)) {
    interface().size = screenSize_ / pixelsPerInterfaceUnit();
}

// Defined here because the owned types are only declared in the header, and destroying them needs
// their full definitions.
Engine::~Engine() = default;

void Engine::frame(float realSeconds, bool draw) {
    ++time_.frame;
    changeScene();
    services_.http.poll();
    readInput();

    time_.realDelta = std::clamp(realSeconds, 0.0F, kLongestFrame);
    time_.delta = time_.realDelta * time_.scale;
    time_.realNow += time_.realDelta;
    time_.now += time_.delta;

    runPhysics();
    scene_->start();
    scene_->update();
    scheduler_->resumeDue();
    // Called again because updates and routines may have added components since the first call,
    // and the late update comes next.
    scene_->start();
    scene_->lateUpdate();
    if (draw) present();
    scheduler_->resumeAtEndOfFrame();
    scene_->sweep();
    services_.preferences.commit();
    if (std::exchange(returnsMemory_, false)) platform::returnFreeMemory();
}

void Engine::present() {
    drawScene();
    services_.graphics.present();
}

platform::Bitmap Engine::screenshot() {
    drawScene();
    return services_.graphics.capture();
}

void Engine::loadScene(SceneBuilder build) {
    // A second call before the next frame replaces the first.
    nextScene_ = std::move(build);
}

void Engine::changeScene() {
    if (!nextScene_) return;
    world().destroyChildren();
    interface().destroyChildren();
    // The request is cleared before the builder runs, so a builder that itself calls loadScene()
    // has its request kept for the next frame.
    std::exchange(nextScene_, nullptr)(*this);
    scene_->awaken();
}

void Engine::readInput() {
    using Kind = platform::InputEvent::Kind;
    // These hold for a single frame, so they are cleared before the events are read.
    touches_.primaryReleased = false;
    touches_.backKeyPressed = false;
    for (const platform::InputEvent& event : services_.input.poll()) {
        // Events count y from the top and the engine from the bottom: on a screen 800 high, 100
        // becomes 700.
        const Vec2 at{event.x, screenSize_.y - event.y};
        switch (event.kind) {
            case Kind::touchDown: pointers_->press(event.finger, at); break;
            case Kind::touchMove: pointers_->move(event.finger, at); break;
            case Kind::touchUp: pointers_->release(event.finger, at); break;
            case Kind::backKey: touches_.backKeyPressed = true; break;
            case Kind::focusLost:
                pointers_->cancelAll();
                scene_->focusChange(false);
                break;
            case Kind::focusGained: scene_->focusChange(true); break;
            case Kind::quit: quit(); break;
        }
    }
    pointers_->refreshTouches();
}

// Runs as many whole steps as the time allows and keeps the rest. With a step of 0.02 s, a backlog
// of 0.05 s would give two steps and leave 0.01 s, so objects are placed half a step along.
void Engine::runPhysics() {
    physicsBacklog_ += time_.delta;
    while (physicsBacklog_ >= Time::kPhysicsStep) {
        physicsBacklog_ -= Time::kPhysicsStep;
        // Comes before the bodies advance, so that forces added here act in this very step.
        scene_->physicsStep();
        physics_->step();
    }
    physics_->placeObjects(physicsBacklog_ / Time::kPhysicsStep);
}

void Engine::drawScene() {
    painter_->begin(camera_.background);
    // The world's origin goes where the point opposite the shake would appear, which shifts the
    // picture without moving the camera itself.
    drawWorld(*painter_, world(), {camera_.worldToScreen(-camera_.shake), 0, camera_.pixelsPerUnit()});
    drawInterface(*painter_, interface(), {screenSize_ / 2.0F, 0, pixelsPerInterfaceUnit()});
    painter_->finish();
}

Object& Engine::world() const {
    return scene_->world;
}

Object& Engine::interface() const {
    return scene_->interface;
}

Object& Engine::lasting() const {
    return scene_->lasting;
}

float Engine::pixelsPerInterfaceUnit() const {
    // The smaller ratio lets the whole of kInterfaceSize fit: 1080 by 2400 pixels give 3 rather
    // than 3.75, and so an interface of 360 by 800 units.
    return std::min(screenSize_.x / kInterfaceSize.x, screenSize_.y / kInterfaceSize.y);
}

Vec2 Engine::screenToInterface(Vec2 pixels) const {
    return (pixels - screenSize_ / 2.0F) / pixelsPerInterfaceUnit();
}

Vec2 Engine::interfaceToScreen(Vec2 units) const {
    return units * pixelsPerInterfaceUnit() + screenSize_ / 2.0F;
}

DataNode Engine::data(std::string_view name) const {
    return DataNode::load(services_.assetFolder / "data" / (std::string{name} + ".json"));
}

}  // namespace skyrend
