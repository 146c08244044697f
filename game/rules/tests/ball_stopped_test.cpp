#include <gtest/gtest.h>

#include "game/rules/ball_stopped.h"
#include "rules_fixture.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {
namespace {

using testing::RulesGame;
using testing::RulesHarness;
using testing::SentTransfer;

// A stopped ball for the shooter, player 0, on the flat fairway patch.
void StopOnFairway(Game& game, RulesHarness& h) {
  h.course.Add({-100, -100, 100, 400, SURFACE_FAIRWAY, 2.0f});
  game.match.current_player = 0;
  game.players[0].strokes_this_hole = 3;
  game.shot.player = 0;
  game.shot.club = 5;
  game.shot.ball = Vector3(1.0f, 2.0f, 150.0f);
  game.shot.lie = SURFACE_FAIRWAY;
}

TEST(OnBallStoppedTest, PenaltyAndPowerBallCostOnEveryGameSentOnlyByTheShooters) {
  struct Case {
    uint8_t lie;
    uint8_t power_ball;
    int32_t balls;
    int32_t balls_after;
    std::vector<SentTransfer> sent;
  };
  const std::vector<Case> cases = {
      {SURFACE_WATER, 0, 10, 9, {{"ALICE", -1, BallTransferKind::kPenaltyBall}}},
      {SURFACE_OUT_OF_BOUNDS, 1, 10, 4,
       {{"ALICE", -1, BallTransferKind::kPenaltyBall},
        {"ALICE", -5, BallTransferKind::kPowerBall}}},
      {SURFACE_WATER, 0, 0, 0, {}},
      {SURFACE_FAIRWAY, 1, 4, 4, {}},
      {SURFACE_FAIRWAY, 1, 5, 0, {{"ALICE", -5, BallTransferKind::kPowerBall}}},
  };
  for (const Case& c : cases) {
    for (const int32_t me : {0, 1, 10}) {
      RulesHarness h;
      Game game = RulesGame(2, me, c.balls);
      RulesState rules;
      StopOnFairway(game, h);
      game.shot.lie = c.lie;
      game.shot.power_ball = c.power_ball;
      game.shot.start_lie = SURFACE_FAIRWAY;
      game.players[0].ball = Vector3(0.0f, 2.0f, 100.0f);
      ASSERT_TRUE(OnBallStopped(game, rules, h.services, game.shot));
      EXPECT_EQ(game.players[0].balls, c.balls_after) << int{c.lie} << " game " << me;
      EXPECT_EQ(h.outbox.transfers, me == 0 ? c.sent : std::vector<SentTransfer>{})
          << int{c.lie} << " game " << me;
    }
  }
}

TEST(OnBallStoppedTest, BeginnerLevelNamesThePenaltyEvenWithoutABall) {
  RulesHarness h;
  Game game = RulesGame(1, 0, 0);
  game.config.start.game_level = LevelNumber(GameLevel::kBeginner);
  RulesState rules;
  StopOnFairway(game, h);
  game.shot.lie = SURFACE_OUT_OF_BOUNDS;
  game.shot.power_ball = 1;
  OnBallStopped(game, rules, h.services, game.shot);
  EXPECT_EQ(h.chat.lines, (std::vector<std::string>{"T0 {id} {ballcount}", "T1 {id} {ballcount}"}));
}

TEST(OnBallStoppedTest, UpdatesTheShootersRecordsAndScoresAHoledBall) {
  RulesHarness h;
  Game game = RulesGame(2, 1);
  game.match.current_hole = 3;
  RulesState rules;
  StopOnFairway(game, h);
  game.players[0].lie = SURFACE_TEE;
  game.shot.holed = 1;
  game.shot.lie = SURFACE_GREEN;
  game.shot.ball = game.pin.position;
  ASSERT_TRUE(OnBallStopped(game, rules, h.services, game.shot));
  const PlayerState& p = game.players[0];
  EXPECT_EQ(p.ball, game.pin.position);
  EXPECT_EQ(p.previous_lie, SURFACE_TEE);
  EXPECT_EQ(p.lie, SURFACE_GREEN);
  EXPECT_EQ(p.holed, 1);
  EXPECT_EQ(p.last_club, 5);
  EXPECT_EQ(p.strokes_per_hole[3], 3);
  EXPECT_EQ(p.score_against_par, -1);
  EXPECT_EQ(p.total_strokes, 3);
  EXPECT_EQ(game.match.shot_counter, 1);
  EXPECT_EQ(game.match.game_state, STATE_BALL_STOPPED);
}

TEST(OnBallStoppedTest, OnlyTheFirstBallStopOfATurnApplies) {
  RulesHarness h;
  Game game = RulesGame(2, 0, 10);
  RulesState rules;
  StopOnFairway(game, h);
  game.shot.lie = SURFACE_WATER;
  h.course.Add({-1000, -1000, 1000, 1000, SURFACE_FAIRWAY, 2.0f});
  EXPECT_TRUE(ShouldPlayShot(rules));
  ASSERT_TRUE(OnBallStopped(game, rules, h.services, game.shot));
  const PlayerState after_first = game.players[0];
  // A conceded putt's stop and the shooter's own stop both arrive: the second changes nothing,
  // and a shot that still arrives is not played.
  const ShotRecord kept = game.shot;
  ShotRecord second = game.shot;
  second.lie = SURFACE_WATER;
  second.ball = Vector3(7.0f, 0.0f, 7.0f);
  EXPECT_FALSE(OnBallStopped(game, rules, h.services, second));
  EXPECT_EQ(game.shot, kept);  // the refused record is not left behind
  EXPECT_EQ(game.players[0], after_first);
  EXPECT_EQ(game.match.shot_counter, 1);
  EXPECT_FALSE(ShouldPlayShot(rules));
  OnTurnBegin(rules);
  EXPECT_TRUE(ShouldPlayShot(rules));
}

TEST(OnBallStoppedTest, RefusesAStopForNoPlayerOrWithAnUnknownLie) {
  struct Case {
    int32_t shooter;
    uint8_t lie;
    uint8_t start_lie;
  };
  for (const Case& c : {Case{2, 1, 1}, Case{-1, 1, 1}, Case{0, 9, 1}, Case{0, 1, 200}}) {
    RulesHarness h;
    Game game = RulesGame(2, 0);
    RulesState rules;
    StopOnFairway(game, h);
    game.match.current_player = c.shooter;
    game.shot.lie = c.lie;
    game.shot.start_lie = c.start_lie;
    const PlayerSlots before = game.players;
    EXPECT_FALSE(OnBallStopped(game, rules, h.services, game.shot));
    EXPECT_EQ(game.players, before);
    EXPECT_EQ(rules.ball_stop_applied, 0);
  }
}

TEST(CopyToPartnerTest, PartnerSharesBallAndStrokes) {
  RulesHarness h;
  Game game = RulesGame(4, 0);
  game.match.team_play = 1;
  game.match.current_hole = 2;
  RulesState rules;
  StopOnFairway(game, h);
  game.match.current_player = 3;
  game.players[3].strokes_this_hole = 4;
  game.players[3].lie = SURFACE_ROUGH;
  game.players[3].total_strokes = 7;
  game.players[3].score_against_par = 1;
  game.shot.holed = 1;
  game.shot.club = 13;
  game.shot.lie = SURFACE_GREEN;
  ASSERT_TRUE(OnBallStopped(game, rules, h.services, game.shot));
  const PlayerState& partner = game.players[2];
  EXPECT_EQ(partner.ball, game.shot.ball);
  EXPECT_EQ(partner.previous_lie, SURFACE_GREEN);
  EXPECT_EQ(partner.lie, SURFACE_GREEN);
  EXPECT_EQ(partner.holed, 1);
  EXPECT_EQ(partner.last_club, 13);
  EXPECT_EQ(partner.strokes_this_hole, 4);
  EXPECT_EQ(partner.strokes_per_hole[2], 4);
  EXPECT_EQ(partner.total_strokes, 11);
  EXPECT_EQ(partner.score_against_par, 1);
}

}  // namespace
}  // namespace wz::game
