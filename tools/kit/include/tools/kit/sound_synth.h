#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/kit/kit_random.h"

namespace wz::tools {

// A small synthesizer for the kit's sounds: mono float samples that the generators add voices
// into, then turn into 16-bit wave data.
inline constexpr uint32_t kKitSampleRate = 22050;

class SoundBuffer {
 public:
  explicit SoundBuffer(double seconds);


  // A sine that starts at `start` seconds with the given frequency glide and an exponential decay
  // (amplitude halves every `half_life` seconds) after a short attack.
  void Tone(double start, double length, double freq_from, double freq_to, double amplitude,
            double half_life, double attack = 0.002);
  // Noise through a one-pole low pass (cutoff in Hz), with the same envelope.
  void Noise(KitRandom& random, double start, double length, double cutoff, double amplitude,
             double half_life, double attack = 0.001);
  // Noise through a resonant band pass around `centre` Hz.
  void BandNoise(KitRandom& random, double start, double length, double centre, double q,
                 double amplitude, double half_life, double attack = 0.001);
  // Adds another buffer's samples starting at `start` seconds, wrapping past the end when `wrap`.
  void Mix(const SoundBuffer& other, double start, double gain, bool wrap = false);

  // 16-bit little-endian samples, scaled so the loudest peak reaches `peak` (0..1).
  std::vector<uint8_t> ToPcm16(double peak) const;

 private:
  std::vector<float> samples_;
};

}  // namespace wz::tools
