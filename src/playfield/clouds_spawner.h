#pragma once

#include <string>
#include <vector>

#include "engine/draw/drawable.h"
#include "playfield/cloud_grid.h"

namespace skyrend {

/// A wide field of clouds, made once and moved along whenever the plane strays far from its middle.
class CloudsSpawner : public Drawable {
public:
    struct CloudLook {
        std::string picture;
        float width;
        float opacity;
    };

    std::vector<CloudLook> cloudsList;
    int numberOfCloudsToSpawnEachTime = 35000;
    float maxDistanceToSpawnNewClouds = 500;
    float cloudsSpawnRadius = 800;
    Color lightColor = kWhite;
    Color darkColor = kWhite;

    void draw(Painter& painter, DrawContext& context) override;

private:
    void onStart() override;
    void onUpdate() override;

    void drawField(Painter& painter, const DrawContext& context, Vec2 centre, float opacity) const;

    CloudGrid grid_;
    float widestCloud_ = 0;
    Vec2 formerCentre_{};
    float arrival_ = 1;  // how far the field has faded from its former place to its present one
};

}  // namespace skyrend
