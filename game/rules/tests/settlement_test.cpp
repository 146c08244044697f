#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numeric>

#include "game/rules/settlement.h"
#include "rules_fixture.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {
namespace {

using testing::RulesGame;
using testing::RulesHarness;
using testing::SentTransfer;

constexpr GameMode kStroke = GameMode::kStrokePlay;
constexpr GameMode kSkins = GameMode::kSkins;
constexpr GameMode kVegas = GameMode::kVegas;

// Every game of a room (each player's and an observer's) with the same records.
struct Room {
  std::vector<Game> games;
  std::vector<RulesState> rules;
  std::vector<std::unique_ptr<RulesHarness>> harnesses;

  Room(int32_t players, const std::function<void(Game&)>& setup) {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < players; ++i) numbers.push_back(i);
    numbers.push_back(kObserverNumber);
    for (const int32_t me : numbers) {
      games.push_back(RulesGame(players, me));
      setup(games.back());
      rules.emplace_back();
      harnesses.push_back(std::make_unique<RulesHarness>());
    }
  }

  void SettleEverywhere() {
    for (size_t n = 0; n < games.size(); ++n) {
      SettleHole(games[n], rules[n], harnesses[n]->services);
    }
  }

  // Every transfer any game sent, in the order of the games.
  std::vector<SentTransfer> Ledger() const {
    std::vector<SentTransfer> all;
    for (const auto& h : harnesses) {
      all.insert(all.end(), h->outbox.transfers.begin(), h->outbox.transfers.end());
    }
    return all;
  }

  std::vector<int32_t> Balls(size_t game) const {
    std::vector<int32_t> balls;
    for (int32_t i = 0; i < games[game].match.player_count; ++i) {
      balls.push_back(games[game].players[static_cast<size_t>(i)].balls);
    }
    return balls;
  }
};

void HoleOut(Game& game, std::vector<int16_t> strokes) {
  for (size_t i = 0; i < strokes.size(); ++i) {
    PlayerState& p = game.players[i];
    p.holed = 1;
    p.strokes_this_hole = strokes[i];
    p.total_strokes += strokes[i];
  }
}

struct SettleCase {
  const char* name;
  GameMode mode;
  std::vector<int16_t> strokes;
  std::vector<int32_t> balls;
  int32_t commission;
  int32_t pot;
  std::vector<int32_t> balls_after;
  std::vector<SentTransfer> ledger;
};

