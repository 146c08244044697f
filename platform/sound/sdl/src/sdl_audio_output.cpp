#include "platform/sound/sdl_audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>
#include <span>

namespace wz {
namespace {

// About 23 ms at 44,100 Hz: short enough for effects to start on the frame they are played.
constexpr Uint16 kCallbackFrames = 1024;

void PullMix(void* userdata, Uint8* stream, int length) {
  auto* mixer = static_cast<SoundMixer*>(userdata);
  mixer->Mix(std::span<int16_t>(reinterpret_cast<int16_t*>(stream),
                                static_cast<size_t>(length) / sizeof(int16_t)));
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA, which SDL loads for itself, writes every failed look for a device to stderr: a machine
// without a sound card would fill the program's log with them. The reason SDL gives is enough, so
// the library's own messages are turned off, in the very copy of it SDL will use.
void SilenceAlsaMessages() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static std::once_flag once;
  std::call_once(once, [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    if (alsa == nullptr) return;
    auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler != nullptr) set_handler(IgnoreAlsaMessage);
  });
}

}  // namespace

Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open(std::shared_ptr<SoundMixer> mixer) {
  using Opened = Result<std::unique_ptr<SdlAudioOutput>>;
  SilenceAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Opened::Failure(SDL_GetError());
  SDL_AudioSpec wanted{};
  wanted.freq = static_cast<int>(SoundMixer::kOutputRate);
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(SoundMixer::kOutputChannels);
  wanted.samples = kCallbackFrames;
  wanted.callback = PullMix;
  wanted.userdata = mixer.get();
  // No changes allowed: SDL converts our format to whatever the device needs.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Opened::Failure(error);
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(std::move(mixer), device));
  SDL_PauseAudioDevice(device, 0);
  return Opened(std::move(output));
}

SdlAudioOutput::SdlAudioOutput(std::shared_ptr<SoundMixer> mixer, uint32_t device_id)
    : mixer_(std::move(mixer)), device_id_(device_id) {}

SdlAudioOutput::~SdlAudioOutput() {
  // Returns once the callback has finished, so the mixer is no longer touched afterwards.
  SDL_CloseAudioDevice(device_id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace wz
