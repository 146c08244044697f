#include "platform/base/byte_codec.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(ByteReader, ReadsLittleEndianValues) {
  const std::vector<uint8_t> bytes{0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF};
  ByteReader in(bytes);
  EXPECT_EQ(in.U8(), 0x01);
  EXPECT_EQ(in.U16(), 0x1234);
  EXPECT_EQ(in.U32(), 0x12345678u);
  EXPECT_EQ(in.I16(), -1);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ByteReader, ReadPastTheEndFailsAndStaysFailed) {
  const std::vector<uint8_t> bytes{1, 2, 3};
  ByteReader in(bytes);
  EXPECT_EQ(in.U32(), 0u);
  EXPECT_FALSE(in.Ok());
  // A later read that would have fitted the original bytes must not succeed either.
  EXPECT_EQ(in.U8(), 0);
  EXPECT_FALSE(in.Ok());
}

TEST(ByteReader, CharsStopAtNulAndForceOneWhenMissing) {
  const std::vector<uint8_t> with_nul{'A', 'B', 0, 'X', 'Y'};
  ByteReader a(with_nul);
  EXPECT_EQ(a.Chars(5), "AB");
  EXPECT_EQ(a.Position(), 5u);

  const std::vector<uint8_t> without_nul{'A', 'B', 'C', 'D'};
  ByteReader b(without_nul);
  EXPECT_EQ(b.Chars(4), "ABC");
  EXPECT_TRUE(b.Ok());
}

TEST(ByteWriter, CharsCutToLeaveRoomForNulAndZeroFill) {
  ByteWriter out;
  out.Chars("ABCDEF", 4).Chars("Z", 3);
  EXPECT_EQ(out.Data(), (std::vector<uint8_t>{'A', 'B', 'C', 0, 'Z', 0, 0}));
}

TEST(ByteWriter, CharsNeverSplitADoubleByteCharacter) {
  // "A" then the CP949 pair B0 A1: a field of 3 bytes holds only "A" and the NUL.
  ByteWriter out;
  out.Chars("A\xB0\xA1", 3);
  EXPECT_EQ(out.Data(), (std::vector<uint8_t>{'A', 0, 0}));
}

TEST(ByteWriter, RoundTripsSignedAndFloatingValues) {
  ByteWriter out;
  out.I32(-9).F32(1.5f).F64(-2.25);
  ByteReader in(out.Data());
  EXPECT_EQ(in.I32(), -9);
  EXPECT_EQ(in.F32(), 1.5f);
  EXPECT_EQ(in.F64(), -2.25);
  EXPECT_TRUE(in.Ok());
}

TEST(ByteReader, AtMovesToAFieldAndAnOffsetPastTheEndFails) {
  const std::vector<uint8_t> bytes{9, 0x34, 0x12, 7};
  ByteReader in(bytes);
  EXPECT_EQ(in.At(1).U16(), 0x1234);
  EXPECT_EQ(in.At(0).U8(), 9);
  EXPECT_EQ(in.At(3).U8(), 7);
  EXPECT_TRUE(in.Ok());
  in.At(5);
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(in.At(0).U8(), 0);  // failed stays failed
}

TEST(ByteReader, BytesIntoFillsOrZeroes) {
  const std::vector<uint8_t> bytes{1, 2, 3};
  ByteReader in(bytes);
  uint8_t two[2] = {9, 9};
  in.BytesInto(two);
  EXPECT_EQ(two[0], 1);
  EXPECT_EQ(two[1], 2);
  in.BytesInto(two);
  EXPECT_EQ(two[0], 0);
  EXPECT_EQ(two[1], 0);
  EXPECT_FALSE(in.Ok());
}

TEST(ByteWriter, AtWritesFieldsOfAFixedLayoutInAnyOrder) {
  ByteWriter out;
  out.Zeros(8);
  out.At(4).U16(0xBEEF).At(0).U8(1).At(10).U8(2);
  EXPECT_EQ(out.Data(), (std::vector<uint8_t>{1, 0, 0, 0, 0xEF, 0xBE, 0, 0, 0, 0, 2}));
}

}  // namespace
}  // namespace wz
