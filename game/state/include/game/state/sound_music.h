#pragma once

#include "engine/sound/sound.h"
#include "game/state/game_services.h"

namespace wz {

// The background loop of the game's sound.
class SoundMusic final : public BackgroundMusic {
 public:
  SoundMusic(SoundState& sound, const InstallPaths& install) : sound_(sound), install_(install) {}

  bool SoundOn() const override { return sound_.sound_on; }
  void ChangeBackgroundMusic(std::string_view wave_path) override {
    wz::ChangeBackgroundMusic(sound_, install_, wave_path);
  }

 private:
  SoundState& sound_;
  const InstallPaths& install_;
};

}  // namespace wz
