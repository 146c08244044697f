#include "game/rules/settlement.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {

namespace {

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Every player pays the stake, or all his balls when he holds less; a negative count is first
// set to 0. Returns the sum paid.
int64_t CollectStakes(Game& game, int32_t count) {
  const int32_t betting = game.config.start.betting;
  int64_t collected = 0;
  for (int32_t i = 0; i < count; ++i) {
    PlayerState& player = game.players[static_cast<size_t>(i)];
    if (player.balls < 0) player.balls = 0;
    const int32_t payment = player.balls < betting ? player.balls : betting;
    player.balls -= payment;
    player.won_this_hole = -payment;
    collected += payment;
  }
  return collected;
}

// Shares the pot among the winners in player order; the first winner also gets the remainder.
void PayPot(Game& game, const std::vector<int32_t>& winners) {
  MatchState& match = game.match;
  if (winners.empty()) return;
  const int64_t pot = match.pot;
  const int64_t share = pot / static_cast<int64_t>(winners.size());
  const int64_t remainder = pot % static_cast<int64_t>(winners.size());
  for (size_t n = 0; n < winners.size(); ++n) {
    PlayerState& player = game.players[static_cast<size_t>(winners[n])];
    const int64_t paid = n == 0 ? share + remainder : share;
    AddBalls(player.balls, paid);
    player.won_this_hole = ClampToInt32(int64_t{player.won_this_hole} + paid);
  }
  // Paid out: a later settlement must not pay it again.
  match.pot = 0;
}

// The players whose key equals the best (lowest or highest) key, in player order.
std::vector<int32_t> BestPlayers(const std::vector<int64_t>& keys, bool lowest) {
  std::vector<int32_t> winners;
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool better =
        winners.empty() || (lowest ? keys[i] < keys[static_cast<size_t>(winners.front())]
                                   : keys[i] > keys[static_cast<size_t>(winners.front())]);
    if (better) winners.clear();
    if (better || keys[i] == keys[static_cast<size_t>(winners.front())]) {
      winners.push_back(static_cast<int32_t>(i));
    }
  }
  return winners;
}

void GivePrizeBonus(Game& game, RulesState& rules, int32_t count) {
  const StartSettings& start = game.config.start;
  const auto bonus = [&](bool option, int32_t winner) {
    // A prize nobody won gives no bonus.
    if (!option || winner < 0 || winner >= count) return;
    if (game.players[static_cast<size_t>(winner)].strokes_this_hole <= game.hole.par) {
      rules.comparison_strokes[static_cast<size_t>(winner)] -= 1;
    }
  };
  bonus(start.opt_near, game.match.nearest_winner);
  bonus(start.opt_longist, game.match.longest_winner);
}

void SettleStrokePlay(Game& game, int32_t count, bool end_hole) {
  if (!end_hole) return;
  game.match.pot = ClampToInt32(int64_t{game.match.pot} + CollectStakes(game, count));
  std::vector<int64_t> totals;
  for (int32_t i = 0; i < count; ++i)
    totals.push_back(game.players[static_cast<size_t>(i)].total_strokes);
  PayPot(game, BestPlayers(totals, true));
}

void SettleSkins(Game& game, RulesState& rules, int32_t count, bool end_hole) {
  GivePrizeBonus(game, rules, count);
  for (int32_t i = 0; i < count; ++i) {
    int32_t fewer = 0;
    for (int32_t j = 0; j < count; ++j) {
      if (rules.comparison_strokes[static_cast<size_t>(j)] <
          rules.comparison_strokes[static_cast<size_t>(i)]) {
        ++fewer;
      }
    }
    rules.skins_points[static_cast<size_t>(i)] += count - 1 - fewer;
  }
  if (!end_hole) return;
  game.match.pot = ClampToInt32(int64_t{game.match.pot} + CollectStakes(game, count));
  const std::vector<int64_t> points(rules.skins_points.begin(), rules.skins_points.begin() + count);
  PayPot(game, BestPlayers(points, false));
}

void SettleVegas(Game& game, RulesState& rules, int32_t count) {
  GivePrizeBonus(game, rules, count);
  std::vector<int32_t> order;
  for (int32_t i = 0; i < count; ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return rules.comparison_strokes[static_cast<size_t>(a)] <
           rules.comparison_strokes[static_cast<size_t>(b)];
  });
  const int64_t betting = game.config.start.betting;
  for (const int32_t better : order) {
    for (const int32_t worse : order) {
      const int64_t difference = int64_t{rules.comparison_strokes[static_cast<size_t>(worse)]} -
                                 rules.comparison_strokes[static_cast<size_t>(better)];
      if (difference <= 0) continue;
      PlayerState& payer = game.players[static_cast<size_t>(worse)];
      PlayerState& winner = game.players[static_cast<size_t>(better)];
      // Never more than the payer holds, and never less than nothing.
      const int32_t amount =
          ClampToInt32(std::clamp<int64_t>(difference * betting, 0, std::max(payer.balls, 0)));
      payer.balls -= amount;
      payer.won_this_hole = ClampToInt32(int64_t{payer.won_this_hole} - amount);
      AddBalls(winner.balls, amount);
      winner.won_this_hole = ClampToInt32(int64_t{winner.won_this_hole} + amount);
    }
  }
}

