/*
 * Advances a fractional picture count by the elapsed time and shows the picture at its whole part,
 * wrapped around the list.
 */
#include "playfield/flipbook.h"

#include "engine/draw/sprite.h"
#include "engine/engine.h"

namespace skyrend {

void Flipbook::onStart() {
    turned_ = engine().decorRandom().number(0, static_cast<float>(pictures_.size()));
}

void Flipbook::onUpdate() {
    turned_ += picturesPerSecond_ * engine().time().delta;
    sprite_->picture = pictures_[static_cast<std::size_t>(turned_) % pictures_.size()];
}

}  // namespace skyrend
