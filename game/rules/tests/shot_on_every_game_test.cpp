// Every game of a room turns the same shot message into the same path and the same ruling.
#include <gtest/gtest.h>

#include "game/flight/ball_flight.h"
#include "game/flight/fixtures/test_hole.h"
#include "game/rules/ball_stopped.h"
#include "game/state/model_course.h"
#include "rules_fixture.h"

namespace wz::game {
namespace {

using testing::RulesHarness;
using testing::SentTransfer;

TEST(ShotOnEveryGameTest, PathsRecordsAndTransfersAgree) {
  auto hole = BuildTestHole();
  ModelCourse course;
  course.SetCourseModel(&hole->model);
  course.Build();

  struct Seat {
    Game game;
    RulesState rules;
    RulesHarness harness;
    Trajectory path;
  };
  std::vector<std::unique_ptr<Seat>> seats;
  for (const int32_t me : {0, 1, kObserverNumber}) {
    auto seat = std::make_unique<Seat>();
    seat->game = TestHoleGame(*hole);
    seat->game.config.start.my_no = me;
    seat->game.players[0].strokes_this_hole = 2;
    seat->game.players[0].ball = Vector3(0.0f, hole->GroundY(0.0f, 40.0f), 40.0f);
    seats.push_back(std::move(seat));
  }
  // The shooter's shot into the pond, as GM_SHOT carries it to every game.
  ShotRecord shot = seats[0]->game.shot;
  shot.ball = seats[0]->game.players[0].ball;
  shot.shot_start = shot.ball;
  shot.start_lie = SURFACE_FAIRWAY;
  shot.aim_point = Vector3(-40.0f, 0.0f, 105.0f);
  shot.club = 8;
  shot.ball_speed = 45.0f;
  shot.launch_angle = 25.0f;

  for (auto& seat : seats) {
    Game& game = seat->game;
    game.shot = shot;
    const ShotFlight flown = SimulateFlight(FlightInputsOf(game, shot, 0), hole->Flight());
    seat->path = flown.path;
    ApplyFlightResult(flown.result, game.shot);
    game.last_flight_surface = flown.result.last_surface;
    RulesServices services{course, seat->harness.chat, seat->harness.outbox,
                           seat->harness.screen, seat->harness.turns};
    ASSERT_TRUE(OnBallStopped(game, seat->rules, services, game.shot));
  }

  const Seat& first = *seats[0];
  EXPECT_EQ(first.game.players[0].lie, SURFACE_FAIRWAY);  // dropped out of the water
  EXPECT_EQ(first.game.players[0].strokes_this_hole, 3);   // with a penalty stroke
  EXPECT_EQ(first.game.players[0].balls, 99);              // and a penalty ball
  EXPECT_EQ(first.harness.outbox.transfers,
            (std::vector<SentTransfer>{{"ALICE", -1, BallTransferKind::kPenaltyBall}}));
  for (size_t n = 1; n < seats.size(); ++n) {
    const Seat& other = *seats[n];
    EXPECT_EQ(other.path.last_index, first.path.last_index);
    for (int32_t i = 0; i <= first.path.last_index; ++i) {
      const size_t step = static_cast<size_t>(i);
      EXPECT_EQ(other.path.points[step], first.path.points[step]) << step;
    }
    EXPECT_EQ(other.game.players, first.game.players);
    EXPECT_EQ(other.game.match, first.game.match);
    EXPECT_EQ(other.game.shot, first.game.shot);
    EXPECT_TRUE(other.harness.outbox.transfers.empty());
  }
}

}  // namespace
}  // namespace wz::game
