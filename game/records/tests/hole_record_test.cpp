#include "game/records/hole_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/records/game_limits.h"

namespace wz::game {
namespace {

HoleRecord SampleHole() {
  HoleRecord hole;
  hole.name = MakeField<17>("Pine Valley 7");
  hole.length_yards = 412;
  hole.tee_x = 1.5f;
  hole.tee_z = -20.0f;
  hole.aim_x = 3.0f;
  hole.aim_z = 200.0f;
  hole.green_x = -4.25f;
  hole.green_z = 390.0f;
  hole.par = 4;
  return hole;
}

float F32At(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= uint32_t{bytes[offset + i]} << (8 * i);
  float value = 0.0f;
  std::memcpy(&value, &bits, 4);
  return value;
}

TEST(HoleRecordTest, FieldsLieAtTheirOffsetsAndReadBack) {
  const auto bytes = WriteHoleRecord(SampleHole());
  ASSERT_EQ(bytes.size(), kHoleRecordBytes);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "QLH");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 4)), "Pine Valley 7");
  EXPECT_EQ(bytes[21] | (bytes[22] << 8), 412);
  EXPECT_EQ(F32At(bytes, 23), 1.5f);
  EXPECT_EQ(F32At(bytes, 27), -20.0f);
  EXPECT_EQ(F32At(bytes, 31), 3.0f);
  EXPECT_EQ(F32At(bytes, 35), 200.0f);
  EXPECT_EQ(F32At(bytes, 39), -4.25f);
  EXPECT_EQ(F32At(bytes, 43), 390.0f);
  EXPECT_EQ(bytes[55], 4);

  const auto parsed = ParseHoleRecord(bytes);
  EXPECT_EQ(parsed.error, HoleFileError::kNone);
  EXPECT_EQ(parsed.record, SampleHole());
}

TEST(HoleRecordTest, UnreadBytesMayHoldAnything) {
  auto bytes = WriteHoleRecord(SampleHole());
  for (size_t i = 47; i <= 54; ++i) bytes[i] = 0xEE;
  bytes[56] = 0x7F;
  bytes[57] = 0xFF;
  const auto parsed = ParseHoleRecord(bytes);
  EXPECT_EQ(parsed.error, HoleFileError::kNone);
  EXPECT_EQ(parsed.record, SampleHole());
}

TEST(HoleRecordTest, BrokenFilesAreRefused) {
  auto wrong_magic = WriteHoleRecord(SampleHole());
  wrong_magic[3] = 'X';  // "QLHX": the magic is compared as text
  EXPECT_EQ(ParseHoleRecord(wrong_magic).error, HoleFileError::kBadMagic);

  auto short_file = WriteHoleRecord(SampleHole());
  short_file.resize(kHoleRecordBytes - 1);
  EXPECT_EQ(ParseHoleRecord(short_file).error, HoleFileError::kShort);

  HoleRecord broken = SampleHole();
  broken.green_z = std::nanf("");
  EXPECT_EQ(ParseHoleRecord(WriteHoleRecord(broken)).error, HoleFileError::kBadCoordinate);
}

TEST(HoleRecordTest, NameWithoutNulEndsInsideItsField) {
  auto bytes = WriteHoleRecord(SampleHole());
  for (size_t i = 4; i < 21; ++i) bytes[i] = 'A';
  const auto parsed = ParseHoleRecord(bytes);
  EXPECT_EQ(FieldText(parsed.record.name), std::string(16, 'A'));
}

}  // namespace
}  // namespace wz::game
