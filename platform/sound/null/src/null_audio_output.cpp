#include "platform/sound/null_audio_output.h"

namespace wz {

std::vector<int16_t> NullAudioOutput::Render(size_t frames) {
  std::vector<int16_t> out(frames * SoundMixer::kOutputChannels);
  mixer_->Mix(out);
  return out;
}

NullSoundDevice OpenNullSoundDevice() {
  std::shared_ptr<SoundMixer> mixer = SoundMixer::Create();
  auto output = std::make_unique<NullAudioOutput>(mixer);
  NullAudioOutput* tap = output.get();
  return {std::make_unique<SoundDevice>(std::move(mixer), std::move(output)), tap};
}

}  // namespace wz
