#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/hud/hud_context.h"

namespace wz::game {

// The overview map's scale and reference: the tee marker and tee point, or, while the shooter's
// ball lies on the green, the pin marker and pin.
struct MapGeometry {
  double scale = 0.0;  // map pixels per yard
  int32_t reference_x = 0;
  int32_t reference_y = 0;
  Vector3 reference;
};

// Empty before the map has its markers or when tee and pin lie level in z (no scale).
std::optional<MapGeometry> OverviewMapGeometry(const Game& game, const MapMarkers& markers);

// The screen position of a world point (x, z) on the overview map.
void MapPosition(const MapGeometry& map, const Vector3& point, int32_t& x, int32_t& y);

void DrawBallMarker(const HudContext& hud, int32_t player);
void DrawMapMarkers(const HudContext& hud);

// The caption of the ball-stopped screen: the score name of a holed ball, else the name of the
// ground where it stopped; and the shot's length, empty when it is not shown.
struct BallStoppedCaption {
  std::string caption;
  std::string length;
};
BallStoppedCaption MakeBallStoppedCaption(const Game& game, const Trajectory& path);

// The scene under the result panel and the score card: the ball, lie effect and swing where they
// stopped, the ball-camera inset and the map.
void DrawStoppedScene(const HudContext& hud);
void DrawBallStoppedScreen(const HudContext& hud);
// "Hole %d / %d " with the hole's number within the game and the game's number of holes.
std::string ScoreCardHoleText(const Game& game);
void DrawScoreCard(const HudContext& hud);

}  // namespace wz::game
