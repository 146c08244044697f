#include <array>
#include <cmath>

#include "tools/kit/kit_sounds.h"

namespace wz::tools {

namespace {

double NoteHz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

struct Tune {
  const char* path;
  double tempo;             // beats per minute
  std::array<int, 4> root;  // the chord of each bar, as a MIDI root note
  bool minor_second;        // the second chord minor
  int melody_seed;
};

// A calm loop of four bars, repeated twice: soft pad chords, a plucked melody and a brushed
// beat. The buffer holds exactly the loop, and every voice that rings past its end wraps to the
// start, so the loop joins without a click.
SoundBuffer Loop(const KitRandom& random, const Tune& tune) {
  const double beat = 60.0 / tune.tempo;
  const int bars = 8;
  const double length = bars * 4 * beat;
  SoundBuffer music(length);
  KitRandom melody = random.Fork(static_cast<uint64_t>(tune.melody_seed));
  KitRandom drums = random.Fork(static_cast<uint64_t>(tune.melody_seed) + 100);
  constexpr std::array<int, 5> kScale = {0, 2, 4, 7, 9};  // pentatonic: any note sits well
  for (int bar = 0; bar < bars; ++bar) {
    const int root = tune.root[static_cast<size_t>(bar % 4)];
    const bool minor = tune.minor_second && bar % 4 == 1;
    const double at = bar * 4 * beat;
    SoundBuffer chord(4 * beat + 1.0);
    for (int interval : {0, minor ? 3 : 4, 7, 12}) {
      chord.Tone(0, 4 * beat + 0.9, NoteHz(root + interval), NoteHz(root + interval), 0.12, 2.5, 0.25);
      chord.Tone(0, 4 * beat + 0.9, NoteHz(root + interval) * 1.003, NoteHz(root + interval) * 1.003, 0.06, 2.5, 0.3);
    }
    chord.Tone(0, 4 * beat, NoteHz(root - 12), NoteHz(root - 12), 0.25, 1.2, 0.02);
    music.Mix(chord, at, 1.0, true);
    for (int step = 0; step < 8; ++step) {
      const double t = at + step * beat / 2;
      if (melody.Unit() < 0.55) {
        const int note = root + 12 + kScale[static_cast<size_t>(melody.Below(5))] + (melody.Unit() < 0.3 ? 12 : 0);
        SoundBuffer pluck(1.2);
        pluck.Tone(0, 1.1, NoteHz(note), NoteHz(note), 0.22, 0.25, 0.004);
        pluck.Tone(0, 1.1, NoteHz(note) * 2, NoteHz(note) * 2, 0.06, 0.12, 0.004);
        music.Mix(pluck, t, 1.0, true);
      }
      SoundBuffer hat(0.12);
      hat.BandNoise(drums, 0, 0.1, 7000, 1.0, step % 2 ? 0.05 : 0.08, 0.02);
      music.Mix(hat, t, 1.0, true);
      if (step % 4 == 0) {
        SoundBuffer kick(0.3);
        kick.Tone(0, 0.25, 110, 50, 0.5, 0.06);
        music.Mix(kick, t, 1.0, true);
      }
    }
  }
  return music;
}

constexpr std::array<Tune, 5> kTunes = {{
    {"Sound/Back.wav", 84, {60, 57, 65, 67}, true, 1},
    {"Sound/SBack00.wav", 76, {62, 59, 67, 69}, true, 2},
    {"Sound/SBack02.wav", 92, {58, 65, 63, 65}, false, 3},
    {"Sound/SBack04.wav", 70, {55, 52, 60, 62}, true, 4},
    {"Sound/SBack05.wav", 88, {57, 53, 60, 55}, false, 5},
}};

}  // namespace

std::vector<KitSound> MusicLoops(const KitRandom& random) {
  std::vector<KitSound> out;
  for (const Tune& tune : kTunes) out.push_back({tune.path, Loop(random, tune), 0.5});
  return out;
}

}  // namespace wz::tools
