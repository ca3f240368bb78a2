#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "flow/sky_table.h"

namespace skyrend {

class SkyLayers;

/// Keeps the camera over the plane, and chooses the sky beneath it.
class CameraFollow : public Component {
public:
    static inline Handle<CameraFollow> instance;

    /// How far ahead of the plane the camera looks down the Christmas lane.
    static constexpr float kLaneLead = 6;

    explicit CameraFollow(SkyTable skies) : skies_(std::move(skies)) {}

    Handle<SkyLayers> sky;
    Handle<Object> normalClouds;
    Handle<Object> christmasClouds;
    Handle<Object> christmasLane;
    /// `celebration`, `fireworks` and `stars`, by the names that the sky table gives them.
    std::map<std::string, Handle<Object>, std::less<>> effects;

    /// Shows the sky of the plane in the air, for the chosen look, or the Christmas night.
    void changeBackground();

private:
    void onCreate() override { instance = this; }
    void onStart() override { changeBackground(); }
    // Early for whatever reads the view, and again late for a plane that was made or moved meanwhile.
    void onUpdate() override { follow(); }
    void onLateUpdate() override { follow(); }

    void follow();
    void paint(const SkyRow& row, bool dark);

    SkyTable skies_;
};

}  // namespace skyrend
