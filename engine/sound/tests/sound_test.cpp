#include "engine/sound/sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "platform/sound/wave_file.h"
#include "platform/sound/null_audio_output.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<int16_t>;

std::vector<uint8_t> Bytes16(const Samples& samples) {
  std::vector<uint8_t> bytes;
  for (int16_t s : samples) {
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) & 0xFF));
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
  }
  return bytes;
}

Samples Left(const Samples& interleaved) {
  Samples out;
  for (size_t i = 0; i < interleaved.size(); i += 2) out.push_back(interleaved[i]);
  return out;
}

// Each effect is four frames of one level, so the output tells which one played.
int16_t EffectLevel(int32_t id) { return static_cast<int16_t>(1000 + 100 * id); }

const Samples kBackLoop = {500, 600, 700, 800};
const Samples kOtherLoop = {-10, -20};

// An install folder whose Sound folder misses some waves, holds one broken wave and spells some
// names in another case.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "sound");
    for (int32_t id = 0; id < kSoundIdCount; ++id) {
      if (id == SOUND_BACK || kSoundWavePaths[static_cast<size_t>(id)].empty() ||
          kMissing.contains(id)) {
        continue;
      }
      WriteWaveFile(FileName(id), Samples(4, EffectLevel(id)));
    }
    WriteWaveFile("Back.wav", kBackLoop);
    WriteWaveFile("SBack02.wav", kOtherLoop);
    std::ofstream(root_ / "sound" / "Good.wav", std::ios::binary) << "not a wave";
    install_ = InstallPaths(root_);
  }

  static std::string FileName(int32_t id) {
    std::string name(kSoundWavePaths[static_cast<size_t>(id)].substr(6));
    // Install data from Windows comes in any case.
    if (id == SOUND_NOTIFY || id == SOUND_PUTT) {
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
  }
  void WriteWaveFile(const std::string& name, const Samples& samples) {
    const std::vector<uint8_t> file =
        WriteWave(MakePcmFormat(1, 44100, 16), Bytes16(samples)).Value();
    std::ofstream(root_ / "sound" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
  }
  void InitWithNullDevice() {
    NullSoundDevice sound = OpenNullSoundDevice();
    output_ = sound.output;
    InitSound(state_, std::move(sound.device), install_);
  }
  Samples Play(int32_t id, size_t frames) {
    PlaySoundEffect(state_, id);
    return Left(output_->Render(frames));
  }

  static inline const std::set<int32_t> kMissing = {SOUND_IRON, SOUND_DNTREE};
  static constexpr int32_t kBroken = SOUND_GOOD;
  const test::TempFolder folder_{"wz-sound"};
  const fs::path root_ = folder_.Path();
  InstallPaths install_{fs::temp_directory_path()};
  SoundState state_;
  NullAudioOutput* output_ = nullptr;
};

TEST_F(SoundTest, PresentWavesPlayAndMissingOrBrokenOnesAreSilent) {
  InitWithNullDevice();
  ASSERT_TRUE(state_.sound_on);
  EXPECT_EQ(state_.buffers.size(), kSoundLoadOrder.size());
  for (int32_t id = 0; id < kSoundIdCount; ++id) {
    if (id == SOUND_BACK) continue;
    const bool silent = kMissing.contains(id) || id == kBroken || id == 15;
    EXPECT_EQ(state_.slots[static_cast<size_t>(id)] == nullptr, silent) << id;
    const Samples expected =
        silent ? Samples(5, 0)
               : Samples{EffectLevel(id), EffectLevel(id), EffectLevel(id), EffectLevel(id), 0};
    EXPECT_EQ(Play(id, 5), expected) << "sound " << id;
  }
  const StaticSoundBuffer& wood = *state_.slots[SOUND_WOOD]->buffer;
  EXPECT_EQ(wood.MinDistance(), 40.0f);
  EXPECT_EQ(wood.Velocity(), kSoundVelocity);
}

TEST_F(SoundTest, IdsOutsideTheTableDoNothing) {
  InitWithNullDevice();
  for (int32_t id : {-1, 15, 17, 1000}) EXPECT_EQ(Play(id, 2), Samples(2, 0)) << id;
}

TEST_F(SoundTest, BackgroundLoopPlaysOnceStopsAndGoesOnWithoutRewinding) {
  InitWithNullDevice();
  PlaySoundEffect(state_, SOUND_BACK);
  EXPECT_EQ(Play(SOUND_BACK, 6), (Samples{500, 600, 700, 800, 500, 600}));
  StopBackgroundMusic(state_);
  EXPECT_EQ(Left(output_->Render(2)), Samples(2, 0));
  EXPECT_EQ(Play(SOUND_BACK, 3), (Samples{700, 800, 500}));
}

TEST_F(SoundTest, EffectPlayedAgainWhilePlayingIsNotRewound) {
  InitWithNullDevice();
  PlaySoundEffect(state_, SOUND_BACK);
  EXPECT_EQ(Play(SOUND_WOOD, 2), (Samples{1500, 1600}));
  EXPECT_EQ(Play(SOUND_WOOD, 3), (Samples{1700, 1800, 500}));
}

TEST_F(SoundTest, ChangeBackgroundMusicReplacesTheLoopWithoutStartingIt) {
  InitWithNullDevice();
  PlaySoundEffect(state_, SOUND_BACK);
  output_->Render(1);
  ChangeBackgroundMusic(state_, install_, "Sound\\SBack02.wav");
  EXPECT_EQ(state_.buffers.size(), kSoundLoadOrder.size());
  EXPECT_EQ(Left(output_->Render(2)), Samples(2, 0));
  EXPECT_EQ(Play(SOUND_BACK, 3), (Samples{-10, -20, -10}));

  ChangeBackgroundMusic(state_, install_, "Sound\\SBack04.wav");
  EXPECT_EQ(state_.slots[SOUND_BACK], nullptr);
  EXPECT_EQ(Play(SOUND_BACK, 2), Samples(2, 0));

  ChangeBackgroundMusic(state_, install_, "Sound\\..\\..\\Back.wav");
  EXPECT_EQ(Play(SOUND_BACK, 2), Samples(2, 0));
  ChangeBackgroundMusic(state_, install_, "Sound\\Back.wav");
  EXPECT_EQ(Play(SOUND_BACK, 2), (Samples{500, 600}));
}

TEST_F(SoundTest, WithoutADeviceSoundIsOffAndNothingLoads) {
  InitSound(state_, nullptr, install_);
  EXPECT_FALSE(state_.sound_on);
  EXPECT_TRUE(state_.buffers.empty());
  PlaySoundEffect(state_, SOUND_WOOD);
  StopBackgroundMusic(state_);
  ChangeBackgroundMusic(state_, install_, "Sound\\Back.wav");
  EXPECT_TRUE(state_.buffers.empty());
  EXPECT_EQ(state_.slots[SOUND_BACK], nullptr);
}

TEST_F(SoundTest, ShutdownReleasesEverythingAndLeavesSoundOff) {
  InitWithNullDevice();
  PlaySoundEffect(state_, SOUND_BACK);
  ShutdownSound(state_);
  EXPECT_FALSE(state_.sound_on);
  EXPECT_TRUE(state_.buffers.empty());
  EXPECT_FALSE(state_.device);
  for (SoundNode* slot : state_.slots) EXPECT_EQ(slot, nullptr);
  PlaySoundEffect(state_, SOUND_WOOD);
  ChangeBackgroundMusic(state_, install_, "Sound\\Back.wav");
  EXPECT_TRUE(state_.buffers.empty());
}

TEST_F(SoundTest, ReleaseSoundNodeIgnoresANodeNotInTheList) {
  InitWithNullDevice();
  SoundNode stranger;
  ReleaseSoundNode(state_, &stranger);
  ReleaseSoundNode(state_, nullptr);
  EXPECT_EQ(state_.buffers.size(), kSoundLoadOrder.size());
  ReleaseSoundNode(state_, state_.slots[SOUND_WOOD]);
  EXPECT_EQ(state_.buffers.size(), kSoundLoadOrder.size() - 1);
}

TEST(FillSoundBufferTest, RefusesWhatDoesNotFit) {
  NullSoundDevice sound = OpenNullSoundDevice();
  auto created = sound.device->CreateBuffer(MakePcmFormat(1, 44100, 8), 4);
  ASSERT_TRUE(created) << created.Error();
  StaticSoundBuffer* buffer = created.Value().get();
  const std::vector<uint8_t> five(5, 1);
  EXPECT_FALSE(FillSoundBuffer(nullptr, five));
  EXPECT_FALSE(FillSoundBuffer(buffer, {}));
  EXPECT_FALSE(FillSoundBuffer(buffer, five));
  EXPECT_TRUE(FillSoundBuffer(buffer, std::vector<uint8_t>{200, 200}));
  buffer->Play(false);
  EXPECT_EQ(Left(sound.output->Render(3)), (Samples{18432, 18432, 0}));
}

}  // namespace
}  // namespace wz
