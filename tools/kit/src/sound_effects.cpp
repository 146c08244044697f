#include <cmath>

#include "engine/sound/sound_id.h"
#include "tools/kit/kit_sounds.h"

namespace wz::tools {

namespace {

std::string PathOf(SoundId id) {
  std::string path(kSoundWavePaths[static_cast<size_t>(id)]);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

// A club striking the ball: a sharp click, the ring of the head and a low thump of the shaft.
SoundBuffer Strike(KitRandom random, double ring, double ring_decay, double thump, double body) {
  SoundBuffer s(0.45);
  s.Noise(random, 0, 0.02, 9000, 1.0, 0.004);
  s.Tone(0, 0.3, ring, ring * 0.97, 0.7, ring_decay);
  s.Tone(0, 0.3, ring * 2.71, ring * 2.65, 0.25, ring_decay * 0.5);
  s.Tone(0, 0.25, thump, thump * 0.8, body, 0.03);
  s.BandNoise(random, 0, 0.4, 1800, 2, 0.3, 0.05);  // the air after the strike
  return s;
}

SoundBuffer Splash(KitRandom random) {
  SoundBuffer s(1.1);
  s.Noise(random, 0, 0.5, 2500, 1.0, 0.08, 0.005);
  s.BandNoise(random, 0.02, 0.9, 700, 1.5, 0.8, 0.2, 0.01);
  for (int i = 0; i < 9; ++i) {
    const double at = 0.12 + random.Range(0, 0.7);
    const double f = random.Range(500, 1300);
    s.Tone(at, 0.06, f, f * 1.8, 0.25, 0.02);  // bubbles rise in pitch
  }
  return s;
}

SoundBuffer Cheer(KitRandom random, double seconds, int claps, bool whistle) {
  SoundBuffer s(seconds);
  s.BandNoise(random, 0, seconds, 500, 0.8, 0.35, seconds * 0.45, 0.15);  // the crowd's roar
  for (int i = 0; i < claps; ++i) {
    const double at = random.Range(0, seconds - 0.1) * random.Range(0.4, 1.0);
    s.BandNoise(random, at, 0.05, random.Range(1200, 2400), 1.2, random.Range(0.2, 0.5), 0.008);
  }
  if (whistle) {
    s.Tone(0.3, 0.45, 2200, 2600, 0.18, 0.4, 0.03);
    s.Tone(0.9, 0.35, 2500, 2100, 0.15, 0.3, 0.03);
  }
  return s;
}

}  // namespace

std::vector<KitSound> SoundEffects(const KitRandom& random) {
  std::vector<KitSound> out;
  out.push_back({PathOf(SOUND_WOOD), Strike(random.Fork(1), 620, 0.05, 110, 0.8), 0.85});
  out.push_back({PathOf(SOUND_IRON), Strike(random.Fork(2), 1900, 0.03, 160, 0.5), 0.8});
  out.push_back({PathOf(SOUND_PITCH), Strike(random.Fork(3), 2300, 0.02, 180, 0.4), 0.7});
  out.push_back({PathOf(SOUND_SPITCH), Strike(random.Fork(4), 2600, 0.015, 200, 0.3), 0.6});

  KitRandom r = random.Fork(5);
  SoundBuffer send(0.6);  // a heavy blow through sand or a soft chip
  send.Noise(r, 0, 0.55, 900, 1.0, 0.12, 0.004);
  send.Tone(0, 0.2, 140, 90, 0.6, 0.04);
  out.push_back({PathOf(SOUND_SEND), send, 0.7});

  SoundBuffer putt(0.25);
  putt.Tone(0, 0.2, 1250, 1200, 0.8, 0.018);
  putt.Tone(0, 0.2, 420, 400, 0.4, 0.02);
  out.push_back({PathOf(SOUND_PUTT), putt, 0.6});

  r = random.Fork(6);
  SoundBuffer hole(0.8);  // the ball rattling round the cup and dropping
  for (int i = 0; i < 3; ++i) hole.Tone(0.05 * i, 0.05, 2600 - 300 * i, 2500 - 300 * i, 0.4, 0.01);
  hole.Tone(0.2, 0.5, 330, 300, 0.9, 0.06);
  hole.Tone(0.2, 0.5, 510, 500, 0.4, 0.05);
  hole.Noise(r, 0.2, 0.1, 1500, 0.3, 0.02);
  out.push_back({PathOf(SOUND_DNHOLE), hole, 0.8});

  out.push_back({PathOf(SOUND_DNWATER), Splash(random.Fork(7)), 0.8});

  r = random.Fork(8);
  SoundBuffer green(0.3);
  green.Tone(0, 0.25, 160, 120, 0.8, 0.03);
  green.Noise(r, 0, 0.1, 1200, 0.3, 0.015);
  out.push_back({PathOf(SOUND_DNGREEN), green, 0.6});

  r = random.Fork(9);
  SoundBuffer tree(0.8);  // a knock on wood and the rustle of leaves
  tree.Tone(0, 0.12, 780, 700, 0.7, 0.02);
  tree.Tone(0, 0.12, 1240, 1150, 0.3, 0.015);
  tree.BandNoise(r, 0.02, 0.75, 4200, 0.9, 0.5, 0.18, 0.02);
  out.push_back({PathOf(SOUND_DNTREE), tree, 0.7});

  r = random.Fork(10);
  SoundBuffer sand(0.35);
  sand.Noise(r, 0, 0.3, 1600, 1.0, 0.05, 0.003);
  sand.Tone(0, 0.1, 120, 80, 0.4, 0.02);
  out.push_back({PathOf(SOUND_DNSAND), sand, 0.6});

  out.push_back({PathOf(SOUND_GOOD), Cheer(random.Fork(11), 2.2, 90, false), 0.75});
  out.push_back({PathOf(SOUND_VERYGOOD), Cheer(random.Fork(12), 3.2, 180, true), 0.85});

  SoundBuffer over(0.07);
  over.Tone(0, 0.07, 1500, 1700, 0.8, 0.02);
  out.push_back({PathOf(SOUND_BUTTONOV), over, 0.45});

  SoundBuffer notify(0.6);  // a two-note chime
  notify.Tone(0, 0.3, 880, 880, 0.7, 0.12);
  notify.Tone(0.14, 0.45, 1318.5, 1318.5, 0.7, 0.15);
  notify.Tone(0.14, 0.45, 2637, 2637, 0.12, 0.08);
  out.push_back({PathOf(SOUND_NOTIFY), notify, 0.6});

  // The lobby's own button click and page turn.
  SoundBuffer click(0.05);
  click.Tone(0, 0.05, 2000, 1800, 0.8, 0.008);
  out.push_back({"Sound/ButtonDn.wav", click, 0.5});
  r = random.Fork(13);
  SoundBuffer page(0.18);
  page.BandNoise(r, 0, 0.18, 3000, 0.7, 0.8, 0.06, 0.03);
  out.push_back({"Sound/UpDown.wav", page, 0.45});
  return out;
}

}  // namespace wz::tools
