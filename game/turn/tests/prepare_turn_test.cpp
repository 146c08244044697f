#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/records/swing_kind.h"
#include "game/testing/fake_services.h"
#include "game/turn/turn_control.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {
namespace {

using Log = std::vector<std::string>;

// Tee at (0, 0, 0), the hole's aim point 200 yards out, the pin at 400 on a flat green; the
// fairway rises 0.1 yards per yard toward the hole.
class PrepareTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.course.Add({-20, 380, 20, 420, SURFACE_GREEN, 5.0f});
    fake.course.Add({-100, -10, 100, 500, SURFACE_FAIRWAY, 0.0f, 0.0f, 0.1f});
    game.match.player_count = 2;
    game.match.current_player = 1;
    game.hole.tee = {0.0f, 0.0f, 0.0f};
    game.hole.aim_point = {0.0f, 0.0f, 200.0f};
    game.hole.par = 4;
    game.match.pin = {0.0f, 5.0f, 400.0f};
    game.shot.lie_difficulty = 3;
    game.shot.ball_speed = 99.0f;  // the previous shot's
    PlayerState& p = game.players[1];
    p.ball = {0.0f, 5.0f, 50.0f};
    p.lie = SURFACE_FAIRWAY;
    p.last_club = 5;
    p.strokes_this_hole = 1;
    p.ground_normal = {0.0f, 1.0f, 0.0f};
  }

  testing::FakeServices fake;
  Game game;
  OwnPlay own;
};

