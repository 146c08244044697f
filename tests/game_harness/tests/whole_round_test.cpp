#include <gtest/gtest.h>

#include "engine/views/views.h"
#include "game/hud/scene_hud_views.h"
#include "round_checks.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game::testing {
namespace {

struct RoundCase {
  const char* name;
  int players;
  GameMode game_mode;
  int holes;
  bool team_play;
};

class WholeRound : public ::testing::TestWithParam<RoundCase> {};

// The first turn's map markers are where the overview map shows the hole: the tee low, the pin
// high, both on the map.
TEST(RoundMap, MarkersComeFromTheOverviewOfTheHole) {
  RoomSetup setup;
  setup.players = 2;
  GameHarness harness(setup);
  harness.Run(400);
  for (size_t m = 0; m < harness.MemberCount(); ++m) {
    const MapMarkers& markers = harness.Instance(m).own.markers;
    const auto& pin = markers.pin;
    const auto& tee = markers.tee;
    EXPECT_GE(pin[0], 0);
    EXPECT_LT(pin[0], 160);
    EXPECT_GE(pin[1], 0);
    EXPECT_LT(pin[1] + 50, tee[1]) << "member " << m;
    EXPECT_LT(tee[1], 300);
    const OverviewMarkers seen = OverviewMarkerPositions(
        ViewInputsOf(harness.Instance(m).game, harness.Instance(m).own));
    EXPECT_EQ(pin[0], seen.pin_x);
    EXPECT_EQ(pin[1], seen.pin_y);
    EXPECT_EQ(tee[1], seen.tee_y);
  }
}

TEST_P(WholeRound, EveryGameEndsEqualAndEveryReportReachesTheLedgerOnce) {
  const RoundCase& c = GetParam();
  RoomSetup setup;
  setup.players = c.players;
  setup.game_mode = c.game_mode;
  setup.end_hole = c.holes - 1;
  setup.team_play = c.team_play;
  GameHarness harness(setup);
  ASSERT_TRUE(harness.Run(2'000'000)) << "the round did not end";

  std::vector<size_t> all;
  for (size_t m = 0; m < harness.MemberCount(); ++m) {
    all.push_back(m);
    EXPECT_EQ(harness.Instance(m).game.match.current_hole, setup.end_hole);
  }
  ExpectSamePaths(harness, all);

  // One result from every game, all equal.
  const auto results = LedgerOf(harness, GM_RESULT);
  ASSERT_EQ(results.size(), harness.MemberCount());
  for (const LedgerEntry* entry : results) {
    EXPECT_EQ(entry->body, results.front()->body) << "member " << entry->member;
  }
  const auto result = ReadResultBody(results.front()->body);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->players_at_start, c.players);

  // Every player's hole score, once per hole, from its own game.
  const auto scores = LedgerOf(harness, GM_HOLE_SCORE);
  std::map<std::pair<size_t, int>, int> score_count;
  for (const LedgerEntry* entry : scores) {
    const auto score = ReadHoleScoreBody(entry->body);
    ASSERT_TRUE(score.has_value());
    ++score_count[{entry->member, score->hole}];
  }
  EXPECT_EQ(score_count.size(), static_cast<size_t>(c.players * c.holes));
  for (const auto& [key, count] : score_count) EXPECT_EQ(count, 1);

  // Each transfer booked once: every game's balls are the start balls plus the ledger's transfers.
  std::map<std::string, int64_t> booked;
  for (const LedgerEntry* entry : LedgerOf(harness, GM_BALL_TRANSFER)) {
    const auto transfer = ReadBallTransferBody(entry->body);
    ASSERT_TRUE(transfer.has_value());
    booked[std::string(FieldText(transfer->id))] += transfer->amount;
  }
  // The scripted players score differently, so bets are settled.
  if (c.players > 1) {
    EXPECT_FALSE(booked.empty());
  }
  for (size_t m = 0; m < harness.MemberCount(); ++m) {
    const Game& game = harness.Instance(m).game;
    for (int p = 0; p < c.players; ++p) {
      const PlayerState& player = game.players[static_cast<size_t>(p)];
      EXPECT_EQ(player.balls, setup.balls + booked[std::string(FieldText(player.id))])
          << "member " << m << " player " << p;
      EXPECT_EQ(player, harness.Instance(0).game.players[static_cast<size_t>(p)]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WholeRound,
    ::testing::Values(RoundCase{"OnePlayerStrokeOneHole", 1, GameMode::kStrokePlay, 1, false},
                      RoundCase{"TwoPlayersSkinsOneHole", 2, GameMode::kSkins, 1, false},
                      RoundCase{"FourPlayersVegasOneHole", 4, GameMode::kVegas, 1, false},
                      RoundCase{"OnePlayerStrokeThreeHoles", 1, GameMode::kStrokePlay, 3, false},
                      RoundCase{"TwoPlayersStrokeThreeHoles", 2, GameMode::kStrokePlay, 3, false},
                      RoundCase{"FourPlayersSkinsTwoHoles", 4, GameMode::kSkins, 2, false},
                      RoundCase{"FourPlayersTeamVegasTwoHoles", 4, GameMode::kVegas, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wz::game::testing
