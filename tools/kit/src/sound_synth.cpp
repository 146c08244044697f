#include "tools/kit/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wz::tools {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Envelope(double t, double attack, double half_life) {
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  return rise * std::exp2(-t / half_life);
}

}  // namespace

SoundBuffer::SoundBuffer(double seconds)
    : samples_(static_cast<size_t>(std::max(0.0, seconds) * kKitSampleRate), 0.0f) {}

void SoundBuffer::Tone(double start, double length, double freq_from, double freq_to,
                       double amplitude, double half_life, double attack) {
  const size_t first = static_cast<size_t>(start * kKitSampleRate);
  const size_t count = static_cast<size_t>(length * kKitSampleRate);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = double(i) / kKitSampleRate;
    const double f = freq_from + (freq_to - freq_from) * (t / length);
    phase += kTwoPi * f / kKitSampleRate;
    // A short fade at the end keeps the cut silent.
    const double tail = std::min(1.0, (length - t) / 0.005);
    samples_[first + i] += static_cast<float>(std::sin(phase) * amplitude * Envelope(t, attack, half_life) * tail);
  }
}

void SoundBuffer::Noise(KitRandom& random, double start, double length, double cutoff,
                        double amplitude, double half_life, double attack) {
  const size_t first = static_cast<size_t>(start * kKitSampleRate);
  const size_t count = static_cast<size_t>(length * kKitSampleRate);
  const double k = 1 - std::exp(-kTwoPi * cutoff / kKitSampleRate);
  double state = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = double(i) / kKitSampleRate;
    state += k * (random.Range(-1, 1) - state);
    const double tail = std::min(1.0, (length - t) / 0.005);
    samples_[first + i] += static_cast<float>(state * amplitude * Envelope(t, attack, half_life) * tail);
  }
}

void SoundBuffer::BandNoise(KitRandom& random, double start, double length, double centre, double q,
                            double amplitude, double half_life, double attack) {
  // A state-variable band pass.
  const size_t first = static_cast<size_t>(start * kKitSampleRate);
  const size_t count = static_cast<size_t>(length * kKitSampleRate);
  const double f = 2 * std::sin(std::numbers::pi * std::min(centre, kKitSampleRate / 6.0) / kKitSampleRate);
  const double damping = 1.0 / std::max(q, 0.5);
  double low = 0, band = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    const double t = double(i) / kKitSampleRate;
    const double high = random.Range(-1, 1) - low - damping * band;
    band += f * high;
    low += f * band;
    const double tail = std::min(1.0, (length - t) / 0.005);
    samples_[first + i] += static_cast<float>(band * amplitude * Envelope(t, attack, half_life) * tail);
  }
}

void SoundBuffer::Mix(const SoundBuffer& other, double start, double gain, bool wrap) {
  const size_t first = static_cast<size_t>(start * kKitSampleRate);
  for (size_t i = 0; i < other.samples_.size(); ++i) {
    size_t at = first + i;
    if (at >= samples_.size()) {
      if (!wrap || samples_.empty()) break;
      at %= samples_.size();
    }
    samples_[at] += static_cast<float>(other.samples_[i] * gain);
  }
}

std::vector<uint8_t> SoundBuffer::ToPcm16(double peak) const {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
  std::vector<uint8_t> bytes;
  bytes.reserve(samples_.size() * 2);
  for (float s : samples_) {
    const auto v = static_cast<int16_t>(std::clamp(std::lround(s * scale), -32768L, 32767L));
    bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
  }
  return bytes;
}

}  // namespace wz::tools
