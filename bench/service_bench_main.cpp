// The service's benchmarks end non-zero when one of them could not do the work it names.
#include <benchmark/benchmark.h>

#include "service_clients.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return wz::AnyBenchmarkFailed() ? 1 : 0;
}
