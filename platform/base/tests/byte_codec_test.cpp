#include "platform/base/byte_codec.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(ByteCodecTest, WritesLittleEndianAndReadsBack) {
  std::vector<uint8_t> bytes;
  LittleEndianWriter writer(bytes);
  writer.WriteFourCc("RIFF");
  writer.WriteU8(0xAB);
  writer.WriteU16(0x1234);
  writer.WriteU32(0xDEADBEEF);
  writer.WriteI32(-2);
  writer.WriteF32(1.5f);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'R', 'I', 'F', 'F', 0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD,
                                         0xDE, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F}));

  LittleEndianReader reader(bytes);
  std::string code;
  uint8_t u8 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  int32_t i32 = 0;
  float f32 = 0.0f;
  ASSERT_TRUE(reader.ReadFourCc(code) && reader.ReadU8(u8) && reader.ReadU16(u16) &&
              reader.ReadU32(u32) && reader.ReadI32(i32) && reader.ReadF32(f32));
  EXPECT_EQ(code, "RIFF");
  EXPECT_EQ(u8, 0xAB);
  EXPECT_EQ(u16, 0x1234);
  EXPECT_EQ(u32, 0xDEADBEEFu);
  EXPECT_EQ(i32, -2);
  EXPECT_EQ(f32, 1.5f);
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(ByteCodecTest, AShortReadFailsAndMovesNothing) {
  const std::vector<uint8_t> bytes = {1, 2, 3};
  LittleEndianReader reader(bytes);
  uint32_t u32 = 7;
  EXPECT_FALSE(reader.ReadU32(u32));
  EXPECT_EQ(u32, 7u);
  EXPECT_EQ(reader.Position(), 0u);
  uint16_t u16 = 0;
  EXPECT_TRUE(reader.ReadU16(u16));
  EXPECT_FALSE(reader.ReadU16(u16));
  EXPECT_EQ(reader.Position(), 2u);
  uint8_t rest[2];
  EXPECT_FALSE(reader.ReadBytes(rest));
}

}  // namespace
}  // namespace wz
