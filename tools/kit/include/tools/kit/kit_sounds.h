#pragma once

#include <string>
#include <vector>

#include "tools/kit/kit_random.h"
#include "tools/kit/sound_synth.h"

namespace wz::tools {

struct KitSound {
  std::string path;  // below the install folder, '/' between folders
  SoundBuffer sound;
  double peak = 0.8;  // loudness of the written wave
};

// The game's effects (club strikes, putt, the ball dropping into the hole, water, green, tree and
// sand, cheers, notify, button) and the lobby's two interface sounds.
std::vector<KitSound> SoundEffects(const KitRandom& random);

// The background music loops: Sound\Back.wav and the club's per-hole loops SBack00, 02, 04, 05.
std::vector<KitSound> MusicLoops(const KitRandom& random);

}  // namespace wz::tools
