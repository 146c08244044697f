// The whole ball path is computed when the shot arrives, before anything moves: these show how
// long the longest paths take on the test hole.
#include <benchmark/benchmark.h>

#include "game/flight/ball_flight.h"
#include "game/flight/fixtures/test_hole.h"

namespace wz {
namespace {

void FlyShot(benchmark::State& state, const Vector3& ball_xz, uint8_t club, float speed,
             float angle) {
  auto hole = game::BuildTestHole();
  game::Game game = TestHoleGame(*hole);
  const game::ShotRecord start = [&] {
    game::ShotRecord s = game.shot;
    s.ball = Vector3(ball_xz.x, hole->GroundY(ball_xz.x, ball_xz.z), ball_xz.z);
    s.shot_start = s.ball;
    s.distance_to_pin = DistanceXZ(s.ball, game.pin.position);
    s.club = club;
    s.ball_speed = speed;
    s.launch_angle = angle;
    return s;
  }();
  int32_t steps = 0;
  for (auto _ : state) {
    const game::ShotFlight flown = SimulateFlight(FlightInputsOf(game, start, 0), hole->Flight());
    steps = flown.path.last_index;
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = steps;
}

void BM_SimulateFlightDrive(benchmark::State& state) {
  FlyShot(state, Vector3(0.0f, 0.0f, -20.0f), 0, 114.0f, 10.0f);
}
BENCHMARK(BM_SimulateFlightDrive);

void BM_SimulateFlightLongPutt(benchmark::State& state) {
  FlyShot(state, Vector3(0.0f, 0.0f, 202.0f), game::kPutter, 14.0f, 0.0f);
}
BENCHMARK(BM_SimulateFlightLongPutt);

}  // namespace
}  // namespace wz
