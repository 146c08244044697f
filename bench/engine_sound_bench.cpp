#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/wave_file.h"
#include "platform/sound/null_audio_output.h"

namespace wz {
namespace {

std::vector<uint8_t> NoiseSamples(size_t bytes) {
  std::vector<uint8_t> samples(bytes);
  uint32_t state = 1;
  for (uint8_t& b : samples) {
    state = state * 214013u + 2531011u;
    b = static_cast<uint8_t>(state >> 16);
  }
  return samples;
}

// One audio callback's worth of output (1024 frames) with a number of effects playing, each at a
// rate other than the output's so that every frame is interpolated.
void BM_MixEffects(benchmark::State& state) {
  NullSoundDevice sound = OpenNullSoundDevice();
  const WaveFormat format = MakePcmFormat(2, 22050, 16);
  const std::vector<uint8_t> samples = NoiseSamples(22050 * 4);
  std::vector<std::unique_ptr<StaticSoundBuffer>> buffers;
  for (int64_t i = 0; i < state.range(0); ++i) {
    std::unique_ptr<StaticSoundBuffer> buffer =
        std::move(sound.device->CreateBuffer(format, samples.size()).Value());
    auto lock = buffer->Lock(0, samples.size());
    std::copy(samples.begin(), samples.end(), lock->first.begin());
    buffer->Unlock();
    buffer->Play(true);
    buffers.push_back(std::move(buffer));
  }
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    sound.device->Mixer().Mix(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixEffects)->Arg(1)->Arg(4)->Arg(16);

void BM_ParseWave(benchmark::State& state) {
  const std::vector<uint8_t> file =
      WriteWave(MakePcmFormat(2, 44100, 16), NoiseSamples(static_cast<size_t>(state.range(0))))
          .Value();
  for (auto _ : state) {
    ParsedWave wave = ParseWave(file);
    benchmark::DoNotOptimize(wave);
  }
}
BENCHMARK(BM_ParseWave)->Arg(1 << 10)->Arg(1 << 20);

}  // namespace
}  // namespace wz
