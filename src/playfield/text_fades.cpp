/*
 * Fades text in two ways: `FadeEffectText` has a routine set the wanted opacity, which `onUpdate`
 * then approaches, while `TextFadeOutEffect` changes the label's colour from within its routine.
 */
#include "playfield/text_fades.h"

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace skyrend {
namespace {

constexpr float kSecondsInView = 5;
constexpr float kFadeOutSeconds = 1;

}  // namespace

void FadeEffectText::onStart() {
    object().opacity = 0;
    startRoutine(FadeINFadeOut());
}

void FadeEffectText::onUpdate() {
    object().opacity = moveToward(object().opacity, wantedOpacity_, engine().time().realDelta / FadeTimer);
}

Routine FadeEffectText::FadeINFadeOut() {
    wantedOpacity_ = 1;
    // The wait starts together with the fade in and so has to cover it: at normal speed, a
    // `FadeTimer` of 2 gives 2 seconds of fading and 5 in full view.
    co_await seconds(FadeTimer + kSecondsInView);
    wantedOpacity_ = 0;
}

void TextFadeInEffect::onStart() {
    object().get<Label>()->color = kWhite;
}

void TextFadeOutEffect::onStart() {
    object().get<Label>()->color = kWhite;
    startRoutine(spriteEffect());
}

Routine TextFadeOutEffect::spriteEffect() {
    co_await seconds(fadeTimer);
    float progress = 0;
    while (progress < 1) {
        progress += engine().time().delta / kFadeOutSeconds;
        object().get<Label>()->color = blend(kWhite, kWhite.withAlpha(0), progress);
        co_await nextFrame();
    }
}

}  // namespace skyrend
