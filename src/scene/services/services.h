#pragma once

namespace skyrend {

class Engine;
class Object;
class TopLayer;

/// Advertising, leaderboards, sharing and rating, with their views. These lie over every screen, so they
/// are built last.
void buildServices(Engine& engine);

void buildBoardView(TopLayer& layer);
void buildShareNotice(TopLayer& layer);
void buildClip(TopLayer& layer);
/// The little film of the clip: it starts over each time the stage is shown.
void buildHouseAdvert(Object& stage);

}  // namespace skyrend
