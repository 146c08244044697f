#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/fake_services.h"
#include "game/turn/turn_control.h"

namespace wz::game {
namespace {

using Log = std::vector<std::string>;

// Tee at (0, 0, 0), green point at (0, 0, 400); the green is a 4 x 4 yard patch around it.
class BeginTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake.course.Add({-2, 398, 2, 402, SURFACE_GREEN, 3.0f});
    fake.course.Add({-100, -10, 100, 500, SURFACE_FAIRWAY, 1.0f});
    game.match.player_count = 3;
    game.config.start.start_hole = 0;
    game.config.start.end_hole = 17;
    game.hole.tee = {0.0f, 0.0f, 0.0f};
    game.hole.aim_point = {0.0f, 0.0f, 200.0f};
    game.hole.par = 4;
    game.match.green_point = {0.0f, 3.0f, 400.0f};
    game.match.pin = {0.0f, 0.0f, 400.0f};
    game.sky_picture_count = 3;
    for (PlayerState& p : game.players) p.ball = game.hole.tee;
  }

  void Script(std::initializer_list<int> draws) {
    for (int draw : draws) fake.random.Push(draw);
  }

  testing::FakeServices fake;
  Game game;
};

TEST_F(BeginTurnTest, FirstTurnDrawsPinSkyShooterAndFullWind) {
  // Off the green first (x and z 5 yards off), then the middle of the square; sky 2; full wind.
  Script({0, 0, 16384, 16384, 32767, 32767, 0});
  BeginTurn(game, fake.services);
  EXPECT_EQ(fake.outbox.log, (Log{"pin", "wind", "turn"}));
  ASSERT_EQ(fake.outbox.pins.size(), 1u);
  const PinRecord& pin = fake.outbox.pins[0];
  EXPECT_NEAR(pin.position.x, 0.0f, 1e-3);
  EXPECT_NEAR(pin.position.z, 400.0f, 1e-3);
  EXPECT_EQ(pin.position.y, 3.0f);
  EXPECT_EQ(pin.sky_index, 2);
  EXPECT_EQ(game.match.pin, pin.position);
  EXPECT_EQ(game.hole.aim_point, Vector3(0.0f, 0.0f, 200.0f));  // the aim point stays
  EXPECT_EQ(game.match.tee_order, (std::array<uint8_t, 4>{0, 1, 2, 3}));
  ASSERT_EQ(fake.outbox.turns.size(), 1u);
  EXPECT_EQ(fake.outbox.turns[0].player, 0);
  EXPECT_EQ(fake.outbox.turns[0].lie_difficulty, 0);  // on the tee point
  EXPECT_EQ(game.wind, (WindState{0.0f, 3.0f}));
  EXPECT_EQ(game.last_wind_change, fake.clock.TimeMs());
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

TEST_F(BeginTurnTest, AimPointFollowsAPinThatStoodOnIt) {
  // A par 3 whose aim point is its green point.
  game.hole.par = 3;
  game.hole.aim_point = {0.0f, 0.0f, 400.0f};
  Script({20000, 20000, 0, 0, 0});
  BeginTurn(game, fake.services);
  EXPECT_EQ(game.hole.aim_point, game.pin.position);
  EXPECT_EQ(game.match.pin, game.pin.position);
  EXPECT_NE(game.pin.position.x, 0.0f);
}

TEST_F(BeginTurnTest, PinDrawGivesUpOnTheGreenPoint) {
  Game no_green = game;
  testing::FakeServices bare;
  bare.course.Add({-100, -10, 100, 500, SURFACE_FAIRWAY, 1.0f});
  for (int i = 0; i < 2 * kMaxPinDraws; ++i) bare.random.Push(16384);
  bare.random.Push(0);  // sky
  bare.random.Push(0);  // wind
  bare.random.Push(0);
  BeginTurn(no_green, bare.services);
  ASSERT_EQ(bare.outbox.pins.size(), 1u);
  EXPECT_EQ(bare.outbox.pins[0].position, game.match.green_point);
  EXPECT_EQ(bare.random.Remaining(), 0u);
}

TEST_F(BeginTurnTest, WithoutSkyPicturesTheSkyIndexIsZero) {
  game.sky_picture_count = 0;
  Script({16384, 16384, 32767, 0, 0});
  BeginTurn(game, fake.services);
  EXPECT_EQ(game.pin.sky_index, 0);
}

TEST_F(BeginTurnTest, HoleOverAsksOnceForTheNextHole) {
  game.match.hole_over = 1;
  BeginTurn(game, fake.services);
  BeginTurn(game, fake.services);
  EXPECT_EQ(fake.outbox.log, Log{"next_hole"});
  EXPECT_EQ(game.match.next_hole_sent, 1);
}

struct ShooterCase {
  std::string name;
  std::array<float, 3> distance;  // from the pin along z
  std::array<int32_t, 3> holed;
  int32_t timed_out;
  uint8_t shooter;
};

class ShooterOrderTest : public BeginTurnTest,
                         public ::testing::WithParamInterface<ShooterCase> {};

// After the tee shots the farthest ball plays; ties keep player order; holed balls and, while
// others still play, the timed-out player come last.
TEST_P(ShooterOrderTest, FarthestFirst) {
  const ShooterCase& c = GetParam();
  game.match.shot_counter = 3;
  for (size_t i = 0; i < 3; ++i) {
    game.players[i].ball = {0.0f, 0.0f, 400.0f - c.distance[i]};
    game.players[i].holed = c.holed[i];
    game.players[i].lie = SURFACE_GREEN;  // difficulty 7 without a draw
  }
  game.timed_out_player = c.timed_out;
  Script({16384, 16384});
  BeginTurn(game, fake.services);
  EXPECT_EQ(game.shot.player, c.shooter);
  EXPECT_EQ(fake.outbox.log, (Log{"wind", "turn"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShooterOrderTest,
    ::testing::Values(ShooterCase{"farthest", {10, 30, 20}, {0, 0, 0}, -1, 1},
                      ShooterCase{"tie_keeps_lower_number", {10, 30, 30}, {0, 0, 0}, -1, 1},
                      ShooterCase{"holed_plays_no_more", {10, 30, 20}, {0, 1, 0}, -1, 2},
                      ShooterCase{"timed_out_waits", {10, 30, 20}, {0, 0, 0}, 1, 2},
                      ShooterCase{"timed_out_last_one_left", {0, 30, 0}, {1, 0, 1}, 1, 1},
                      ShooterCase{"all_equal", {5, 5, 5}, {0, 0, 0}, -1, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(BeginTurnTest, TeeShotsFollowTheTeeOrder) {
  game.match.shot_counter = 2;
  game.match.tee_order = {2, 0, 1, 3};
  Script({16384, 16384});
  BeginTurn(game, fake.services);
  EXPECT_EQ(game.shot.player, 1);
}

TEST_F(BeginTurnTest, SinglePlayerAlwaysShoots) {
  game.match.player_count = 1;
  game.match.shot_counter = 4;
  game.players[0].lie = SURFACE_GREEN;
  Script({16384, 16384});
  BeginTurn(game, fake.services);
  EXPECT_EQ(game.shot.player, 0);
}

TEST_F(BeginTurnTest, LaterHolesTeeOffInOrderOfTheLastHole) {
  game.match.current_hole = 5;
  game.players[0].strokes_per_hole[4] = 5;
  game.players[1].strokes_per_hole[4] = 3;
  game.players[2].strokes_per_hole[4] = 3;
  game.timed_out_player = 2;
  OrderByLastHole(game);
  EXPECT_EQ(game.match.tee_order[0], 1);
  EXPECT_EQ(game.match.tee_order[1], 2);
  EXPECT_EQ(game.match.tee_order[2], 0);
  EXPECT_EQ(game.timed_out_player, -1);
}

class TeamTurnTest : public BeginTurnTest {
 protected:
  void SetUp() override {
    BeginTurnTest::SetUp();
    game.match.player_count = 4;
    game.match.team_play = 1;
    game.match.tee_order = {0, 1, 0, 1};
    game.match.team_order = {1, 3};
  }
};

TEST_F(TeamTurnTest, PartnersAlternateWithinTheirTeam) {
  NextTeamPlayer(game);  // team 0 opens with player 0
  EXPECT_EQ(game.shot.player, 0);
  game.match.shot_counter = 1;
  NextTeamPlayer(game);  // team 1 with player 2
  EXPECT_EQ(game.shot.player, 2);
  game.match.shot_counter = 2;
  game.players[0].ball = {0.0f, 0.0f, 200.0f};
  game.players[2].ball = {0.0f, 0.0f, 300.0f};
  NextTeamPlayer(game);  // team 0 lies farther: player 1
  EXPECT_EQ(game.shot.player, 1);
  game.match.shot_counter = 3;
  game.players[2].ball = game.players[0].ball;
  NextTeamPlayer(game);  // equal: team 1, player 3
  EXPECT_EQ(game.shot.player, 3);
  game.match.shot_counter = 4;
  game.players[0].holed = 1;
  NextTeamPlayer(game);  // team 0 holed: team 1, player 2
  EXPECT_EQ(game.shot.player, 2);
  EXPECT_EQ(game.match.team_order, (std::array<uint8_t, 2>{1, 2}));
}

TEST_F(TeamTurnTest, TheTeamThatTookFewerStrokesOpensTheNextHole) {
  game.match.current_hole = 3;
  game.players[0].strokes_per_hole[2] = 6;
  game.players[2].strokes_per_hole[2] = 4;
  NextTeamPlayer(game);
  EXPECT_EQ(game.match.tee_order[0], 1);
  EXPECT_EQ(game.shot.player, 2);

  game.players[2].strokes_per_hole[2] = 6;  // ties: team 0 first
  OrderTeams(game);
  EXPECT_EQ(game.match.tee_order[0], 0);
  EXPECT_EQ(game.match.tee_order[1], 1);
}

struct LieCase {
  std::string name;
  uint8_t lie;
  Vector3 ball;
  std::vector<int> draws;
  uint8_t difficulty;
  uint8_t par = 4;
  uint8_t last_flight_surface = SURFACE_FAIRWAY;
  uint8_t previous_lie = SURFACE_FAIRWAY;
};

class LieDifficultyTest : public BeginTurnTest, public ::testing::WithParamInterface<LieCase> {};

TEST_P(LieDifficultyTest, DrawnFromTheLie) {
  const LieCase& c = GetParam();
  game.match.player_count = 1;
  game.match.shot_counter = 1;
  game.hole.par = c.par;
  game.last_flight_surface = c.last_flight_surface;
  game.players[0].lie = c.lie;
  game.players[0].previous_lie = c.previous_lie;
  game.players[0].ball = c.ball;
  for (int draw : c.draws) fake.random.Push(draw);
  Script({16384, 16384});  // the wind walk
  BeginTurn(game, fake.services);
  EXPECT_EQ(game.shot.lie_difficulty, c.difficulty);
  EXPECT_EQ(fake.random.Remaining(), 0u);
}

const Vector3 kNearTee{0, 0, 50};
const Vector3 kMidHole{0, 0, 250};
const Vector3 kNearGreen{0, 0, 340};
const Vector3 kFarRough{0, 0, 150};

INSTANTIATE_TEST_SUITE_P(
    Cases, LieDifficultyTest,
    ::testing::Values(
        LieCase{"green", SURFACE_GREEN, kNearGreen, {}, 7},
        LieCase{"tee_point", SURFACE_TEE, {0, 5, 0}, {}, 0},
        LieCase{"tee_off_point", SURFACE_TEE, {0.5f, 0, 0}, {}, 1},
        LieCase{"fairway_near_tee_first_hits", SURFACE_FAIRWAY, kNearTee, {150}, 2},
        LieCase{"fairway_near_tee_second_hits", SURFACE_FAIRWAY, kNearTee, {0, 250}, 3},
        LieCase{"fairway_near_tee_clean", SURFACE_FAIRWAY, kNearTee, {0, 0}, 1},
        LieCase{"fairway_landing_zone", SURFACE_FAIRWAY, kMidHole, {15}, 2},
        LieCase{"fairway_landing_zone_par3", SURFACE_FAIRWAY, kMidHole, {60}, 2, 3},
        LieCase{"fairway_landing_zone_par3_clean", SURFACE_FAIRWAY, kMidHole, {15, 0}, 1, 3},
        LieCase{"fairway_after_water", SURFACE_FAIRWAY, kMidHole, {}, 1, 4, SURFACE_WATER},
        LieCase{"fairway_after_out_of_bounds", SURFACE_FAIRWAY, kMidHole, {}, 1, 4,
                SURFACE_OUT_OF_BOUNDS},
        LieCase{"rough_near_green_deep", SURFACE_ROUGH, kNearGreen, {4}, 4},
        LieCase{"rough_near_green", SURFACE_ROUGH, kNearGreen, {5}, 3},
        LieCase{"rough_far_deep", SURFACE_ROUGH, kFarRough, {7}, 4},
        LieCase{"rough_far", SURFACE_ROUGH, kFarRough, {4}, 3},
        LieCase{"bunker_near_green_buried", SURFACE_BUNKER, kNearGreen, {15}, 6},
        LieCase{"bunker_near_green", SURFACE_BUNKER, kNearGreen, {16}, 5},
        LieCase{"bunker_far_buried", SURFACE_BUNKER, kFarRough, {11}, 6},
        LieCase{"bunker_far", SURFACE_BUNKER, kFarRough, {12}, 5},
        LieCase{"bunker_again", SURFACE_BUNKER, kNearGreen, {}, 5, 4, SURFACE_BUNKER,
                SURFACE_BUNKER},
        LieCase{"cart_way", SURFACE_WAY, kMidHole, {}, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wz::game
