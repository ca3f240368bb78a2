/*
 * Pins the smoke's object behind a missile that still burns, then winds it down once the missile
 * is spent or gone.
 */
#include "playfield/missile_smoke.h"

#include "engine/core/object.h"
#include "engine/effects/particles.h"
#include "playfield/missile.h"

namespace skyrend {

void MissileSmoke::onUpdate() {
    if (missile_ && !missile_->suicided) {
        const Object& missile = missile_->object();
        object().position = missile.position - heading(missile.rotation) * nozzleBehind_;
        object().rotation = missile.rotation;
        return;
    }
    Particles& smoke = *object().get<Particles>();
    smoke.emitting = false;
    // Waits out the longest life a particle can have, so that no smoke vanishes in mid-air.
    callAfter(smoke.style.life.max, [this] { object().destroy(); });
    setEnabled(false);
}

}  // namespace skyrend
