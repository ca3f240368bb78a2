#pragma once

#include <vector>

#include "engine/core/object.h"

namespace skyrend {

class DuelsPregame;
class MultiPregame;

// The panels that take the place of a lobby's parts, from the search for opponents to the start of the match.
void buildSearchPanel(MultiPregame& lobby, std::vector<Handle<Object>> lobbyParts);
void buildSearchPanel(DuelsPregame& lobby, std::vector<Handle<Object>> lobbyParts);

}  // namespace skyrend
