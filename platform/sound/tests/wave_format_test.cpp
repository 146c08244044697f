#include "platform/sound/wave_format.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(WaveFormatTest, MakePcmFormatFillsDerivedFields) {
  const WaveFormat format = MakePcmFormat(2, 22050, 16);
  EXPECT_EQ(format.format_tag, kWaveFormatPcm);
  EXPECT_EQ(format.block_align, 4);
  EXPECT_EQ(format.average_bytes_per_second, 88200u);
  EXPECT_EQ(CheckPlayableFormat(format), "");
}

TEST(WaveFormatTest, CheckPlayableFormatNamesWhatIsWrong) {
  struct Case {
    const char* name;
    WaveFormat format;
    const char* problem;  // part of the message; empty for a playable format
  };
  const auto with = [](WaveFormat f, auto change) {
    change(f);
    return f;
  };
  const WaveFormat mono8 = MakePcmFormat(1, 11025, 8);
  const Case cases[] = {
      {"8-bit mono", mono8, ""},
      {"16-bit stereo", MakePcmFormat(2, 44100, 16), ""},
      {"lowest rate", MakePcmFormat(1, kMinSampleRate, 8), ""},
      {"highest rate", MakePcmFormat(2, kMaxSampleRate, 16), ""},
      {"not PCM", with(mono8, [](WaveFormat& f) { f.format_tag = 2; }), "not PCM"},
      {"extensible", with(mono8, [](WaveFormat& f) { f.format_tag = 0xFFFE; }), "not PCM"},
      {"no channels", MakePcmFormat(0, 11025, 8), "channels"},
      {"three channels", MakePcmFormat(3, 11025, 8), "channels"},
      {"24 bits", MakePcmFormat(1, 11025, 24), "bits per sample"},
      {"4 bits", with(mono8, [](WaveFormat& f) { f.bits_per_sample = 4; }), "bits per sample"},
      {"rate too low", MakePcmFormat(1, kMinSampleRate - 1, 8), "sample rate"},
      {"rate too high", MakePcmFormat(1, kMaxSampleRate + 1, 8), "sample rate"},
      {"block align", with(mono8, [](WaveFormat& f) { f.block_align = 2; }), "block alignment"},
  };
  for (const Case& c : cases) {
    const std::string problem = CheckPlayableFormat(c.format);
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "") << c.name;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
  }
}

}  // namespace
}  // namespace wz
