#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sound/open_sound_device.h"
#include "platform/sound/sound_backend_choice.h"
#include "sound_test_helpers.h"

namespace wz {
namespace {

TEST(SoundBackendChoiceTest, ChoosesFromTheEnvironmentValues) {
  struct Case {
    std::optional<std::string_view> wz_audio;
    std::optional<std::string_view> sdl_driver;
    SoundBackend backend;
    bool named;
    bool error;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, SoundBackend::kSdl, false, false},
      {"", "", SoundBackend::kSdl, false, false},
      {"null", std::nullopt, SoundBackend::kNull, true, false},
      {"NULL", "alsa", SoundBackend::kNull, true, false},
      {"sdl", "dummy", SoundBackend::kSdl, true, false},
      {std::nullopt, "dummy", SoundBackend::kNull, true, false},
      {std::nullopt, "pulseaudio", SoundBackend::kSdl, true, false},
      {"alsa", std::nullopt, SoundBackend::kSdl, true, true},
  };
  for (const Case& c : cases) {
    const SoundBackendChoice choice = ChooseSoundBackend(c.wz_audio, c.sdl_driver);
    const std::string label =
        std::string(c.wz_audio.value_or("-")) + "/" + std::string(c.sdl_driver.value_or("-"));
    EXPECT_EQ(choice.backend, c.backend) << label;
    EXPECT_EQ(choice.named, c.named) << label;
    EXPECT_EQ(!choice.error.empty(), c.error) << label;
  }
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(OpenSoundDeviceTest, UnknownBackendIsAnError) {
  const OpenedSoundDevice opened = OpenSoundDevice(ChooseSoundBackend("beeper", std::nullopt));
  EXPECT_FALSE(opened.device);
  EXPECT_NE(opened.error.find("beeper"), std::string::npos) << opened.error;
}

TEST(OpenSoundDeviceTest, NullBackendAlwaysOpens) {
  const OpenedSoundDevice opened = OpenSoundDevice({SoundBackend::kNull, true, {}});
  ASSERT_TRUE(opened.device) << opened.error;
  EXPECT_EQ(opened.device->BackendName(), "null");
}

TEST(OpenSoundDeviceTest, SdlWithoutDeviceIsSoundOffByDefaultAndAnErrorWhenNamed) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
  const OpenedSoundDevice by_default = OpenSoundDevice({SoundBackend::kSdl, false, {}});
  EXPECT_FALSE(by_default.device);
  EXPECT_EQ(by_default.error, "");

  const OpenedSoundDevice named = OpenSoundDevice({SoundBackend::kSdl, true, {}});
  EXPECT_FALSE(named.device);
  EXPECT_NE(named.error.find("audio backend sdl"), std::string::npos) << named.error;
}

TEST(OpenSoundDeviceTest, SdlPlaysBuffersThroughItsDummyDriver) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  OpenedSoundDevice opened = OpenSoundDevice({SoundBackend::kSdl, true, {}});
  ASSERT_TRUE(opened.device) << opened.error;
  EXPECT_EQ(opened.device->BackendName(), "sdl");
  auto buffer = testing_sound::FilledBuffer(*opened.device, MakePcmFormat(1, 22050, 16),
                                            testing_sound::Bytes16({100, 200, 300, 400}));
  buffer->Play(true);
  EXPECT_TRUE(buffer->Status().playing);
  buffer->Stop();
  opened.device.reset();
  EXPECT_EQ(buffer->Status(), (BufferStatus{false, false}));
}

}  // namespace
}  // namespace wz
