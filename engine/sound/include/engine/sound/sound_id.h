#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wz {

// The numbers the game logic passes to PlaySoundEffect.
enum SoundId : int32_t {
  SOUND_WOOD = 0,
  SOUND_IRON = 1,
  SOUND_PITCH = 2,
  SOUND_SPITCH = 3,
  SOUND_SEND = 4,
  SOUND_PUTT = 5,
  SOUND_DNHOLE = 6,
  SOUND_DNWATER = 7,
  SOUND_DNGREEN = 8,
  SOUND_DNTREE = 9,
  SOUND_DNSAND = 10,
  SOUND_GOOD = 11,
  SOUND_VERYGOOD = 12,
  SOUND_BACK = 13,
  SOUND_BUTTONOV = 14,
  // 15 has no sound.
  SOUND_NOTIFY = 16,
};

inline constexpr int32_t kSoundIdCount = 17;

// The wave of each id; empty for the unused 15. SOUND_BACK loops, every other id plays once.
inline constexpr std::array<std::string_view, kSoundIdCount> kSoundWavePaths = {
    "Sound\\Wood.wav",     "Sound\\Iron.wav",   "Sound\\Pitch.wav",    "Sound\\SPitch.wav",
    "Sound\\Send.wav",     "Sound\\Putt.wav",   "Sound\\DnHole.wav",   "Sound\\DnWater.wav",
    "Sound\\DnGreen.wav",  "Sound\\DnTree.wav", "Sound\\DnSand.wav",   "Sound\\Good.wav",
    "Sound\\VeryGood.wav", "Sound\\Back.wav",   "Sound\\ButtonOv.wav", "",
    "Sound\\Notify.wav",
};
static_assert(kSoundWavePaths.size() == SOUND_NOTIFY + 1);

// The order InitSound loads the waves in.
inline constexpr std::array<SoundId, 16> kSoundLoadOrder = {
    SOUND_BUTTONOV, SOUND_WOOD,     SOUND_IRON,    SOUND_PUTT,    SOUND_PITCH,  SOUND_SPITCH,
    SOUND_SEND,     SOUND_DNHOLE,   SOUND_DNWATER, SOUND_DNGREEN, SOUND_DNTREE, SOUND_DNSAND,
    SOUND_GOOD,     SOUND_VERYGOOD, SOUND_NOTIFY,  SOUND_BACK,
};

}  // namespace wz
