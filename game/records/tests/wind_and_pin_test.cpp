#include "game/records/wind_and_pin.h"

#include <gtest/gtest.h>

namespace wz::game {
namespace {

TEST(WindAndPinTest, RecordsRoundTripAtTheirOffsets) {
  const WindState wind{1.5f, 2.25f};
  const auto wind_bytes = EncodeWindState(wind);
  ASSERT_EQ(wind_bytes.size(), kWindStateBytes);
  EXPECT_EQ(wind_bytes[3], 0x3F);  // 1.5f = 0x3FC00000, direction first
  EXPECT_EQ(DecodeWindState(wind_bytes), wind);

  const PinRecord pin{{-3.0f, 4.5f, 350.0f}, 2};
  const auto pin_bytes = EncodePinRecord(pin);
  ASSERT_EQ(pin_bytes.size(), kPinRecordBytes);
  EXPECT_EQ(pin_bytes[12], 2);
  EXPECT_EQ(DecodePinRecord(pin_bytes, 3), pin);
}

TEST(WindAndPinTest, OutOfRangeValuesAreRefused) {
  EXPECT_FALSE(DecodeWindState(EncodeWindState({0.0f, 3.5f})));
  EXPECT_FALSE(DecodeWindState(EncodeWindState({0.0f, -0.1f})));
  EXPECT_FALSE(DecodeWindState(EncodeWindState({6.3f, 1.0f})));
  EXPECT_FALSE(DecodeWindState(std::vector<uint8_t>(7, 0)));

  const PinRecord pin{{0.0f, 0.0f, 0.0f}, 3};
  EXPECT_FALSE(DecodePinRecord(EncodePinRecord(pin), 3));
  EXPECT_TRUE(DecodePinRecord(EncodePinRecord(pin), 4));
  // Without sky pictures only index 0 is meaningful.
  EXPECT_TRUE(DecodePinRecord(EncodePinRecord({{}, 0}), 0));
  EXPECT_FALSE(DecodePinRecord(EncodePinRecord({{}, 1}), 0));
}

}  // namespace
}  // namespace wz::game
