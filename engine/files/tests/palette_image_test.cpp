#include "engine/files/palette_image.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <vector>

#include "platform/base/char_field.h"
#include "engine/files/image_writer.h"
#include "platform/base/files.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

constexpr uint8_t kKey = 7;

// The bytes of an image file with the given header values, palette and run-length data.
std::vector<uint8_t> ImageBytes(uint16_t width, uint16_t height, uint16_t palette_count,
                                uint32_t data_size, const std::vector<uint8_t>& data,
                                size_t palette_bytes_present) {
  ByteWriter w;
  w.Bytes(FieldBytes(kImageMagic));
  w.U16(0x1234);
  w.U16(width);
  w.U16(height);
  w.U8(kKey);
  w.U16(palette_count);
  w.U32(data_size);
  for (size_t i = 0; i < palette_bytes_present; ++i) w.U8(static_cast<uint8_t>(i + 1));
  w.Bytes(data);
  return w.Take();
}

std::vector<uint8_t> Decode(const std::vector<uint8_t>& data, uint16_t width, uint16_t height) {
  return DecodeRunLength(data, width, height, kKey);
}

TEST(PaletteImageTest, ParsesHeaderPaletteAndCodedData) {
  const std::vector<uint8_t> data = {0, 3, 10, 11, 12};
  PaletteImage image;
  ASSERT_EQ(ParseImageFile(ImageBytes(4, 2, 2, 5, data, 8), image), kImageOk);
  EXPECT_EQ(image.header.reserved, 0x1234);
  EXPECT_EQ(image.header.width, 4);
  EXPECT_EQ(image.header.height, 2);
  EXPECT_EQ(image.header.key_index, kKey);
  EXPECT_EQ(image.header.palette_count, 2);
  EXPECT_EQ(image.coded, 1);
  EXPECT_EQ(image.pixels, data);
  ASSERT_EQ(image.palette.size(), kPaletteTableSize);
  EXPECT_EQ(image.palette[0], (PaletteEntry{1, 2, 3, 4}));
  EXPECT_EQ(image.palette[1], (PaletteEntry{5, 6, 7, 8}));
  EXPECT_EQ(image.palette[2], PaletteEntry{});
  EXPECT_EQ(image.palette[255], PaletteEntry{});
}

TEST(PaletteImageTest, PaletteLongerThanTheTableKeepsTheFirst256) {
  PaletteImage image;
  ASSERT_EQ(ParseImageFile(ImageBytes(1, 1, 300, 0, {}, 1200), image), kImageOk);
  EXPECT_EQ(image.palette.size(), kPaletteTableSize);
  EXPECT_EQ(image.palette[255], (PaletteEntry{253, 254, 255, 0}));
}

struct BrokenImage {
  const char* name;
  std::vector<uint8_t> bytes;
  int32_t expected;
};

void PrintTo(const BrokenImage& c, std::ostream* os) { *os << c.name; }

class BrokenImageTest : public ::testing::TestWithParam<BrokenImage> {};

TEST_P(BrokenImageTest, IsRefusedAndTheRecordUntouched) {
  PaletteImage image;
  image.header.width = 99;  // a marker: a refused file leaves the record as it was
  EXPECT_EQ(ParseImageFile(GetParam().bytes, image), GetParam().expected);
  EXPECT_EQ(image.header.width, 99);
  EXPECT_TRUE(image.palette.empty());
  EXPECT_TRUE(image.pixels.empty());
}

std::vector<uint8_t> WithMagic(const char* magic) {
  std::vector<uint8_t> bytes = ImageBytes(1, 1, 0, 0, {}, 0);
  std::copy(magic, magic + 6, bytes.begin());
  return bytes;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenImageTest,
    ::testing::Values(
        BrokenImage{"Empty", {}, kImageBadMagic},
        BrokenImage{"WrongMagic", WithMagic("QLX3DF"), kImageBadMagic},
        BrokenImage{"LowerCaseMagic", WithMagic("qlibmp"), kImageBadMagic},
        BrokenImage{"HeaderCut", Cut(ImageBytes(1, 1, 0, 0, {}, 0), 18), kImageTruncated},
        BrokenImage{"PaletteCut", ImageBytes(1, 1, 3, 0, {}, 11), kImageTruncated},
        BrokenImage{"DataCut", ImageBytes(2, 1, 0, 4, {0, 2, 1}, 0), kImageTruncated},
        BrokenImage{"DataSizeNearLimit", ImageBytes(1, 1, 0, 0xFFFFFFFFu, {0}, 0),
                    kImageTruncated},
        BrokenImage{"HugePicture", ImageBytes(65535, 65535, 0, 0, {}, 0), kImageTooLarge}),
    [](const auto& info) { return info.param.name; });

struct RunCase {
  const char* name;
  uint16_t width;
  uint16_t height;
  std::vector<uint8_t> data;
  std::vector<uint8_t> expected;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunLengthTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunLengthTest, Decodes) {
  EXPECT_EQ(Decode(GetParam().data, GetParam().width, GetParam().height), GetParam().expected);
}

