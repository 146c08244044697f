#include <benchmark/benchmark.h>

#include "engine/math/matrix4.h"

namespace wz {
namespace {

void BM_RotateVector(benchmark::State& state) {
  Vector3 v(1.5f, -2.25f, 3.125f);
  float heading = 0.0f;
  for (auto _ : state) {
    heading += 0.001f;
    benchmark::DoNotOptimize(v = RotateVector(v, 0.0f, heading, 0.0f));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RotateVector);

void BM_TransformPoint(benchmark::State& state) {
  Matrix4 m;
  SetViewMatrix(m, Vector3(10.0f, 5.0f, -20.0f), Vector3(12.5f, 0.5f, 40.0f),
                Vector3(0.0f, 1.0f, 0.0f));
  Vector3 p(3.5f, -1.25f, 8.0f);
  Vector3 out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TransformPoint(out, p, m));
    p.x += 0.5f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TransformPoint);

}  // namespace
}  // namespace wz
