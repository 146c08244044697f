#include "platform/sound/static_sound_buffer.h"

#include <gtest/gtest.h>

#include "platform/sound/null_audio_output.h"
#include "sound_test_helpers.h"

namespace wz {
namespace {

TEST(StaticSoundBufferTest, LockGivesTheRangeAndWrapsToTheStart) {
  struct Case {
    size_t offset;
    size_t bytes;
    bool ok;
    size_t first;
    size_t second;
  };
  const Case cases[] = {
      {0, 10, true, 10, 0}, {0, 4, true, 4, 0},   {6, 4, true, 4, 0},  {6, 8, true, 4, 4},
      {9, 10, true, 1, 9},  {10, 1, false, 0, 0}, {0, 0, false, 0, 0}, {0, 11, false, 0, 0},
  };
  NullSoundDevice sound = OpenNullSoundDevice();
  auto created = sound.device->CreateBuffer(MakePcmFormat(1, 8000, 8), 10);
  ASSERT_TRUE(created) << created.Error();
  StaticSoundBuffer& buffer = *created.Value();
  for (const Case& c : cases) {
    const auto lock = buffer.Lock(c.offset, c.bytes);
    ASSERT_EQ(lock.has_value(), c.ok) << c.offset << "+" << c.bytes;
    if (!lock) continue;
    EXPECT_EQ(lock->first.size(), c.first);
    EXPECT_EQ(lock->second.size(), c.second);
    EXPECT_TRUE(buffer.Unlock());
  }
}

TEST(StaticSoundBufferTest, WrappedLockWritesTheEndThenTheStart) {
  NullSoundDevice sound = OpenNullSoundDevice();
  auto buffer =
      testing_sound::FilledBuffer(*sound.device, MakePcmFormat(1, 44100, 8), {128, 128, 128, 128});
  auto lock = buffer->Lock(3, 2);
  ASSERT_TRUE(lock);
  lock->first[0] = 129;
  lock->second[0] = 130;
  ASSERT_TRUE(buffer->Unlock());
  buffer->Play(false);
  EXPECT_EQ(testing_sound::Channel(sound.output->Render(4), 0),
            (std::vector<int16_t>{512, 0, 0, 256}));
}

TEST(StaticSoundBufferTest, LockIsExclusiveAndUnlockNeedsALock) {
  NullSoundDevice sound = OpenNullSoundDevice();
  auto created = sound.device->CreateBuffer(MakePcmFormat(1, 8000, 8), 4);
  ASSERT_TRUE(created) << created.Error();
  StaticSoundBuffer& buffer = *created.Value();
  EXPECT_FALSE(buffer.Unlock());
  ASSERT_TRUE(buffer.Lock(0, 4));
  EXPECT_FALSE(buffer.Lock(0, 2));
  EXPECT_TRUE(buffer.Unlock());
  EXPECT_FALSE(buffer.Unlock());
}

TEST(StaticSoundBufferTest, NewBufferIsSilentStoppedAndKeepsSpatialSettings) {
  NullSoundDevice sound = OpenNullSoundDevice();
  auto created = sound.device->CreateBuffer(MakePcmFormat(1, 8000, 8), 4);
  ASSERT_TRUE(created) << created.Error();
  StaticSoundBuffer& buffer = *created.Value();
  EXPECT_EQ(buffer.Status(), (BufferStatus{false, false}));
  EXPECT_EQ(buffer.SizeBytes(), 4u);
  buffer.SetMinDistance(40.0f);
  buffer.SetVelocity(0.0f, 0.0f, -50.0f);
  EXPECT_EQ(buffer.MinDistance(), 40.0f);
  EXPECT_EQ(buffer.Velocity(), (std::array<float, 3>{0.0f, 0.0f, -50.0f}));
  buffer.Play(false);
  EXPECT_EQ(sound.output->Render(4), std::vector<int16_t>(8, 0));
}

}  // namespace
}  // namespace wz