TEST(SettleHoleTest, EachModeSettlesTheSameOnEveryGameAndBooksEachTransferOnce) {
  const auto credit = [](const char* id, int32_t amount) {
    return SentTransfer{id, amount, BallTransferKind::kSettlement};
  };
  const std::vector<SettleCase> cases = {
      {"stroke play: a tie splits stakes and pot, the odd ball to the lower number", kStroke,
       {5, 5, 7}, {100, 100, 100}, 0, 1, {106, 105, 90},
       {credit("ALICE", 6), credit("BOB", 5), credit("CAROL", -10)}},
      {"stroke play: a stake is capped by the payer's balls; negative counts pay nothing", kStroke,
       {4, 6, 7}, {100, 4, -3}, 0, 0, {104, 0, 0},
       {credit("ALICE", 4), credit("BOB", -4)}},
      {"skins: points 3, 3, 1, 0 and the stakes shared by the two leaders", kSkins,
       {4, 4, 5, 6}, {100, 100, 100, 100}, 0, 0, {110, 110, 90, 90},
       {credit("ALICE", 10), credit("BOB", 10), credit("CAROL", -10), credit("DAVE", -10)}},
      {"vegas: each pays the better ones the stroke difference times the bet", kVegas,
       {3, 4, 6}, {100, 100, 100}, 0, 0, {140, 110, 50},
       {credit("ALICE", 40), credit("BOB", 10), credit("CAROL", -50)}},
      {"vegas: a payment is capped by what the payer holds, in order", kVegas, {3, 4, 6},
       {100, 100, 35}, 0, 0, {140, 95, 0},
       {credit("ALICE", 40), credit("BOB", -5), credit("CAROL", -35)}},
      {"vegas: a negative count pays nothing", kVegas, {3, 6}, {100, -5}, 0, 0, {100, -5}, {}},
      {"vegas with commission: every game takes it from the credit", kVegas, {3, 4, 6},
       {100, 100, 100}, 10, 0, {136, 109, 50},
       {credit("ALICE", 40), credit("BOB", 10), credit("CAROL", -50)}},
      {"a credit of one ball carries no commission", kVegas, {3, 4}, {100, 1}, 50, 0, {101, 0},
       {credit("ALICE", 1), credit("BOB", -1)}},
  };
  for (const SettleCase& c : cases) {
    const int32_t players = static_cast<int32_t>(c.strokes.size());
    Room room(players, [&](Game& game) {
      game.config.start.game_mode = ModeNumber(c.mode);
      game.config.start.commission = c.commission;
      game.match.pot = c.pot;
      for (int32_t i = 0; i < players; ++i) {
        game.players[static_cast<size_t>(i)].balls = c.balls[static_cast<size_t>(i)];
      }
      HoleOut(game, c.strokes);
    });
    room.SettleEverywhere();
    for (size_t n = 0; n < room.games.size(); ++n) {
      EXPECT_EQ(room.Balls(n), c.balls_after) << c.name << ", game " << n;
      EXPECT_EQ(room.games[n].match.hole_over, 1) << c.name;
    }
    EXPECT_EQ(room.Ledger(), c.ledger) << c.name;
    // The transfers balance, less the pot they pay out; the balls drop by the commission.
    int64_t ledger_sum = c.pot;
    for (const SentTransfer& t : c.ledger) ledger_sum -= t.amount;
    EXPECT_EQ(ledger_sum, 0) << c.name;
    int64_t commission = 0;
    for (const SentTransfer& t : c.ledger) commission += CommissionOn(t.amount, c.commission);
    const int64_t before = std::accumulate(c.balls.begin(), c.balls.end(), int64_t{0},
                                           [](int64_t s, int32_t b) { return s + std::max(b, 0); });
    const int64_t after = std::accumulate(c.balls_after.begin(), c.balls_after.end(), int64_t{0},
                                          [](int64_t s, int32_t b) { return s + std::max(b, 0); });
    EXPECT_EQ(after - before, c.pot - commission) << c.name;
  }
}

TEST(SettleHoleTest, OnlyThePayerOfRecordsGameReports) {
  Room room(3, [](Game& game) {
    game.config.start.game_mode = ModeNumber(kVegas);
    HoleOut(game, {5, 3, 6});
  });
  room.SettleEverywhere();
  for (size_t n = 0; n < room.games.size(); ++n) {
    EXPECT_EQ(room.harnesses[n]->outbox.transfers.empty(), n != 1) << n;
  }
}

TEST(SettleHoleTest, SkinsPointsCarryOverTheHolesAndPayOnTheEndHole) {
  Room room(3, [](Game& game) {
    game.config.start.game_mode = ModeNumber(kSkins);
    game.config.start.end_hole = 1;
  });
  for (int32_t hole = 0; hole < 2; ++hole) {
    for (Game& game : room.games) {
      game.match.current_hole = hole;
      HoleOut(game, hole == 0 ? std::vector<int16_t>{4, 5, 6} : std::vector<int16_t>{6, 4, 5});
    }
    room.SettleEverywhere();
  }
  EXPECT_EQ(room.rules[0].skins_points, (std::array<int32_t, 4>{2, 3, 1, 0}));
  EXPECT_EQ(room.Balls(0), (std::vector<int32_t>{90, 120, 90}));
  EXPECT_EQ(room.Ledger(), (std::vector<SentTransfer>{
                               {"ALICE", -10, BallTransferKind::kSettlement},
                               {"BOB", 20, BallTransferKind::kSettlement},
                               {"CAROL", -10, BallTransferKind::kSettlement}}));
}

