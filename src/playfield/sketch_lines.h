#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace skyrend {

/// The parent of every dropped line, so that a line outlasts whatever dropped it.
class SketchLinesContainer : public Component {
public:
    static inline Handle<SketchLinesContainer> instance;

private:
    void onCreate() override { instance = this; }
};

/// Leaves a dashed line along the way that its object comes.
class SketchLineParticle : public Component {
public:
    explicit SketchLineParticle(Template sketchLine) : sketchLine(std::move(sketchLine)) {}

    Template sketchLine;  ///< one dash, which is made pointing at the one before
    float dist = 0.8F;    ///< between dashes

private:
    void onStart() override { savedLinePosition = object().worldPosition(); }
    void onLateUpdate() override;

    Vec2 savedLinePosition{};
};

/// Lets a dropped line stand for `fadeTimer` seconds, fades it out and destroys it.
class SketchFadeEffect : public Component {
public:
    explicit SketchFadeEffect(float fadeTimer = 5) : fadeTimer(fadeTimer) {}

    float fadeTimer;

private:
    void onStart() override { startRoutine(spriteEffect()); }
    Routine spriteEffect();
};

}  // namespace skyrend
