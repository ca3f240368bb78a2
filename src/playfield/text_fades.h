#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Fades its object in, leaves it a while and fades it out, once. The fades run in real time.
class FadeEffectText : public Component {
public:
    explicit FadeEffectText(float FadeTimer) : FadeTimer(FadeTimer) {}

    float FadeTimer;  ///< the seconds that each fade takes

private:
    void onStart() override;
    void onUpdate() override;
    Routine FadeINFadeOut();

    float wantedOpacity_ = 0;
};

/// Turns its object's label opaque white when it is first seen.
class TextFadeInEffect : public Component {
private:
    void onStart() override;
};

/// Turns its object's label opaque white, and fades it away after seconds of game time.
class TextFadeOutEffect : public Component {
public:
    explicit TextFadeOutEffect(float fadeTimer = 5) : fadeTimer(fadeTimer) {}

    float fadeTimer;

private:
    void onStart() override;
    Routine spriteEffect();
};

}  // namespace skyrend
