#include "platform/sound/sound_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/sound/null_audio_output.h"
#include "sound_test_helpers.h"

namespace wz {
namespace {

using testing_sound::Bytes16;
using testing_sound::Channel;
using testing_sound::FilledBuffer;
using Samples = std::vector<int16_t>;

class SoundMixerTest : public ::testing::Test {
 protected:
  NullSoundDevice sound_ = OpenNullSoundDevice();
  SoundDevice& device_ = *sound_.device;
  NullAudioOutput& output_ = *sound_.output;
};

TEST_F(SoundMixerTest, SilentUntilSomethingPlays) {
  auto buffer = FilledBuffer(device_, MakePcmFormat(1, 44100, 16), Bytes16({1000, 2000}));
  EXPECT_EQ(output_.Render(4), Samples(8, 0));
}

TEST_F(SoundMixerTest, PlayedEffectAppearsOnBothChannelsThenStopsAtItsStart) {
  auto buffer = FilledBuffer(device_, MakePcmFormat(1, 44100, 16), Bytes16({100, -200, 300}));
  buffer->Play(false);
  EXPECT_EQ(buffer->Status(), (BufferStatus{true, false}));
  const Samples out = output_.Render(5);
  EXPECT_EQ(Channel(out, 0), (Samples{100, -200, 300, 0, 0}));
  EXPECT_EQ(Channel(out, 1), (Samples{100, -200, 300, 0, 0}));
  EXPECT_EQ(buffer->Status(), (BufferStatus{false, false}));
  EXPECT_EQ(buffer->PlayPositionBytes(), 0u);

  buffer->Play(false);
  EXPECT_EQ(Channel(output_.Render(2), 0), (Samples{100, -200}));
}

TEST_F(SoundMixerTest, ConvertsSampleWidthsAndChannels) {
  struct Case {
    const char* name;
    WaveFormat format;
    std::vector<uint8_t> bytes;
    Samples left;
    Samples right;
  };
  const Case cases[] = {
      {"8-bit mono",
       MakePcmFormat(1, 44100, 8),
       {0, 128, 255},
       {-32768, 0, 32512},
       {-32768, 0, 32512}},
      {"8-bit stereo",
       MakePcmFormat(2, 44100, 8),
       {0, 255, 129, 127},
       {-32768, 256},
       {32512, -256}},
      {"16-bit stereo",
       MakePcmFormat(2, 44100, 16),
       Bytes16({1, -1, 32767, -32768}),
       {1, 32767},
       {-1, -32768}},
  };
  for (const Case& c : cases) {
    auto buffer = FilledBuffer(device_, c.format, c.bytes);
    buffer->Play(false);
    const Samples out = output_.Render(c.left.size());
    EXPECT_EQ(Channel(out, 0), c.left) << c.name;
    EXPECT_EQ(Channel(out, 1), c.right) << c.name;
  }
}

TEST_F(SoundMixerTest, OtherRatesAreInterpolatedToTheOutputRate) {
  auto half = FilledBuffer(device_, MakePcmFormat(1, 22050, 16), Bytes16({0, 1000, 2000}));
  half->Play(false);
  EXPECT_EQ(Channel(output_.Render(8), 0), (Samples{0, 500, 1000, 1500, 2000, 2000, 0, 0}));

  auto twice = FilledBuffer(device_, MakePcmFormat(1, 88200, 16), Bytes16({10, 20, 30, 40, 50}));
  twice->Play(false);
  EXPECT_EQ(Channel(output_.Render(4), 0), (Samples{10, 30, 50, 0}));
}

TEST_F(SoundMixerTest, LoopRepeatsUntilStopped) {
  auto loop = FilledBuffer(device_, MakePcmFormat(1, 44100, 16), Bytes16({1, 2, 3}));
  loop->Play(true);
  EXPECT_EQ(loop->Status(), (BufferStatus{true, true}));
  EXPECT_EQ(Channel(output_.Render(8), 0), (Samples{1, 2, 3, 1, 2, 3, 1, 2}));
  EXPECT_EQ(loop->Status(), (BufferStatus{true, true}));
}

TEST_F(SoundMixerTest, LoopInterpolatesAcrossItsSeam) {
  auto loop = FilledBuffer(device_, MakePcmFormat(1, 22050, 16), Bytes16({0, 1000}));
  loop->Play(true);
  EXPECT_EQ(Channel(output_.Render(6), 0), (Samples{0, 500, 1000, 500, 0, 500}));
}

TEST_F(SoundMixerTest, StopKeepsThePositionAndPlayGoesOnFromIt) {
  auto buffer = FilledBuffer(device_, MakePcmFormat(2, 44100, 16),
                             Bytes16({1, -1, 2, -2, 3, -3, 4, -4, 5, -5}));
  buffer->Play(false);
  output_.Render(2);
  buffer->Stop();
  EXPECT_EQ(buffer->Status(), (BufferStatus{false, false}));
  EXPECT_EQ(buffer->PlayPositionBytes(), 8u);
  EXPECT_EQ(output_.Render(3), Samples(6, 0));
  EXPECT_EQ(buffer->PlayPositionBytes(), 8u);

  buffer->Play(false);
  EXPECT_EQ(output_.Render(2), (Samples{3, -3, 4, -4}));
}

TEST_F(SoundMixerTest, PlayingAgainWhilePlayingDoesNotRewind) {
  auto buffer = FilledBuffer(device_, MakePcmFormat(1, 44100, 16), Bytes16({1, 2, 3, 4}));
  buffer->Play(true);
  output_.Render(2);
  buffer->Play(true);
  EXPECT_EQ(Channel(output_.Render(3), 0), (Samples{3, 4, 1}));
  buffer->Play(false);
  EXPECT_EQ(buffer->Status(), (BufferStatus{true, false}));
  EXPECT_EQ(Channel(output_.Render(4), 0), (Samples{2, 3, 4, 0}));
}

TEST_F(SoundMixerTest, TwoEffectsAddAndSaturate) {
  struct Case {
    int16_t a;
    int16_t b;
    int16_t mixed;
  };
  const Case cases[] = {
      {1000, 2000, 3000},       {-1000, 400, -600},  {30000, 30000, 32767},
      {-30000, -30000, -32768}, {32767, -32768, -1},
  };
  for (const Case& c : cases) {
    auto first = FilledBuffer(device_, MakePcmFormat(1, 44100, 16), Bytes16({c.a}));
    auto second = FilledBuffer(device_, MakePcmFormat(2, 44100, 16), Bytes16({c.b, c.b}));
    first->Play(false);
    second->Play(false);
    EXPECT_EQ(output_.Render(1), (Samples{c.mixed, c.mixed})) << c.a << " + " << c.b;
  }
}

TEST_F(SoundMixerTest, LockedBufferIsSilentAndHoldsItsPlace) {
  auto buffer = FilledBuffer(device_, MakePcmFormat(1, 44100, 16), Bytes16({7, 8, 9}));
  buffer->Play(false);
  auto lock = buffer->Lock(0, 6);
  ASSERT_TRUE(lock);
  EXPECT_EQ(output_.Render(2), Samples(4, 0));
  EXPECT_EQ(buffer->PlayPositionBytes(), 0u);
  ASSERT_TRUE(buffer->Unlock());
  EXPECT_EQ(Channel(output_.Render(2), 0), (Samples{7, 8}));
}

TEST_F(SoundMixerTest, ReleasedBufferLeavesTheMix) {
  auto buffer = FilledBuffer(device_, MakePcmFormat(1, 44100, 16), Bytes16({5, 5, 5, 5}));
  buffer->Play(true);
  buffer.reset();
  EXPECT_EQ(output_.Render(2), Samples(4, 0));
}

// The audio thread mixes while the program's thread creates, fills, plays and releases buffers;
// under the sanitizers a missing lock or a voice freed while mixed shows up here.
TEST_F(SoundMixerTest, BuffersChangeWhileAnotherThreadMixes) {
  std::atomic<bool> done = false;
  std::thread audio([&] {
    std::vector<int16_t> out(256);
    // An audio thread waits for the device between blocks; mixing back to back instead would
    // hold the mixer's lock nearly all the time and starve the program's thread.
    while (!done) {
      device_.Mixer().Mix(out);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  for (int round = 0; round < 200; ++round) {
    auto buffer = FilledBuffer(device_, MakePcmFormat(1 + round % 2, 22050 + round, 16),
                               Bytes16(Samples(64, static_cast<int16_t>(round))));
    buffer->Play(round % 3 == 0);
    buffer->Status();
    if (round % 5 == 0) buffer->Stop();
  }
  done = true;
  audio.join();
  EXPECT_EQ(output_.Render(4), Samples(8, 0));
}

TEST_F(SoundMixerTest, CreateBufferRefusesBadFormatsAndSizes) {
  struct Case {
    const char* name;
    WaveFormat format;
    size_t bytes;
  };
  WaveFormat adpcm = MakePcmFormat(1, 22050, 16);
  adpcm.format_tag = 2;
  const Case cases[] = {
      {"not PCM", adpcm, 100},
      {"no bytes", MakePcmFormat(1, 22050, 16), 0},
      {"less than a frame", MakePcmFormat(2, 22050, 16), 3},
      {"too large", MakePcmFormat(1, 22050, 8), kMaxSoundBufferBytes + 1},
  };
  for (const Case& c : cases) {
    const auto created = device_.CreateBuffer(c.format, c.bytes);
    EXPECT_FALSE(created) << c.name;
    EXPECT_FALSE(created.Error().empty()) << c.name;
  }
}

}  // namespace
}  // namespace wz
