#include <algorithm>
#include <array>

#include "engine/geometry/surface_kind.h"
#include "engine/math/arithmetic.h"
#include "game/turn/turn_control.h"
#include "platform/base/rand15.h"
#include "platform/base/saturate.h"
#include "player_order.h"

namespace wz::game {

namespace {


// The cup: a green point of the 10 x 10 yard square around the hole's green point, and a sky.
void DrawPin(Game& game, GameServices& services) {
  RandomSource& random = services.random;
  const Vector3 green = game.match.green_point;
  // Hole data are made with green there; should none be found, the green point itself serves.
  Vector3 cup = green;
  for (int attempt = 0; attempt < kMaxPinDraws; ++attempt) {
    Vector3 point;
    point.x = RoundToFloat(random.Rand15() * 10.0 / kRand15Max + green.x - 5.0);
    point.z = RoundToFloat(random.Rand15() * 10.0 / kRand15Max + green.z - 5.0);
    Vector3 normal;
    uint16_t group = 0;
    if (services.course.QueryTerrain(point, normal, group) &&
        services.course.SurfaceKindOfGroup(group) == SURFACE_GREEN) {
      cup = point;
      break;
    }
  }
  PinRecord pin;
  pin.position = cup;

  const int32_t sky_count = game.sky_picture_count;
  const int32_t sky = random.Rand15() * sky_count / 32767;
  // The index travels as a byte.
  const int32_t last_sky = std::clamp(sky_count - 1, 0, 255);
  pin.sky_index = static_cast<uint8_t>(std::clamp(sky, 0, last_sky));

  PlacePin(game, pin);
  services.outbox.SendPin(game.pin);
}

uint8_t NextShooter(Game& game) {
  MatchState& match = game.match;
  const int32_t count = PlayersInGame(match);
  if (match.shot_counter == 0) {
    if (match.current_hole > game.config.start.start_hole) {
      OrderByLastHole(game);
    } else {
      match.tee_order = {0, 1, 2, 3};
    }
  }
  if (count == 1) return static_cast<uint8_t>(game.MyNumber());
  if (match.shot_counter < count) return match.tee_order[static_cast<size_t>(match.shot_counter)];

  // Farthest from the pin first; the holed and, while others still play, the timed-out last.
  int32_t not_holed = 0;
  for (int32_t i = 0; i < count; ++i) not_holed += game.players[i].holed ? 0 : 1;
  std::array<float, kMaxPlayers> distance = {};
  for (int32_t i = 0; i < count; ++i) {
    const PlayerState& player = game.players[i];
    const float to_pin = DistanceXZ(player.ball, match.pin);
    if (i == game.timed_out_player) {
      distance[i] = not_holed == 1 ? to_pin : 0.0f;
    } else {
      distance[i] = player.holed ? 0.0f : to_pin;
    }
  }
  return OrderPlayers(distance, count, [](float a, float b) { return a > b; })[0];
}

uint8_t LieDifficulty(const Game& game, const PlayerState& shooter, RandomSource& random) {
  const int32_t from_tee = SaturatingToInt32(DistanceXZ(shooter.ball, game.hole.tee));
  const int32_t from_green = SaturatingToInt32(DistanceXZ(shooter.ball, game.match.green_point));
  const bool on_tee_point = shooter.ball.x == game.hole.tee.x && shooter.ball.z == game.hole.tee.z;
  const uint8_t par = game.hole.par;

  switch (shooter.lie) {
    case SURFACE_GREEN: return 7;
    case SURFACE_TEE: return on_tee_point ? 0 : 1;
    case SURFACE_FAIRWAY: {
      if (game.last_flight_surface == SURFACE_WATER ||
          game.last_flight_surface == SURFACE_OUT_OF_BOUNDS) {
        return 1;
      }
      bool first = false;
      if (from_tee < 100 || from_green < 100) {
        first = random.Rand15() % 100 == 50;
      } else if ((par == 4 || par == 5) && from_tee > 200 && from_tee < 270) {
        first = random.Rand15() % 10 == 5;
      } else {
        first = random.Rand15() % 50 == 10;
      }
      if (first) return 2;
      return random.Rand15() % 100 == 50 ? 3 : 1;
    }
    case SURFACE_ROUGH: {
      const bool deep = from_green > 50 && from_green < 80 ? random.Rand15() % 3 == 1
                                                           : random.Rand15() % 5 == 2;
      return deep ? 4 : 3;
    }
    case SURFACE_BUNKER: {
      const bool buried = shooter.previous_lie != SURFACE_BUNKER &&
                          (from_green < 80 ? random.Rand15() % 10 < 6 : random.Rand15() % 10 < 2);
      return buried ? 6 : 5;
    }
    default: return 1;
  }
}

}  // namespace

void PlacePin(Game& game, const PinRecord& pin) {
  game.pin = pin;
  MatchState& match = game.match;
  if (match.pin.x == game.hole.aim_point.x && match.pin.z == game.hole.aim_point.z) {
    game.hole.aim_point = pin.position;
  }
  match.pin = pin.position;
}

void BeginTurn(Game& game, GameServices& services) {
  MatchState& match = game.match;
  if (match.next_hole_sent) return;
  if (match.hole_over) {
    match.next_hole_sent = 1;
    services.outbox.SendNextHole();
    return;
  }

  if (match.shot_counter == 0) DrawPin(game, services);

  if (match.team_play) {
    NextTeamPlayer(game);
  } else {
    game.shot.player = NextShooter(game);
  }

  // The shooter comes from the tee order or the players' distances, both of players in the game.
  const PlayerState* shooter = PlayerInGame(game, game.shot.player);
  if (shooter == nullptr) return;
  game.shot.lie_difficulty = LieDifficulty(game, *shooter, services.random);

  ChangeWind(game, services.random, match.shot_counter == 0);
  services.outbox.SendWind(game.wind);
  game.last_wind_change = services.clock.TimeMs();
  services.outbox.SendTurnBegin(game.shot);
}

}  // namespace wz::game