TEST_F(PrepareTurnTest, FillsTheShotRecordForTheShooter) {
  fake.clock.Advance(700);
  PrepareTurn(game, own, fake.services);
  const ShotRecord& shot = game.shot;
  EXPECT_EQ(shot.player, 1);
  EXPECT_EQ(shot.lie_difficulty, 3);
  EXPECT_EQ(shot.ball_speed, 0.0f);
  EXPECT_EQ(shot.ball, game.players[1].ball);
  EXPECT_EQ(shot.shot_start, game.players[1].ball);
  EXPECT_EQ(shot.distance_to_pin, 350.0f);
  EXPECT_EQ(shot.lie, SURFACE_FAIRWAY);
  EXPECT_EQ(shot.start_lie, SURFACE_FAIRWAY);
  EXPECT_EQ(shot.aim_point, game.hole.aim_point);  // par 4, nearer the tee than half way
  EXPECT_EQ(shot.club, 5);
  EXPECT_EQ(shot.swing_kind, SWING_IRON);
  EXPECT_EQ(shot.ground_normal, Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(game.players[1].strokes_this_hole, 2);
  EXPECT_EQ(game.players[0].strokes_this_hole, 0);
  // Uphill toward the aim point: front 0.2 yards above back over 4 yards; flat across.
  EXPECT_FLOAT_EQ(shot.slope_along, static_cast<float>(std::atan2(0.4, 4.0)));
  EXPECT_EQ(shot.slope_across, 0.0f);
  EXPECT_EQ(own.input.selectors_shown, 1);
  EXPECT_EQ(own.input.grid_shown, 0);
  EXPECT_EQ(own.input.golfer_shown, 1);
  EXPECT_EQ(own.input.hint_phase, 1);
  EXPECT_EQ(own.input.turn_start_time, fake.clock.TimeMs());
  EXPECT_EQ(own.input.spin_allowed, 0);  // club 5
  EXPECT_TRUE(fake.hooks.log.empty());
}

TEST_F(PrepareTurnTest, AimPointByParAndDistance) {
  struct Case {
    uint8_t par;
    float ball_z;
    Vector3 aim;
  };
  const std::vector<Case> cases = {
      {4, 50.0f, {0, 0, 200}},   {5, 99.0f, {0, 0, 200}}, {4, 100.0f, {0, 5, 400}},
      {3, 50.0f, {0, 5, 400}},
  };
  for (const Case& c : cases) {
    Game turn = game;
    turn.hole.par = c.par;
    turn.players[1].ball = {0.0f, 0.0f, c.ball_z};
    PrepareTurn(turn, own, fake.services);
    EXPECT_EQ(turn.shot.aim_point, c.aim) << int{c.par} << " at " << c.ball_z;
  }
}

TEST_F(PrepareTurnTest, OnTheGreenThePutterAndTheGrid) {
  game.players[1].ball = {0.0f, 5.0f, 395.0f};
  game.players[1].lie = SURFACE_GREEN;
  game.config.start.my_no = 1;
  own.input.spin_allowed = 1;
  PrepareTurn(game, own, fake.services);
  EXPECT_EQ(game.shot.club, kPutter);
  EXPECT_EQ(game.shot.swing_kind, SWING_PUTT);
  EXPECT_EQ(own.input.selectors_shown, 0);
  EXPECT_EQ(own.input.grid_shown, 1);
  EXPECT_EQ(own.input.spin_allowed, 0);  // own turn on the green
  EXPECT_EQ(game.shot.slope_along, 0.0f);

  Game other = game;
  OwnPlay other_own;
  other.config.start.my_no = 0;
  PrepareTurn(other, other_own, fake.services);
  EXPECT_EQ(other_own.input.spin_allowed, 1);  // the putter is club 13; another game's turn
}

TEST_F(PrepareTurnTest, PrizeChecksAfterEveryFirstShot) {
  struct Case {
    uint8_t par;
    int32_t shot_counter;
    bool opt_near;
    bool opt_longist;
    Log hooks;
  };
  const std::vector<Case> cases = {
      {3, 2, true, true, {"nearest"}}, {5, 2, true, true, {"longest"}},
      {4, 2, true, true, {}},          {3, 1, true, true, {}},
      {3, 2, false, true, {}},         {5, 2, true, false, {}},
  };
  for (const Case& c : cases) {
    Game turn = game;
    turn.hole.par = c.par;
    turn.match.shot_counter = c.shot_counter;
    turn.config.start.opt_near = c.opt_near;
    turn.config.start.opt_longist = c.opt_longist;
    testing::FakeServices local;
    local.course.Add({-100, -10, 100, 500, SURFACE_FAIRWAY});
    PrepareTurn(turn, own, local.services);
    EXPECT_EQ(local.hooks.log, c.hooks) << int{c.par} << " after " << c.shot_counter;
  }
}

TEST_F(PrepareTurnTest, BeginnerLevelChoosesTheClub) {
  game.config.start.game_level = LevelNumber(GameLevel::kBeginner);
  PrepareTurn(game, own, fake.services);
  EXPECT_EQ(game.shot.club, 3);  // 350 yards from the fairway
  EXPECT_EQ(game.shot.swing_kind, SWING_DRIVER);
  EXPECT_EQ(fake.hooks.log, Log{"present"});
  EXPECT_EQ(own.swing.power_hint_mark, 8);
}

TEST_F(PrepareTurnTest, TeamPartnerCountsTheStrokeToo) {
  game.match.team_play = 1;
  game.match.player_count = 4;
  game.match.current_player = 2;
  game.players[2] = game.players[1];
  game.players[2].strokes_this_hole = 3;
  PrepareTurn(game, own, fake.services);
  EXPECT_EQ(game.players[2].strokes_this_hole, 4);
  EXPECT_EQ(game.players[3].strokes_this_hole, 4);
}

TEST_F(PrepareTurnTest, GiveVotesOpenOnceEveryPlayerIsReady) {
  game.match.first_turn = 1;
  game.players[0].give_vote = 1;
  game.players[0].ready = 1;
  PrepareTurn(game, own, fake.services);
  EXPECT_EQ(game.match.first_turn, 1);  // player 1 not ready yet
  EXPECT_EQ(game.give_allowed, 0);

  game.players[1].ready = 1;
  PrepareTurn(game, own, fake.services);
  EXPECT_EQ(game.match.first_turn, 0);
  EXPECT_EQ(game.players[0].give_vote, 0);
  EXPECT_EQ(game.give_allowed, 1);
  EXPECT_EQ(own.input.give_vote_available, 1);
}

TEST_F(PrepareTurnTest, ShooterOutsideThePlayersIsIgnored) {
  game.match.current_player = 2;
  const ShotRecord before = game.shot;
  PrepareTurn(game, own, fake.services);
  EXPECT_EQ(game.shot, before);
}

TEST_F(PrepareTurnTest, BallOnItsAimPointLiesFlat) {
  game.hole.par = 3;
  game.match.pin = {0.0f, 0.0f, 50.0f};
  PrepareTurn(game, own, fake.services);
  EXPECT_EQ(game.shot.slope_along, 0.0f);
  EXPECT_EQ(game.shot.slope_across, 0.0f);
  EXPECT_TRUE(IsValidShotRecord(game.shot));
}

}  // namespace
}  // namespace wz::game
