#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/touches.h"
#include "engine/data/data_file.h"
#include "engine/draw/camera.h"
#include "platform/bitmap.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace skyrend {

class Painter;
class Physics;
class PointerRouter;
class Scene;
class Scheduler;

/// Runs one game: owns the scene and takes it through its frames.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    /// The interface is this wide on every screen, and at least this tall.
    static constexpr Vec2 kInterfaceSize{360, 640};

    Engine(platform::Services& services, std::uint64_t seed);
    ~Engine();

    /// One whole frame, from reading the input to committing the preferences.
    void frame(float realSeconds, bool draw);
    /// Draws the scene as it stands and shows it, without stepping the game: so a frame that ran undrawn
    /// can still be seen, and the game goes on as if it had been drawn in its turn.
    void present();
    /// Draws the scene as it stands and reads it back.
    platform::Bitmap screenshot();

    /// Replaces the world and the interface at the start of the next frame.
    void loadScene(SceneBuilder build);
    void quit() { quitRequested_ = true; }
    /// Gives the heap's free memory back to the system at the end of this frame, once what was destroyed
    /// in it is freed: after a change of screen, when much has gone at once.
    void returnFreeMemoryAfterFrame() { returnsMemory_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The root of what the camera sees, drawn by layer.
    Object& world() const;
    /// The root of the interface, drawn over the world in the order of the tree.
    Object& interface() const;
    /// The root of what is never drawn and outlasts a change of scene.
    Object& lasting() const;

    Time& time() { return time_; }
    Camera& camera() { return camera_; }
    const Touches& touches() const { return touches_; }
    /// For the rules of play.
    Random& random() { return random_; }
    /// For decoration, so that how things look never changes how a game goes.
    Random& decorRandom() { return decorRandom_; }

    Vec2 screenSize() const { return screenSize_; }
    float pixelsPerInterfaceUnit() const;
    /// From screen pixels to interface units around the centre of the screen, and back.
    Vec2 screenToInterface(Vec2 pixels) const;
    Vec2 interfaceToScreen(Vec2 units) const;

    platform::Services& services() const { return services_; }
    platform::Preferences& preferences() const { return services_.preferences; }
    /// The file of that name, without ".json", in the assets' data folder.
    DataNode data(std::string_view name) const;

    Scene& scene() const { return *scene_; }
    Scheduler& scheduler() const { return *scheduler_; }
    Physics& physics() const { return *physics_; }
    Painter& painter() const { return *painter_; }
    PointerRouter& pointers() const { return *pointers_; }

private:
    void changeScene();
    void readInput();
    void runPhysics();
    void drawScene();

    platform::Services& services_;
    Vec2 screenSize_;
    Time time_;
    Camera camera_;
    Touches touches_;
    Random random_;
    Random decorRandom_;
    float physicsBacklog_ = 0;
    bool quitRequested_ = false;
    bool returnsMemory_ = false;
    SceneBuilder nextScene_;

    // Routines refer to components, and components to bodies and textures: so they go in this order's
    // reverse.
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<PointerRouter> pointers_;
};

}  // namespace skyrend
