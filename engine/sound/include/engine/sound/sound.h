#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string_view>

#include "engine/sound/sound_id.h"
#include "platform/base/install_paths.h"
#include "platform/sound/sound_device.h"

namespace wz {

// Every loaded sound is heard from this distance on and moves at this velocity; the mixer keeps
// both without placing any source.
inline constexpr float kSoundMinDistance = 40.0f;
inline constexpr std::array<float, 3> kSoundVelocity = {0.0f, 0.0f, -50.0f};

// One loaded wave. A node whose wave failed to load has no buffer.
struct SoundNode {
  std::unique_ptr<StaticSoundBuffer> buffer;
};

// The game's sound: the device, every loaded node in load order and the node of each SoundId.
struct SoundState {
  std::unique_ptr<SoundDevice> device;
  std::list<SoundNode> buffers;
  std::array<SoundNode*, kSoundIdCount> slots{};
  bool sound_on = true;
};

// Takes the opened device (none when there is no sound device: sound is then off for the run) and
// loads the sixteen waves of the Sound folder, each into its slot.
void InitSound(SoundState& state, std::unique_ptr<SoundDevice> device, const InstallPaths& install);

// Plays the sound of `id`: SOUND_BACK looping, the others once, each from where it stands. Nothing
// happens with sound off, for an id outside the table or 15, or for a wave that did not load.
void PlaySoundEffect(SoundState& state, int32_t id);

void StopBackgroundMusic(SoundState& state);

// Replaces the background loop by the wave at `wave_path` (an install name such as
// "Sound\SBack02.wav") without starting it; the old loop stops first. A wave that does not load
// leaves SOUND_BACK silent.
void ChangeBackgroundMusic(SoundState& state, const InstallPaths& install,
                           std::string_view wave_path);

// Releases every node and the device and leaves sound off.
void ShutdownSound(SoundState& state);

// Appends a node for the wave at `wave_path` and returns it; none when the wave could not be
// loaded (the node then stays in the list, empty, until ShutdownSound).
SoundNode* LoadSound(SoundState& state, const InstallPaths& install, std::string_view wave_path);

// Unlinks and releases `node`; a node not in the list is ignored.
void ReleaseSoundNode(SoundState& state, SoundNode* node);

void PlaySoundNode(SoundNode* node, bool loop);
void StopSoundNode(SoundNode* node);

// A buffer filled with the wave at `wave_path`, or none when the file is missing, is not a
// playable wave, or the buffer cannot be created or filled.
std::unique_ptr<StaticSoundBuffer> CreateSoundBufferFromWave(SoundDevice& device,
                                                             const InstallPaths& install,
                                                             std::string_view wave_path);

// Copies `samples` into the buffer from its start; false when there is nothing to copy, the buffer
// is missing or too small, or it cannot be locked.
bool FillSoundBuffer(StaticSoundBuffer* buffer, std::span<const uint8_t> samples);

}  // namespace wz
