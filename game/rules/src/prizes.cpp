#include "game/rules/prizes.h"

#include <algorithm>
#include <vector>

#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"
#include "rule_texts.h"

namespace wz::game {

namespace {

constexpr float kNoCandidateDistance = 500.0f;

struct Prize {
  SurfaceKind lie;
  int32_t MatchState::*winner;
  size_t announcement;
};

void FindPrizeWinner(Game& game, GameOutbox& outbox, const Prize& prize) {
  const StartSettings& start = game.config.start;
  MatchState& match = game.match;
  const int32_t count = PlayersInGame(match);
  if (start.game_mode != GameMode::kSkins && start.game_mode != GameMode::kVegas) return;
  if (start.game_level == GameLevel::kBeginner || start.betting == 0 || count < 2) return;
  for (int32_t i = 0; i < count; ++i) {
    if (game.players[static_cast<size_t>(i)].holed) return;
  }

  std::vector<int32_t> order;
  std::vector<float> distance(static_cast<size_t>(count), kNoCandidateDistance);
  bool any_candidate = false;
  for (int32_t i = 0; i < count; ++i) {
    const PlayerState& player = game.players[static_cast<size_t>(i)];
    order.push_back(i);
    if (player.lie == prize.lie && player.strokes_this_hole == 1) {
      distance[static_cast<size_t>(i)] = DistanceXZ(player.ball, match.pin);
      any_candidate = true;
    }
  }
  if (!any_candidate) {
    match.*prize.winner = -1;
    return;
  }
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return distance[static_cast<size_t>(a)] < distance[static_cast<size_t>(b)];
  });
  const int32_t winner = order.front();
  match.*prize.winner = winner;
  if (game.IsMaster()) {
    outbox.SendNotice(TextWithId(game, prize.announcement,
                                 FieldText(game.players[static_cast<size_t>(winner)].id)),
                      true, 0, true);
  }
}

}  // namespace

void FindNearestToPin(Game& game, GameOutbox& outbox) {
  FindPrizeWinner(game, outbox, {SURFACE_GREEN, &MatchState::nearest_winner, kTextNearestWinner});
}

void FindLongestDrive(Game& game, GameOutbox& outbox) {
  FindPrizeWinner(game, outbox,
                  {SURFACE_FAIRWAY, &MatchState::longest_winner, kTextLongestWinner});
}

}  // namespace wz::game
