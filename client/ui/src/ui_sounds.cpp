#include "client/ui/ui_sounds.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/sound/wave_file.h"

namespace wz::client {
namespace {

constexpr std::array<std::string_view, 3> kSoundFiles = {"Sound\\ButtonDn.wav", "Sound\\Notify.wav",
                                                         "Sound\\UpDown.wav"};
constexpr size_t kMaxWaveBytes = size_t{8} << 20;

std::unique_ptr<StaticSoundBuffer> LoadWave(SoundDevice& device, const InstallPaths& install,
                                            std::string_view name) {
  const std::optional<std::filesystem::path> path = install.Resolve(name);
  if (!path) return nullptr;
  const std::optional<std::vector<uint8_t>> file = ReadFileBytes(*path, kMaxWaveBytes);
  if (!file) return nullptr;
  const ParsedWave wave = ParseWave(*file);
  if (!wave.ok() || wave.samples.empty()) return nullptr;
  CreatedSoundBuffer created = device.CreateBuffer(wave.format, wave.samples.size());
  if (!created.buffer) return nullptr;
  const std::optional<BufferLock> lock = created.buffer->Lock(0, wave.samples.size());
  if (!lock) return nullptr;
  std::copy_n(wave.samples.begin(), lock->first.size(), lock->first.begin());
  std::copy(wave.samples.begin() + static_cast<std::ptrdiff_t>(lock->first.size()),
            wave.samples.end(), lock->second.begin());
  created.buffer->Unlock();
  return std::move(created.buffer);
}

}  // namespace

void UiSounds::CreateSounds() {
  if (device_ != nullptr) {
    for (size_t i = 0; i < buffers_.size(); ++i) buffers_[i] = LoadWave(*device_, install_, kSoundFiles[i]);
  }
  ready_ = true;
}

void UiSounds::FreeSounds() {
  for (auto& buffer : buffers_) buffer.reset();
  ready_ = false;
}

void UiSounds::Play(UiSound sound) {
  const size_t index = static_cast<size_t>(sound);
  if (!ready_ || index >= buffers_.size() || !buffers_[index]) return;
  StaticSoundBuffer& buffer = *buffers_[index];
  buffer.Stop();
  buffer.Play(false);
}

}  // namespace wz::client
