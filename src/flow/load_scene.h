#pragma once

#include "engine/core/component.h"
#include "engine/engine.h"

namespace skyrend {

/// Keeps the splash up for a few seconds and then loads the next scene.
class loadScene : public Component {
public:
    explicit loadScene(Engine::SceneBuilder sceneToLoad) : sceneToLoad(std::move(sceneToLoad)) {}

    Engine::SceneBuilder sceneToLoad;
    float delay = 3;

private:
    void onStart() override {
        callAfter(delay, [this] { loadNewScene(); });
    }
    void loadNewScene() const { engine().loadScene(sceneToLoad); }
};

}  // namespace skyrend
