#include <algorithm>
#include <cmath>

#include "engine/geometry/surface_kind.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "platform/base/saturate.h"

namespace wz::game {

namespace {

bool OnGreen(const Game& game) { return game.shot.lie == SURFACE_GREEN; }

bool InsideMap(int32_t x, int32_t y) {
  return x >= kOverviewMap.left + kMapMargin && x < kOverviewMap.right - kMapMargin &&
         y >= kOverviewMap.top + kMapMargin && y < kOverviewMap.bottom - kMapMargin;
}

// The players whose balls the map shows; in team play the shooter's and the other team's.
std::array<bool, kMaxPlayers> ShownBalls(const Game& game) {
  std::array<bool, kMaxPlayers> shown = {};
  const int32_t count = std::clamp(game.match.player_count, 0, kMaxPlayers);
  const int32_t shooter = game.shot.player;
  if (game.match.team_play) {
    const int32_t other = shooter <= 1 ? 2 : 0;
    if (other < count) shown[static_cast<size_t>(other)] = true;
    if (shooter < count) shown[static_cast<size_t>(shooter)] = true;
    return shown;
  }
  for (int32_t i = 0; i < count; ++i) shown[static_cast<size_t>(i)] = true;
  return shown;
}

void DrawPinMarker(const HudContext& hud) {
  const Game& game = hud.game;
  const int32_t x = kOverviewMap.left + hud.own.markers.pin[0];
  const int32_t y = kOverviewMap.top + hud.own.markers.pin[1];
  if (OnGreen(game)) {
    DrawPictureCentred(hud.back_buffer, hud.pictures.map_hole, x, y);
  } else {
    const PaletteImage& flag = hud.pictures.map_flag;
    DrawPicture(hud.back_buffer, flag, x - PictureWidth(flag) / 2, y - PictureHeight(flag) + 2);
  }
}

void DrawAimMarker(const HudContext& hud, const MapGeometry& map) {
  const Game& game = hud.game;
  const PaletteImage& marker = hud.pictures.map_aim;
  int32_t x = 0, bottom = 0;
  MapPosition(map, game.shot.aim_point, x, bottom);
  const int32_t left = x - PictureWidth(marker) / 2;
  const int32_t top = bottom - PictureHeight(marker);
  if (left < kOverviewMap.left + kMapMargin ||
      left + PictureWidth(marker) > kOverviewMap.right - kMapMargin ||
      bottom < kOverviewMap.top + kMapMargin || bottom > kOverviewMap.bottom - kMapMargin) {
    return;
  }
  // Near the map's top edge the marker's upper part is cut off.
  const int32_t cut = std::max(0, kMapAimTop - top);
  DrawPicturePart(hud.back_buffer, marker, {0, cut, PictureWidth(marker), PictureHeight(marker)},
                  left, top + cut);

  const FontState font = HudFont(hud, "Arial", 6, 14, 1);
  const std::string text = FormatDistance(DistanceXZ(game.shot.aim_point, game.shot.ball)) + " yd";
  const int32_t text_y = bottom - 14;
  const int32_t right_third = kOverviewMap.left + (kOverviewMap.right - kOverviewMap.left) * 2 / 3;
  if (x > right_third) {
    DrawShadowedText(hud, font, left - 5, text_y, kYellow, text, kTextAlignRight);
  } else {
    DrawShadowedText(hud, font, left + PictureWidth(marker) + 5, text_y, kYellow, text);
  }
}

}  // namespace

std::optional<MapGeometry> OverviewMapGeometry(const Game& game, const MapMarkers& markers) {
  const MatchState& match = game.match;
  const Vector3& tee = game.hole.tee;
  const Vector3& pin = match.pin;
  const double dz = double{tee.z} - pin.z;
  const double dy = static_cast<double>(markers.pin[1]) - markers.tee[1];
  if (dz == 0.0 || !std::isfinite(dz) || dy == 0.0) return std::nullopt;
  MapGeometry map;
  map.scale = dy / dz;
  if (OnGreen(game)) {
    map.reference_x = markers.pin[0];
    map.reference_y = markers.pin[1];
    map.reference = pin;
  } else {
    map.reference_x = markers.tee[0];
    map.reference_y = markers.tee[1];
    map.reference = tee;
  }
  return map;
}

void MapPosition(const MapGeometry& map, const Vector3& point, int32_t& x, int32_t& y) {
  const double across = std::trunc(map.scale * (double{map.reference.x} - point.x));
  const double along = std::trunc((double{map.reference.z} - point.z) * map.scale);
  x = SaturatingToInt32(double{kOverviewMap.left} + map.reference_x - across);
  y = SaturatingToInt32(double{kOverviewMap.top} + map.reference_y + along);
}

void DrawBallMarker(const HudContext& hud, int32_t player) {
  if (player < 0 || player >= kMaxPlayers) return;
  const std::array<int32_t, 2>& at = hud.state.ball_markers[static_cast<size_t>(player)];
  if (!InsideMap(at[0], at[1])) return;
  const PaletteImage& balls = hud.pictures.map_balls;
  const int32_t frame_width = PictureWidth(balls) / kMapBallFrames;
  const int32_t colour = hud.game.players[static_cast<size_t>(player)].colour % kMapBallFrames;
  DrawPicturePart(hud.back_buffer, balls, StripColumn(balls, colour, frame_width),
                  at[0] - frame_width / 2, at[1] - PictureHeight(balls) / 2);
}

void DrawMapMarkers(const HudContext& hud) {
  const Game& game = hud.game;
  if (hud.overview_map != nullptr) {
    const Rect area = kOverviewMap;
    const Rect origin{0, 0, area.right - area.left, area.bottom - area.top};
    hud.back_buffer.Blit(&area, *hud.overview_map, &origin, true);
  }
  DrawPinMarker(hud);
  const std::optional<MapGeometry> map = OverviewMapGeometry(game, hud.own.markers);
  if (!map) return;
  const std::array<bool, kMaxPlayers> shown = ShownBalls(game);
  const int32_t shooter = game.shot.player;
  for (int32_t i = 0; i < kMaxPlayers; ++i) {
    if (!shown[static_cast<size_t>(i)]) continue;
    const Vector3& ball = i != shooter ? game.players[static_cast<size_t>(i)].ball
                          : game.match.game_state == STATE_FLIGHT ? hud.playback.ball_3d
                                                                  : game.shot.ball;
    std::array<int32_t, 2>& at = hud.state.ball_markers[static_cast<size_t>(i)];
    MapPosition(*map, ball, at[0], at[1]);
    if (i != shooter) DrawBallMarker(hud, i);
  }
  if (shooter < kMaxPlayers && shown[shooter]) DrawBallMarker(hud, shooter);
  if (shooter == game.MyNumber()) DrawAimMarker(hud, *map);
}

}  // namespace wz::game
