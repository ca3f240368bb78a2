/*
 * Plays one named animation at a time on its object by posing it with a progress from 0 to 1.
 * define stores animations, trigger starts one, and onUpdate advances it in real time until finish
 * poses its end.
 */
#include "engine/effects/animator.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace skyrend {

Animator& Animator::define(std::string_view name, Animation animation) {
    animations_.insert_or_assign(std::string{name}, std::move(animation));
    return *this;
}

void Animator::trigger(std::string_view name) {
    const auto found = animations_.find(name);
    // An unknown name or a hidden object leaves the current animation running.
    if (found == animations_.end() || !object().isShown()) return;
    finish();
    playing_ = &found->second;
    elapsed_ = 0;
    playing_->pose(object(), 0);
}

void Animator::onUpdate() {
    if (!playing_) return;
    elapsed_ += engine().time().realDelta;
    // Wrapping keeps the time below the duration, so a loop ends only when another trigger
    // finishes it.
    if (playing_->loops) elapsed_ = std::fmod(elapsed_, playing_->duration);
    if (elapsed_ >= playing_->duration) return finish();
    playing_->pose(object(), elapsed_ / playing_->duration);
}

void Animator::finish() {
    // Cleared before the last pose is made; an animation cut short still leaves its object at
    // progress 1.
    if (playing_) std::exchange(playing_, nullptr)->pose(object(), 1);
}

void playOnShow(Object& object, Animation animation) {
    object.add<Animator>().define(Animator::kOnShow, std::move(animation));
}

namespace animations {

Animation fadeIn(float duration) {
    return {duration, [](Object& object, float progress) { object.opacity = progress * (2 - progress); }};
}

Animation popIn() {
    return {0.25F, [](Object& object, float progress) {
                const float left = 1 - progress;
                // Starts at 0.85, passes 1 to about 1.03 halfway, and settles at 1.
                object.scale = 1 - 0.15F * left * left * (3.5F * left - 2.5F);
            }};
}

Animation bump(float peak) {
    return {0.35F, [peak](Object& object, float progress) {
                // The sine of a rounded pi is not quite 0, so the end is set exactly.
                const float swell = progress < 1 ? std::sin(progress * std::numbers::pi_v<float>) : 0;
                object.scale = 1 + (peak - 1) * swell;
            }};
}

Animation spin(float secondsPerTurn) {
    return {secondsPerTurn, [](Object& object, float progress) { object.rotation = 360 * progress; }, true};
}

}  // namespace animations
}  // namespace skyrend