constexpr uint8_t K = kKey;

INSTANTIATE_TEST_SUITE_P(
    Table, RunLengthTest,
    ::testing::Values(
        RunCase{"LiteralAtStart", 4, 1, {0, 3, 1, 2, 3}, {1, 2, 3, K}},
        RunCase{"OneSkipRun", 3, 2, {5}, {K, K, K, K, K, K}},
        RunCase{"LiteralContinuesOnNextRow", 3, 2, {2, 3, 1, 2, 3}, {K, K, 1, 2, 3, K}},
        RunCase{"ZeroCountsOnlySwitch", 3, 1, {1, 0, 0, 1, 9}, {K, 9, K}},
        RunCase{"SkipPastThePictureStops", 2, 1, {200, 2, 1, 2}, {K, K}},
        RunCase{"LiteralPastThePictureIsCut", 2, 1, {0, 4, 1, 2, 3, 4}, {1, 2}},
        RunCase{"LiteralPastTheDataIsCut", 4, 1, {1, 5, 1, 2}, {K, 1, 2, K}},
        RunCase{"DataEndsEarly", 3, 1, {}, {K, K, K}},
        RunCase{"EmptyPicture", 0, 5, {3, 2, 1, 1}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(PaletteImageTest, EncodeAndDecodeRoundTrip) {
  std::vector<uint8_t> pixels(40 * 13);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // Long key and literal stretches (past 255) and short ones.
    pixels[i] = (i / 300) % 2 == 0 ? static_cast<uint8_t>(i % 5 == 0 ? K : i % 200)
                                   : (i % 97 < 3 ? 1 : K);
  }
  const std::vector<uint8_t> coded = EncodeRunLength(pixels, K);
  EXPECT_EQ(Decode(coded, 40, 13), pixels);
}

TEST(PaletteImageTest, WriterOutputReadsBackAndDecodes) {
  const std::vector<PaletteEntry> palette = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 7}};
  const std::vector<uint8_t> pixels = {1, 2, 0, 0, 2, 1};
  std::optional<PaletteImage> made = MakePaletteImage(3, 2, 0, palette, pixels);
  ASSERT_TRUE(made.has_value());
  made->header.reserved = 42;

  const test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "palette_image_test.qli";
  ASSERT_TRUE(WriteImageFile(path, *made));

  PaletteImage coded;
  ASSERT_EQ(LoadImageFile(coded, path, 1), kImageOk);
  EXPECT_EQ(coded.coded, 1);
  EXPECT_EQ(coded.pixels, made->pixels);
  EXPECT_EQ(coded.header, made->header);
  EXPECT_EQ(SerializeImageFile(coded), *ReadFileBytes(path));

  PaletteImage decoded;
  ASSERT_EQ(LoadImageFile(decoded, path, 0), kImageOk);
  EXPECT_EQ(decoded.coded, 0);
  EXPECT_EQ(decoded.pixels, pixels);
  EXPECT_EQ(decoded.palette[2], palette[2]);
  // A decoded record is written coded again, byte for byte the same file.
  EXPECT_EQ(SerializeImageFile(decoded), *ReadFileBytes(path));
}

TEST(PaletteImageTest, MissingOrBrokenFileIsNegativeAndTheRecordStaysEmpty) {
  PaletteImage image;
  EXPECT_EQ(LoadImageFile(image, "/nonexistent/none.qli", 0), kImageCannotOpen);
  EXPECT_TRUE(image.IsEmpty());

  const test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "palette_image_broken.qli";
  const std::vector<uint8_t> bytes = ImageBytes(2, 1, 0, 4, {0, 2, 1}, 0);
  ASSERT_TRUE(WriteFileAtomic(path, std::span<const uint8_t>(bytes)));
  EXPECT_EQ(LoadImageFile(image, path, 0), kImageTruncated);
  EXPECT_EQ(ReadImageFile(image, path), kImageTruncated);
  EXPECT_TRUE(image.IsEmpty());
}

TEST(PaletteImageTest, ReleaseEmptiesAndMayRepeat) {
  PaletteImage image;
  ASSERT_EQ(ParseImageFile(ImageBytes(2, 1, 1, 2, {0, 0}, 4), image), kImageOk);
  ASSERT_EQ(DecodeImage(image), kImageOk);
  EXPECT_EQ(image.coded, 0);
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{K, K}));
  EXPECT_EQ(ReleaseImage(image), 0);
  EXPECT_TRUE(image.IsEmpty());
  EXPECT_EQ(image.coded, 0);
  EXPECT_EQ(ReleaseImage(image), 0);
  EXPECT_TRUE(image.IsEmpty());
}

TEST(PaletteImageTest, DecodingTwiceChangesNothing) {
  PaletteImage image;
  ASSERT_EQ(ParseImageFile(ImageBytes(3, 1, 0, 5, {0, 3, 4, 5, 6}, 0), image), kImageOk);
  ASSERT_EQ(DecodeImage(image), kImageOk);
  ASSERT_EQ(DecodeImage(image), kImageOk);
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{4, 5, 6}));
}

}  // namespace
}  // namespace wz
