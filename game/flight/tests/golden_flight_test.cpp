// Every game of a room computes the ball path for itself, so the path must come out bit for bit
// the same on every machine and in every build. Each shot below was first checked to do what it
// should (the expectations in the table); its steps are kept here as hashes of their bits, so any
// later change of the arithmetic shows, naming the shot and the first step that moved.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/flight/ball_flight.h"
#include "game/flight/fixtures/test_hole.h"
#include "golden_flight_paths.h"

namespace wz::game {
namespace {

struct GoldenShot {
  const char* name;
  float ball_x, ball_z, aim_x, aim_z;
  uint8_t club;
  float speed, angle;
  uint8_t backspin = 0;
  float curve = 0.0f;
  float offset = 0.0f;
  Vector3 wind = {};
  int16_t strokes = 1;
  // What the shot must do, checked apart from the stored bits.
  uint8_t expected_lie;
  uint8_t expected_holed;
  std::function<bool(const Trajectory&, const ShotRecord&)> does_what_it_should;
};

bool AnyPoint(const Trajectory& path, const std::function<bool(const TrajectoryPoint&)>& test) {
  for (int32_t i = 0; i <= path.last_index; ++i) {
    if (test(path.points[static_cast<size_t>(i)])) return true;
  }
  return false;
}

bool Bounces(const Trajectory& path) {
  return AnyPoint(path, [](const TrajectoryPoint& p) { return p.bounce == 1; });
}

bool HitsTree(const Trajectory& path, char letter) {
  return AnyPoint(path, [letter](const TrajectoryPoint& p) {
    return p.impact_letter == static_cast<uint8_t>(letter);
  });
}

// The ball moved toward the tee again after it had come farther on the ground.
bool RollsBack(const Trajectory& path) {
  float farthest = -1e9f;
  for (int32_t i = 0; i <= path.last_index; ++i) {
    const TrajectoryPoint& p = path.points[static_cast<size_t>(i)];
    if (p.surface >= 0 && p.position.z > farthest) farthest = p.position.z;
  }
  return path.points[static_cast<size_t>(path.last_index)].position.z < farthest - 0.5f;
}

const std::vector<GoldenShot>& Shots() {
  static const std::vector<GoldenShot> shots = {
      {"drive bounces and rolls on the fairway", 0, -20, 0, 225, 0, 90, 10, 0, 1.0f, 0.5f,
       {0.2f, 0.0f, 0.3f}, 1, SURFACE_FAIRWAY, 0,
       [](const Trajectory& t, const ShotRecord&) {
         return Bounces(t) && t.last_index > 100 && t.points[55].surface == SURFACE_FAIRWAY;
       }},
      {"chip onto the sloping green spins back", 0, 185, 0, 225, 12, 28, 37.7f, 1, 0, 0, {}, 2,
       SURFACE_GREEN, 0, [](const Trajectory& t, const ShotRecord&) { return RollsBack(t); }},
      {"putt drops in the cup", 0, 222, 0, 225, 13, 3.0f, 0, 0, 0, 0, {}, 3, SURFACE_GREEN, 1,
       [](const Trajectory& t, const ShotRecord&) {
         return t.points[static_cast<size_t>(t.last_index)].visible == 0;
       }},
      {"putt too fast lips out", 0, 222, 0, 225, 13, 4.0f, 0, 0, 0, 0, {}, 3, SURFACE_GREEN, 0,
       [](const Trajectory&, const ShotRecord& s) { return s.ball.x > 0.5f; }},
      {"iron into the bunker", 0, 100, 31, 175, 8, 45, 25.35f, 0, 0, 0, {}, 2, SURFACE_BUNKER,
       0, [](const Trajectory& t, const ShotRecord&) { return Bounces(t); }},
      {"iron into the pond", 0, 40, -40, 105, 8, 45, 25, 0, 0, 0, {}, 2, SURFACE_WATER, 0,
       [](const Trajectory& t, const ShotRecord&) {
         return t.points[static_cast<size_t>(t.last_index)].visible == 0;
       }},
      {"long iron out of bounds", 0, 40, 130, 120, 4, 84, 15, 0, 0, 0, {}, 2,
       SURFACE_OUT_OF_BOUNDS, 0, [](const Trajectory& t, const ShotRecord&) { return Bounces(t); }},
      {"ball rolls onto ground of no known kind", 0, 0, -70, 30, 8, 40, 25, 0, 0, 0, {}, 2,
       SURFACE_OUT_OF_BOUNDS, 0,
       [](const Trajectory& t, const ShotRecord&) {
         return t.points[static_cast<size_t>(t.last_index) - 1].surface == SURFACE_OUT_OF_BOUNDS;
       }},
      {"opaque part of a turning tree strikes", 15, 40, 15, 80, 8, 40, 10, 0, 0, 0, {}, 2,
       SURFACE_FAIRWAY, 0, [](const Trajectory& t, const ShotRecord&) { return HitsTree(t, 'E'); }},
      {"transparent corner of a tree lets the ball pass", 12, 40, 12, 80, 8, 40, 10, 0, 0, 0, {},
       2, SURFACE_FAIRWAY, 0,
       [](const Trajectory& t, const ShotRecord&) {
         return !AnyPoint(t, [](const TrajectoryPoint& p) { return p.impact_letter != 0; });
       }},
      {"standing tree strikes", -15, 80, -15, 120, 8, 40, 12, 0, 0, 0, {}, 2, SURFACE_FAIRWAY, 0,
       [](const Trajectory& t, const ShotRecord&) { return HitsTree(t, '2'); }},
      {"stroke cap ends the hole", 0, -20, 0, 225, 0, 90, 10, 0, 0, 0, {}, 8, SURFACE_FAIRWAY, 1,
       [](const Trajectory&, const ShotRecord& s) { return s.gave_up == 1; }},
  };
  return shots;
}

uint32_t Mix(uint32_t hash, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    hash ^= (value >> (8 * i)) & 0xFFu;
    hash *= 16777619u;
  }
  return hash;
}

uint32_t PointHash(const TrajectoryPoint& p) {
  uint32_t h = 2166136261u;
  h = Mix(h, std::bit_cast<uint32_t>(p.position.x));
  h = Mix(h, std::bit_cast<uint32_t>(p.position.y));
  h = Mix(h, std::bit_cast<uint32_t>(p.position.z));
  h = Mix(h, static_cast<uint32_t>(p.surface) & 0xFFu);
  h = Mix(h, uint32_t{p.bounce} | uint32_t{p.impact} << 8 | uint32_t{p.impact_letter} << 16 |
                 uint32_t{p.visible} << 24);
  return h;
}

std::string Hex(uint32_t v) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

std::string Describe(const TrajectoryPoint& p) {
  char text[160];
  std::snprintf(text, sizeof text, "(%.4f, %.4f, %.4f) surface %d bounce %d impact %d letter %d",
                p.position.x, p.position.y, p.position.z, p.surface, p.bounce, p.impact,
                p.impact_letter);
  return text;
}

struct FlownShot {
  Trajectory path;
  ShotRecord shot;
};

FlownShot Fly(TestHole& hole, const GoldenShot& g) {
  Game game = TestHoleGame(hole);
  ShotRecord& s = game.shot;
  s.ball = Vector3(g.ball_x, hole.GroundY(g.ball_x, g.ball_z), g.ball_z);
  s.shot_start = s.ball;
  s.aim_point = Vector3(g.aim_x, 0.0f, g.aim_z);
  s.distance_to_pin = DistanceXZ(s.ball, game.pin.position);
  s.club = g.club;
  s.ball_speed = g.speed;
  s.launch_angle = g.angle;
  s.backspin = g.backspin;
  s.curve = g.curve;
  s.direction_offset = g.offset;
  s.wind = g.wind;
  game.players[0].strokes_this_hole = g.strokes;
  const ShotFlight flight = SimulateFlight(FlightInputsOf(game, s, 0), hole.Flight());
  FlownShot flown{flight.path, s};
  ApplyFlightResult(flight.result, flown.shot);
  return flown;
}

TEST(GoldenFlightTest, ShotsDoWhatTheyShould) {
  auto hole = BuildTestHole();
  for (const GoldenShot& g : Shots()) {
    SCOPED_TRACE(g.name);
    const FlownShot flown = Fly(*hole, g);
    EXPECT_EQ(flown.shot.lie, g.expected_lie);
    EXPECT_EQ(flown.shot.holed, g.expected_holed);
    EXPECT_TRUE(g.does_what_it_should(flown.path, flown.shot));
  }
}

TEST(GoldenFlightTest, PathsMatchTheStoredBits) {
  auto hole = BuildTestHole();
  EXPECT_EQ(Shots().size(), kGoldenFlightPaths.size());
  std::string listing;
  bool all_equal = true;
  for (size_t n = 0; n < Shots().size(); ++n) {
    const GoldenShot& g = Shots()[n];
    const FlownShot flown = Fly(*hole, g);
    std::vector<std::string> steps;
    for (int32_t i = 0; i <= flown.path.last_index; ++i) {
      steps.push_back(Hex(PointHash(flown.path.points[static_cast<size_t>(i)])));
    }
    listing += "    {";
    for (size_t i = 0; i < steps.size(); ++i) {
      listing += (i % 10 == 0 ? "\n     " : " ") + ("\"" + steps[i] + "\",");
    }
    listing += "},\n";

    const std::vector<std::string> expected =
        n < kGoldenFlightPaths.size() ? kGoldenFlightPaths[n] : std::vector<std::string>{};
    for (size_t i = 0; i < std::max(steps.size(), expected.size()); ++i) {
      const std::string now = i < steps.size() ? steps[i] : "(none)";
      const std::string was = i < expected.size() ? expected[i] : "(none)";
      if (now == was) continue;
      all_equal = false;
      ADD_FAILURE() << "shot \"" << g.name << "\": first differing step " << i << ", now "
                    << (i < steps.size()
                            ? Describe(flown.path.points[i])
                            : std::string("past the end"))
                    << " (stored " << was << ", now " << now << ")";
      break;
    }
  }
  if (!all_equal) std::printf("paths now:\n%s", listing.c_str());
}

}  // namespace
}  // namespace wz::game
