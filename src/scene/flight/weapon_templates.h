/*
 * Declares the functions that furnish a bare object as a flare or a bullet.
 */
#pragma once

namespace skyrend {

class Object;

void furnishFlare(Object& flare);
void furnishBullet(Object& bullet);

}  // namespace skyrend
