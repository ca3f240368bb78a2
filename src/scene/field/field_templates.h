/*
 * Declares the recipes for what the field spawns; each function returns a Template that furnishes
 * an object when called with it.
 */
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/data/data_file.h"

namespace skyrend {

Template missileTemplate(DataNode kind);
Template batTemplate(DataNode kind);

Template coinTemplate();
std::vector<Template> pickUpTemplates();
std::vector<Template> christmasPickUpTemplates();

Template explosionTemplate();
Template batExplosionTemplate();
Template sparkleTemplate(Color color);

}  // namespace skyrend
