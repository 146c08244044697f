#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/geometry/fixtures/course_builder.h"
#include "engine/geometry/terrain_queries.h"

namespace wz {
namespace {

// A rolling course of 20,000 triangles over 400 x 400 yards (100 x 100 squares of 4 yards).
const MeshModel& BenchCourse() {
  static const MeshModel course = [] {
    MeshModel c;
    AddGroundPatch(c, "FWY01", -200, -50, 200, 350, 4, [](double x, double z) {
      return 3.0 + 0.02 * z + 1.5 * std::sin(x * 0.05) * std::cos(z * 0.04);
    });
    return c;
  }();
  return course;
}

void BM_BuildTerrainGrid(benchmark::State& state) {
  const MeshModel& course = BenchCourse();
  for (auto _ : state) {
    CourseCollision collision;
    benchmark::DoNotOptimize(BuildTerrainGrid(collision, course));
  }
  state.counters["triangles"] = static_cast<double>(course.groups[0].indices.size() / 3);
}
BENCHMARK(BM_BuildTerrainGrid)->Unit(benchmark::kMillisecond);

class BuiltCourse {
 public:
  BuiltCourse() { BuildTerrainGrid(collision, BenchCourse()); }
  CourseCollision collision;
};

void BM_QueryTerrain(benchmark::State& state) {
  static const BuiltCourse built;
  float x = -150.0f;
  for (auto _ : state) {
    Vector3 p(x, 0.0f, 100.0f + x * 0.5f);
    Vector3 normal;
    uint16_t group = 0;
    benchmark::DoNotOptimize(QueryTerrain(built.collision, BenchCourse(), p, normal, group));
    x = x < 150.0f ? x + 0.37f : -150.0f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueryTerrain);

// One ball-flight step: a 10-yard descending segment that reaches the ground.
void BM_TraceTerrainStep(benchmark::State& state) {
  static const BuiltCourse built;
  float x = -150.0f;
  for (auto _ : state) {
    const Vector3 from(x, 12.0f, 100.0f);
    const Vector3 to(x + 6.0f, 0.0f, 106.0f);
    Vector3 hit;
    Vector3 normal;
    uint16_t group = 0;
    benchmark::DoNotOptimize(
        TraceTerrain(built.collision, BenchCourse(), from, to, hit, normal, group));
    x = x < 150.0f ? x + 0.37f : -150.0f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TraceTerrainStep);

// A whole 250-yard shot traced in one call, passing above the ground until it lands.
void BM_TraceTerrainShot(benchmark::State& state) {
  static const BuiltCourse built;
  for (auto _ : state) {
    Vector3 hit;
    Vector3 normal;
    uint16_t group = 0;
    benchmark::DoNotOptimize(TraceTerrain(built.collision, BenchCourse(),
                                          Vector3(0.0f, 30.0f, -40.0f),
                                          Vector3(20.0f, -2.0f, 300.0f), hit, normal, group));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TraceTerrainShot);

}  // namespace
}  // namespace wz