// The player with the largest gain in this settlement (the first of equals; player 0 when nobody
// gained): his game reports every transfer.
int32_t PayerOfRecord(const Game& game, int32_t count) {
  int32_t payer = 0;
  int32_t best = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t won = game.players[static_cast<size_t>(i)].won_this_hole;
    if (won > best) {
      best = won;
      payer = i;
    }
  }
  return payer;
}

}  // namespace

void AddBalls(int32_t& balls, int64_t delta) { balls = ClampToInt32(int64_t{balls} + delta); }

int32_t CommissionOn(int32_t amount, int32_t commission_percent) {
  if (amount <= 1 || commission_percent <= 0) return 0;
  return ClampToInt32(std::max<int64_t>(int64_t{amount} * commission_percent / 100, 1));
}

void BookSettlementTransfer(Game& game, GameOutbox& outbox, const PlayerId& id, int32_t slot,
                            int32_t amount, bool sender) {
  if (slot >= 0 && slot < kMaxPlayers) {
    AddBalls(game.players[static_cast<size_t>(slot)].balls,
             -int64_t{CommissionOn(amount, game.config.start.commission)});
  }
  if (sender) outbox.SendBallTransfer(id, amount, BallTransferKind::kSettlement);
}

void SettleHole(Game& game, RulesState& rules, RulesServices& services) {
  MatchState& match = game.match;
  const StartSettings& start = game.config.start;
  const int32_t count = PlayersInGame(match);

  bool all_holed = true;
  for (int32_t i = 0; i < count; ++i) {
    PlayerState& player = game.players[static_cast<size_t>(i)];
    if (!player.holed) all_holed = false;
    player.won_this_hole = 0;
    rules.comparison_strokes[static_cast<size_t>(i)] = player.strokes_this_hole;
  }

  if (all_holed) {
    const bool end_hole = match.current_hole == start.end_hole;
    const bool betting_game =
        count > 1 && start.game_level != GameLevel::kBeginner && start.betting > 0;
    if (betting_game || match.pot > 0) {
      switch (static_cast<GameMode>(start.game_mode)) {
        case GameMode::kStrokePlay:
          SettleStrokePlay(game, count, end_hole);
          break;
        case GameMode::kSkins:
          SettleSkins(game, rules, count, end_hole);
          break;
        case GameMode::kVegas:
          SettleVegas(game, rules, count);
          break;
        default:
          break;
      }
      const bool payer_reports = game.MyNumber() == PayerOfRecord(game, count);
      for (int32_t i = 0; i < count; ++i) {
        const PlayerState& player = game.players[static_cast<size_t>(i)];
        if (player.won_this_hole == 0) continue;
        BookSettlementTransfer(game, services.outbox, player.id, i, player.won_this_hole,
                               payer_reports);
      }
    }
    const int32_t me = game.MyNumber();
    if (me >= 0 && me < count) {
      services.outbox.SendHoleScore(
          static_cast<uint8_t>(match.current_hole),
          static_cast<uint8_t>(game.players[static_cast<size_t>(me)].strokes_this_hole));
    }
    if (end_hole) services.outbox.SendResult(BuildGameResult(game, rules));
  }
  match.hole_over = all_holed ? 1 : 0;
}

GameResult BuildGameResult(const Game& game, const RulesState& rules) {
  GameResult result;
  result.players_at_start = static_cast<uint8_t>(std::clamp(game.match.players_at_start, 0, 255));
  size_t n = 0;
  const int32_t count = PlayersInGame(game.match);
  for (int32_t i = 0; i < count && n < result.entries.size(); ++i, ++n) {
    const PlayerState& player = game.players[static_cast<size_t>(i)];
    result.entries[n] = {player.id, 1, static_cast<int16_t>(player.total_strokes & 0xFFFF)};
  }
  for (int32_t i = 0; i < rules.left_count && n < result.entries.size(); ++i, ++n) {
    const LeftPlayer& left = rules.left_players[static_cast<size_t>(i)];
    result.entries[n] = {left.id, 0, static_cast<int16_t>(left.total_strokes & 0xFFFF)};
  }
  return result;
}

}  // namespace wz::game