TEST(SettleHoleTest, PrizeWinnerGetsAStrokeOffUnlessOverParOrNobodyWon) {
  struct Case {
    int32_t nearest;
    int16_t winner_strokes;
    std::vector<int32_t> balls_after;
  };
  // Player 1 ties player 0 on 4; with the bonus he beats him by one.
  for (const Case& c : {Case{1, 4, {90, 110}}, Case{-1, 4, {100, 100}}, Case{1, 5, {110, 90}}}) {
    Room room(2, [&](Game& game) {
      game.config.start.game_mode = ModeNumber(kVegas);
      game.config.start.opt_near = true;
      game.match.nearest_winner = c.nearest;
      HoleOut(game, {4, c.winner_strokes});
    });
    room.SettleEverywhere();
    EXPECT_EQ(room.Balls(0), c.balls_after) << c.nearest << " " << c.winner_strokes;
  }
}

TEST(SettleHoleTest, BeginnerLevelSettlesOnlyAPot) {
  for (const int32_t pot : {0, 7}) {
    Room room(2, [&](Game& game) {
      game.config.start.game_level = LevelNumber(GameLevel::kBeginner);
      game.match.pot = pot;
      HoleOut(game, {4, 5});
    });
    room.SettleEverywhere();
    EXPECT_EQ(room.Balls(0), (std::vector<int32_t>{pot == 0 ? 100 : 117, pot == 0 ? 100 : 90}));
  }
}

TEST(SettleHoleTest, ReportsHoleScoresAndOnTheEndHoleTheResultFromEveryGame) {
  Room room(2, [](Game& game) {
    game.match.current_hole = 2;
    game.config.start.end_hole = 2;
    game.players[0].id = MakeField<kPlayerIdBytes>("ALICE");
    HoleOut(game, {4, 6});
  });
  room.SettleEverywhere();
  EXPECT_EQ(room.harnesses[0]->outbox.hole_scores,
            (std::vector<std::pair<uint8_t, uint8_t>>{{2, 4}}));
  EXPECT_EQ(room.harnesses[1]->outbox.hole_scores,
            (std::vector<std::pair<uint8_t, uint8_t>>{{2, 6}}));
  EXPECT_TRUE(room.harnesses[2]->outbox.hole_scores.empty());
  for (const auto& h : room.harnesses) {
    ASSERT_EQ(h->outbox.results.size(), 1u);
    const GameResult& r = h->outbox.results[0];
    EXPECT_EQ(r.players_at_start, 2);
    EXPECT_EQ(r.entries[0], (ResultEntry{MakeField<kPlayerIdBytes>("ALICE"), 1, 4}));
    EXPECT_EQ(r.entries[1], (ResultEntry{MakeField<kPlayerIdBytes>("BOB"), 1, 6}));
    EXPECT_EQ(r.entries[2], ResultEntry{});
  }
}

TEST(SettleHoleTest, NothingIsSettledWhileAPlayerIsStillOut) {
  Room room(2, [](Game& game) {
    game.config.start.game_mode = ModeNumber(kVegas);
    HoleOut(game, {4, 6});
    game.players[1].holed = 0;
  });
  room.SettleEverywhere();
  EXPECT_EQ(room.Balls(0), (std::vector<int32_t>{100, 100}));
  EXPECT_TRUE(room.Ledger().empty());
  EXPECT_EQ(room.games[0].match.hole_over, 0);
  EXPECT_TRUE(room.harnesses[0]->outbox.hole_scores.empty());
}

TEST(CommissionTest, AtLeastOneBallOnCreditsAboveOne) {
  EXPECT_EQ(CommissionOn(40, 10), 4);
  EXPECT_EQ(CommissionOn(5, 10), 1);
  EXPECT_EQ(CommissionOn(1, 10), 0);
  EXPECT_EQ(CommissionOn(-40, 10), 0);
  EXPECT_EQ(CommissionOn(40, 0), 0);
  EXPECT_EQ(CommissionOn(2000000000, 100), 2000000000);
}

}  // namespace
}  // namespace wz::game
