#pragma once

namespace skyrend {

class DuelsPregame;
class MultiPregame;

// The panels that cover a lobby from the search for opponents to the start of the match.
void buildSearchPanel(MultiPregame& lobby);
void buildSearchPanel(DuelsPregame& lobby);

}  // namespace skyrend
