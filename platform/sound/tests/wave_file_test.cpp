#include "platform/sound/wave_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "wave_fixtures.h"

namespace wz {
namespace {

using wave_fixtures::Chunk;
using wave_fixtures::FormatBytes;
using wave_fixtures::Riff;
using Bytes = std::vector<uint8_t>;

TEST(ParseWaveTest, TableOfWaveFiles) {
  const WaveFormat mono8 = MakePcmFormat(1, 11025, 8);
  const WaveFormat stereo16 = MakePcmFormat(2, 44100, 16);
  WaveFormat adpcm = MakePcmFormat(1, 22050, 4);
  adpcm.format_tag = 2;
  WaveFormat no_channels = mono8;
  no_channels.channels = 0;
  const Bytes samples8 = {1, 2, 3};
  const Bytes samples16 = {1, 0, 2, 0, 3, 0, 4, 0};

  struct Case {
    const char* name;
    Bytes file;
    WaveError error;
    WaveFormat format;  // when valid
    Bytes samples;      // when valid
  };
  const Case cases[] = {
      {"8-bit mono", WriteWave(mono8, samples8).Value(), WaveError::kNone, mono8, samples8},
      {"16-bit stereo", WriteWave(stereo16, samples16).Value(), WaveError::kNone, stereo16,
       samples16},
      {"fmt after data", Riff({{"data", samples16}, {"fmt ", FormatBytes(stereo16)}}),
       WaveError::kNone, stereo16, samples16},
      {"odd chunk with its pad byte",
       Riff({{"LIST", {9, 9, 9}}, {"fmt ", FormatBytes(mono8)}, {"data", samples8}}),
       WaveError::kNone, mono8, samples8},
      {"odd data then fmt", Riff({{"data", samples8}, {"fmt ", FormatBytes(mono8)}}),
       WaveError::kNone, mono8, samples8},
      {"18-byte fmt", Riff({{"fmt ", FormatBytes(stereo16, 18)}, {"data", samples16}}),
       WaveError::kNone, stereo16, samples16},
      {"14-byte fmt, 16-bit stereo",
       Riff({{"fmt ", FormatBytes(stereo16, 14)}, {"data", samples16}}), WaveError::kNone, stereo16,
       samples16},
      {"14-byte fmt, 8-bit mono", Riff({{"fmt ", FormatBytes(mono8, 14)}, {"data", samples8}}),
       WaveError::kNone, mono8, samples8},
      {"first fmt and first data count",
       Riff({{"fmt ", FormatBytes(mono8)}, {"data", samples8}, {"fmt ", FormatBytes(stereo16)}}),
       WaveError::kNone, mono8, samples8},
      {"empty data",
       Riff({{"fmt ", FormatBytes(mono8)}, {"data", {}}}),
       WaveError::kNone,
       mono8,
       {}},
      {"last odd chunk without pad",
       Riff({{"fmt ", FormatBytes(mono8)}, {"data", samples8, {}, false}}), WaveError::kNone, mono8,
       samples8},
      {"13-byte fmt",
       Riff({{"fmt ", FormatBytes(mono8, 13)}, {"data", samples8}}),
       WaveError::kFormatTooShort,
       {},
       {}},
      {"not PCM",
       Riff({{"fmt ", FormatBytes(adpcm)}, {"data", samples8}}),
       WaveError::kUnsupportedFormat,
       {},
       {}},
      {"24-bit",
       Riff({{"fmt ", FormatBytes(MakePcmFormat(1, 44100, 24))}, {"data", samples8}}),
       WaveError::kUnsupportedFormat,
       {},
       {}},
      {"14-byte fmt without channels",
       Riff({{"fmt ", FormatBytes(no_channels, 14)}, {"data", samples8}}),
       WaveError::kUnsupportedFormat,
       {},
       {}},
      {"missing data",
       Riff({{"fmt ", FormatBytes(mono8)}, {"LIST", {1, 2}}}),
       WaveError::kMissingData,
       {},
       {}},
      {"missing fmt", Riff({{"data", samples8}}), WaveError::kMissingFormat, {}, {}},
      {"data outside the RIFF length",
       [&] {
         Bytes file = Riff({{"fmt ", FormatBytes(mono8)}});
         const Bytes data = Riff({{"data", samples8}});
         file.insert(file.end(), data.begin() + 12, data.end());
         return file;
       }(),
       WaveError::kMissingData,
       {},
       {}},
      {"RIFF length past the end",
       Riff({{"fmt ", FormatBytes(mono8)}, {"data", samples8}}, 1000),
       WaveError::kRiffPastEnd,
       {},
       {}},
      {"RIFF length at the 32-bit limit",
       Riff({{"data", samples8}}, 0xFFFFFFFF),
       WaveError::kRiffPastEnd,
       {},
       {}},
      {"data size past the end",
       Riff({{"fmt ", FormatBytes(mono8)}, {"data", samples8, 0x7FFFFFF0u}}),
       WaveError::kChunkPastEnd,
       {},
       {}},
      {"data size at the 32-bit limit",
       Riff({{"fmt ", FormatBytes(mono8)}, {"data", samples8, 0xFFFFFFFFu}}),
       WaveError::kChunkPastEnd,
       {},
       {}},
      {"chunk header cut off",
       Riff({{"fmt ", FormatBytes(mono8)}, {"da", {}, {}, false}}),
       WaveError::kChunkPastEnd,
       {},
       {}},
      {"not RIFF",
       [&] {
         Bytes file = WriteWave(mono8, samples8).Value();
         file[3] = 'X';
         return file;
       }(),
       WaveError::kNotRiffWave,
       {},
       {}},
      {"not WAVE",
       Riff({{"fmt ", FormatBytes(mono8)}}, std::nullopt, "AVI "),
       WaveError::kNotRiffWave,
       {},
       {}},
      {"shorter than a header",
       Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'},
       WaveError::kNotRiffWave,
       {},
       {}},
      {"empty", Bytes{}, WaveError::kNotRiffWave, {}, {}},
  };
  for (const Case& c : cases) {
    const ParsedWave wave = ParseWave(c.file);
    EXPECT_EQ(wave.error, c.error) << c.name << ": " << DescribeWaveError(wave.error);
    if (c.error != WaveError::kNone || !wave.ok()) continue;
    EXPECT_EQ(wave.format, c.format) << c.name;
    EXPECT_EQ(Bytes(wave.samples.begin(), wave.samples.end()), c.samples) << c.name;
    EXPECT_TRUE(wave.samples.empty() ||
                (wave.samples.data() >= c.file.data() &&
                 wave.samples.data() + wave.samples.size() <= c.file.data() + c.file.size()))
        << c.name << ": samples must point into the block";
  }
}

TEST(WriteWaveTest, WritesTheCanonicalLayout) {
  const Bytes file = WriteWave(MakePcmFormat(1, 8000, 8), Bytes{0x80, 0x81, 0x82}).Value();
  const Bytes expected = {
      'R',  'I',  'F', 'F', 40, 0, 0, 0, 'W',  'A',  'V',  'E',  // header
      'f',  'm',  't', ' ', 16, 0, 0, 0, 1,    0,    1,    0,
      0x40, 0x1F, 0,   0,                                      // PCM, mono, 8000
      0x40, 0x1F, 0,   0,   1,  0, 8, 0,                       // bytes/s, align, bits
      'd',  'a',  't', 'a', 3,  0, 0, 0, 0x80, 0x81, 0x82, 0,  // samples, pad
  };
  EXPECT_EQ(file, expected);
}

TEST(WriteWaveTest, ParsesBackToTheSameFormatAndSamples) {
  for (const WaveFormat& format :
       {MakePcmFormat(1, 22050, 8), MakePcmFormat(2, 48000, 16), MakePcmFormat(2, 11025, 8)}) {
    Bytes samples(static_cast<size_t>(format.block_align) * 5);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 37);
    const Bytes file = WriteWave(format, samples).Value();
    EXPECT_EQ(file.size() % 2, 0u);
    const ParsedWave wave = ParseWave(file);
    ASSERT_TRUE(wave.ok()) << DescribeWaveError(wave.error);
    EXPECT_EQ(wave.format, format);
    EXPECT_EQ(Bytes(wave.samples.begin(), wave.samples.end()), samples);
  }
}

}  // namespace
}  // namespace wz
