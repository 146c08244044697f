#include <algorithm>
#include <array>

#include "player_order.h"

#include "game/turn/turn_control.h"

namespace wz::game {

void OrderByLastHole(Game& game) {
  MatchState& match = game.match;
  const int32_t count = PlayersInGame(match);
  const auto last_hole = static_cast<size_t>(match.current_hole - 1);
  std::array<int32_t, kMaxPlayers> strokes = {};
  for (int32_t i = 0; i < count; ++i) {
    strokes[i] = game.players[i].strokes_per_hole[last_hole];
  }
  const auto order = OrderPlayers(strokes, count, [](int32_t a, int32_t b) { return a < b; });
  for (int32_t i = 0; i < count; ++i) match.tee_order[i] = order[i];
  game.timed_out_player = -1;
}

void OrderTeams(Game& game) {
  MatchState& match = game.match;
  const auto last_hole = static_cast<size_t>(match.current_hole - 1);
  const bool team_zero_took_more =
      game.players[0].strokes_per_hole[last_hole] > game.players[2].strokes_per_hole[last_hole];
  match.tee_order[0] = team_zero_took_more ? 1 : 0;
  match.tee_order[1] = team_zero_took_more ? 0 : 1;
  game.timed_out_player = -1;
}

void NextTeamPlayer(Game& game) {
  MatchState& match = game.match;
  const StartSettings& start = game.config.start;
  if (match.shot_counter == 0 && match.current_hole > start.start_hole) OrderTeams(game);

  size_t team = 0;
  if (match.shot_counter < 2) {
    team = match.tee_order[static_cast<size_t>(match.shot_counter)] % 2;
  } else if (game.players[0].holed) {
    team = 1;
  } else if (game.players[2].holed) {
    team = 0;
  } else {
    const float team_zero = DistanceXZ(game.players[0].ball, match.pin);
    const float team_one = DistanceXZ(game.players[2].ball, match.pin);
    team = team_zero > team_one ? 0 : 1;
  }
  // Team orders hold player numbers: set here, by the configuration, or by a checked snapshot.
  const uint8_t shooter = kTeamPartner[match.team_order[team]];
  match.team_order[team] = shooter;
  game.shot.player = shooter;
}

}  // namespace wz::game
