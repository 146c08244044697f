#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/sound/open_sound_device.h"
#include "platform/sound/sound_backend_choice.h"
#include "sound_test_helpers.h"
#include "test_support/temp_folder.h"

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
    const Result<SoundBackendChoice> choice = ChooseSoundBackend(c.wz_audio, c.sdl_driver);
    const std::string label =
        std::string(c.wz_audio.value_or("-")) + "/" + std::string(c.sdl_driver.value_or("-"));
    EXPECT_EQ(!choice.Error().empty(), c.error) << label;
    if (!choice) continue;
    EXPECT_EQ(choice->backend, c.backend) << label;
    EXPECT_EQ(choice->named, c.named) << label;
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
  ScopedEnvironment audio("WZ_AUDIO", "beeper");
  const Result<OpenedSoundDevice> opened = OpenSoundDeviceFromEnvironment();
  EXPECT_FALSE(opened);
  EXPECT_NE(opened.Error().find("beeper"), std::string::npos) << opened.Error();
}

TEST(OpenSoundDeviceTest, NullBackendAlwaysOpens) {
  const Result<OpenedSoundDevice> opened = OpenSoundDevice({SoundBackend::kNull, true});
  ASSERT_TRUE(opened) << opened.Error();
  EXPECT_EQ(opened->device->BackendName(), "null");
}

TEST(OpenSoundDeviceTest, SdlWithoutDeviceIsTheNullOutputByDefaultAndAnErrorWhenNamed) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
  const Result<OpenedSoundDevice> by_default = OpenSoundDevice({SoundBackend::kSdl, false});
  ASSERT_TRUE(by_default) << by_default.Error();
  EXPECT_EQ(by_default->device->BackendName(), "null");
  EXPECT_NE(by_default->notice.find("playing without sound"), std::string::npos)
      << by_default->notice;

  const Result<OpenedSoundDevice> named = OpenSoundDevice({SoundBackend::kSdl, true});
  EXPECT_FALSE(named);
  EXPECT_NE(named.Error().find("audio backend sdl"), std::string::npos) << named.Error();
}

// What a file descriptor of this process receives while `work` runs.
std::string WrittenTo(int fd, const std::function<void()>& work) {
  std::FILE* capture = std::tmpfile();
  const int saved = dup(fd);
  std::fflush(nullptr);
  dup2(fileno(capture), fd);
  work();
  std::fflush(nullptr);
  dup2(saved, fd);
  close(saved);
  std::string written;
  std::rewind(capture);
  for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) written.push_back(static_cast<char>(c));
  std::fclose(capture);
  return written;
}

TEST(OpenSoundDeviceTest, AMachineWithoutSoundCardLeavesNoMessagesOfTheSoundLibrary) {
  // ALSA with a configuration that knows no device: every look for one fails, as without a card.
  const test::TempFolder folder;
  const std::filesystem::path empty_config = folder.Path() / "alsa.conf";
  std::ofstream(empty_config).put('\n');
  ScopedEnvironment config("ALSA_CONFIG_PATH", empty_config.c_str());
  ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
  std::optional<Result<OpenedSoundDevice>> opened;
  const std::string stderr_text =
      WrittenTo(STDERR_FILENO,
                [&] { opened.emplace(OpenSoundDevice({SoundBackend::kSdl, false})); });
  ASSERT_TRUE(*opened) << opened->Error();
  EXPECT_EQ((*opened)->device->BackendName(), "null");
  EXPECT_NE((*opened)->notice, "");
  EXPECT_EQ(stderr_text, "");
}

TEST(OpenSoundDeviceTest, SdlPlaysBuffersThroughItsDummyDriver) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  Result<OpenedSoundDevice> result = OpenSoundDevice({SoundBackend::kSdl, true});
  ASSERT_TRUE(result) << result.Error();
  OpenedSoundDevice& opened = result.Value();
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
