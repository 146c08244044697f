#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/sound_device.h"

namespace wz::testing_sound {

inline std::vector<uint8_t> Bytes16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes;
  for (int16_t s : samples) {
    const auto u = static_cast<uint16_t>(s);
    bytes.push_back(static_cast<uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
  }
  return bytes;
}

// A buffer on `device` holding `bytes`, filled through Lock as a caller would.
inline std::unique_ptr<StaticSoundBuffer> FilledBuffer(SoundDevice& device,
                                                       const WaveFormat& format,
                                                       const std::vector<uint8_t>& bytes) {
  auto created = device.CreateBuffer(format, bytes.size());
  EXPECT_TRUE(created) << created.Error();
  if (!created) return nullptr;
  std::unique_ptr<StaticSoundBuffer> buffer = std::move(created.Value());
  auto lock = buffer->Lock(0, bytes.size());
  EXPECT_TRUE(lock);
  if (!lock) return nullptr;
  std::copy(bytes.begin(), bytes.end(), lock->first.begin());
  EXPECT_TRUE(buffer->Unlock());
  return buffer;
}

// The left (channel 0) or right (channel 1) samples of interleaved output.
inline std::vector<int16_t> Channel(const std::vector<int16_t>& interleaved, size_t channel) {
  std::vector<int16_t> out;
  for (size_t i = channel; i < interleaved.size(); i += 2) out.push_back(interleaved[i]);
  return out;
}

}  // namespace wz::testing_sound
