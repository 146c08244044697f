#include "engine/sound/sound.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sound/wave_file.h"
#include "platform/base/files.h"

namespace wz {
namespace {

bool IsPlayableId(int32_t id) {
  return id >= 0 && id < kSoundIdCount && !kSoundWavePaths[static_cast<size_t>(id)].empty();
}

}  // namespace

void InitSound(SoundState& state, std::unique_ptr<SoundDevice> device,
               const InstallPaths& install) {
  if (!device) {
    state.sound_on = false;
    return;
  }
  state.device = std::move(device);
  state.sound_on = true;
  for (SoundId id : kSoundLoadOrder) {
    state.slots[static_cast<size_t>(id)] =
        LoadSound(state, install, kSoundWavePaths[static_cast<size_t>(id)]);
  }
}

void PlaySoundEffect(SoundState& state, int32_t id) {
  if (!state.sound_on || !IsPlayableId(id)) return;
  PlaySoundNode(state.slots[static_cast<size_t>(id)], id == SOUND_BACK);
}

void StopBackgroundMusic(SoundState& state) {
  if (!state.sound_on) return;
  StopSoundNode(state.slots[SOUND_BACK]);
}

void ChangeBackgroundMusic(SoundState& state, const InstallPaths& install,
                           std::string_view wave_path) {
  if (!state.sound_on) return;
  SoundNode*& background = state.slots[SOUND_BACK];
  StopSoundNode(background);
  ReleaseSoundNode(state, background);
  background = LoadSound(state, install, wave_path);
}

void ShutdownSound(SoundState& state) {
  state.slots.fill(nullptr);
  state.buffers.clear();
  state.device.reset();
  state.sound_on = false;
}

SoundNode* LoadSound(SoundState& state, const InstallPaths& install, std::string_view wave_path) {
  SoundNode& node = state.buffers.emplace_back();
  if (!state.device) return nullptr;
  node.buffer = CreateSoundBufferFromWave(*state.device, install, wave_path);
  if (!node.buffer) return nullptr;
  node.buffer->SetMinDistance(kSoundMinDistance);
  node.buffer->SetVelocity(kSoundVelocity[0], kSoundVelocity[1], kSoundVelocity[2]);
  return &node;
}

void ReleaseSoundNode(SoundState& state, SoundNode* node) {
  if (node == nullptr) return;
  const auto found = std::find_if(state.buffers.begin(), state.buffers.end(),
                                  [node](const SoundNode& each) { return &each == node; });
  if (found != state.buffers.end()) state.buffers.erase(found);
}

void PlaySoundNode(SoundNode* node, bool loop) {
  if (node != nullptr && node->buffer) node->buffer->Play(loop);
}

void StopSoundNode(SoundNode* node) {
  if (node != nullptr && node->buffer && node->buffer->Status().playing) node->buffer->Stop();
}

std::unique_ptr<StaticSoundBuffer> CreateSoundBufferFromWave(SoundDevice& device,
                                                             const InstallPaths& install,
                                                             std::string_view wave_path) {
  const std::optional<std::filesystem::path> path = install.Resolve(wave_path);
  if (!path) return nullptr;
  const std::optional<std::vector<uint8_t>> file = ReadFileBytes(*path);
  if (!file) return nullptr;
  const ParsedWave wave = ParseWave(*file);
  if (!wave.ok()) return nullptr;
  Result<std::unique_ptr<StaticSoundBuffer>> created =
      device.CreateBuffer(wave.format, wave.samples.size());
  if (!created || !FillSoundBuffer(created.Value().get(), wave.samples)) return nullptr;
  return std::move(created.Value());
}

bool FillSoundBuffer(StaticSoundBuffer* buffer, std::span<const uint8_t> samples) {
  if (buffer == nullptr || samples.empty() || samples.size() > buffer->SizeBytes()) return false;
  const std::optional<BufferLock> lock = buffer->Lock(0, samples.size());
  if (!lock) return false;
  std::copy_n(samples.begin(), lock->first.size(), lock->first.begin());
  std::copy(samples.begin() + static_cast<std::ptrdiff_t>(lock->first.size()), samples.end(),
            lock->second.begin());
  buffer->Unlock();
  return true;
}

}  // namespace wz
