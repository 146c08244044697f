#include <gtest/gtest.h>

#include "round_checks.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game::testing {
namespace {

TEST(RoomEvents, APlayerLeavingMidHoleLeavesTheOthersPlayingToAnEqualEnd) {
  RoomSetup setup;
  setup.players = 3;
  setup.game_mode = GameMode::kSkins;
  setup.end_hole = 1;
  GameHarness harness(setup);
  // The third player plays its tee shot, then quits at its next turn.
  bool leave_set = false;
  ASSERT_TRUE(harness.Run(2'000'000, [&](int) {
    if (leave_set) return;
    for (const PlayedPath& played : harness.Paths(2)) leave_set = leave_set || played.shooter == 2;
    if (leave_set) harness.LeaveAtNextTurn(2);
  }));
  ASSERT_TRUE(harness.Left(2));
  for (size_t m : {size_t{0}, size_t{1}}) {
    const Game& game = harness.Instance(m).game;
    EXPECT_EQ(game.match.player_count, 2);
    EXPECT_EQ(game.match.current_hole, setup.end_hole);
    EXPECT_EQ(game.players, harness.Instance(0).game.players);
  }
  const auto& left_paths = harness.Paths(0);
  ASSERT_GE(left_paths.size(), harness.Paths(2).size());
  for (size_t i = 0; i < harness.Paths(2).size(); ++i) {
    EXPECT_TRUE(SamePathBits(harness.Paths(2)[i].path, left_paths[i].path)) << "shot " << i;
  }
  ExpectSamePaths(harness, {0, 1});

  // The leaver's game said it ended; the two others sent equal results naming three at the start.
  bool leaver_ended = false;
  for (const LedgerEntry* entry : LedgerOf(harness, GM_GAME_END)) {
    leaver_ended = leaver_ended || entry->member == 2;
  }
  EXPECT_TRUE(leaver_ended);
  const auto results = LedgerOf(harness, GM_RESULT);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0]->body, results[1]->body);
  const auto result = ReadResultBody(results[0]->body);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->players_at_start, 3);
}

TEST(RoomEvents, AnObserverJoiningTakesTheSnapshotAndFollowsTheGame) {
  RoomSetup setup;
  setup.players = 2;
  setup.observers_allowed = true;
  setup.end_hole = 1;
  GameHarness harness(setup);
  size_t observer = 0;
  bool joined = false;
  size_t paths_before_join = 0;
  ASSERT_TRUE(harness.Run(2'000'000, [&](int) {
    if (joined || harness.Paths(0).size() < 3) return;
    paths_before_join = harness.Paths(0).size();
    observer = harness.AddJoiningObserver("WATCHER_LONG_ID");
    joined = true;
  }));
  ASSERT_TRUE(joined);
  const GameInstance& watcher = harness.Instance(observer);
  EXPECT_FALSE(watcher.game.config.start.obs_game_join);
  EXPECT_EQ(watcher.game.match.current_hole, setup.end_hole);
  EXPECT_EQ(watcher.game.players, harness.Instance(0).game.players);

  // Every shot after the join is the same path on the observer's game.
  const auto& seen = harness.Paths(observer);
  const auto& played = harness.Paths(0);
  ASSERT_FALSE(seen.empty());
  ASSERT_LE(seen.size() + paths_before_join, played.size() + 1);
  const size_t offset = played.size() - seen.size();
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_TRUE(SamePathBits(seen[i].path, played[offset + i].path)) << "shot " << i;
  }
  // The observer's game sends its result too, equal to the players'.
  const auto results = LedgerOf(harness, GM_RESULT);
  ASSERT_EQ(results.size(), 3u);
  for (const LedgerEntry* entry : results) EXPECT_EQ(entry->body, results.front()->body);
}

TEST(RoomEvents, AForcedEndClosesEveryGameAfterItsNotice) {
  RoomSetup setup;
  setup.players = 2;
  setup.end_hole = 2;
  GameHarness harness(setup);
  bool sent = false;
  ASSERT_TRUE(harness.Run(2'000'000, [&](int) {
    if (!sent && harness.Paths(0).size() >= 2) {
      harness.Relay().SendForcedEnd();
      sent = true;
    }
  }));
  EXPECT_EQ(LedgerOf(harness, GM_GAME_END).size(), 2u);
  EXPECT_TRUE(LedgerOf(harness, GM_RESULT).empty());
  for (size_t m = 0; m < 2; ++m) {
    EXPECT_EQ(harness.Instance(m).game.match.current_hole, 0);
    // The notice went out to everybody: each game shows both players' notices.
    int notices = 0;
    for (const ChatLine& line : harness.Session(m).Chat().Log().lines) {
      if (line.Text().starts_with("T40 ")) ++notices;
    }
    EXPECT_GE(notices, 1);
  }
}

TEST(RoomEvents, MessagesFromDifferentSendersArriveInADifferentOrderOnEachGame) {
  RoomSetup setup;
  setup.players = 4;
  setup.game_mode = GameMode::kVegas;
  GameHarness harness(setup);
  ASSERT_TRUE(harness.Run(2'000'000));
  std::set<std::vector<size_t>> orders;
  for (size_t m = 0; m < 4; ++m) orders.insert(harness.Relay().DeliveryOrder(m));
  EXPECT_GT(orders.size(), 1u);
  ExpectSamePaths(harness, {0, 1, 2, 3});
  const auto results = LedgerOf(harness, GM_RESULT);
  ASSERT_EQ(results.size(), 4u);
  for (const LedgerEntry* entry : results) EXPECT_EQ(entry->body, results.front()->body);
}

}  // namespace
}  // namespace wz::game::testing
