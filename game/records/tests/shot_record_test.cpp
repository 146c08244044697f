#include "game/records/shot_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace wz::game {
namespace {

void PutF32(std::vector<uint8_t>& bytes, size_t offset, float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, 4);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

struct FieldCase {
  std::string name;
  size_t offset;
  bool is_float;  // else one byte
  std::function<double(const ShotRecord&)> get;
};

class ShotRecordFieldTest : public ::testing::TestWithParam<FieldCase> {};

// A value written at the documented offset comes back in its field, and encoding the decoded record
// puts it back at the same offset.
TEST_P(ShotRecordFieldTest, FieldAtItsOffsetRoundTrips) {
  const FieldCase& c = GetParam();
  std::vector<uint8_t> bytes(kShotRecordBytes, 0);
  if (c.is_float) {
    PutF32(bytes, c.offset, 12.5f);
  } else {
    bytes[c.offset] = 3;
  }
  const auto shot = DecodeShotRecord(bytes);
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(c.get(*shot), c.is_float ? 12.5 : 3.0);
  EXPECT_EQ(EncodeShotRecord(*shot), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ShotRecordFieldTest,
    ::testing::Values(
        FieldCase{"player", 0, false, [](const ShotRecord& s) { return s.player; }},
        FieldCase{"distance", 1, true, [](const ShotRecord& s) { return s.distance_to_pin; }},
        FieldCase{"lie", 5, false, [](const ShotRecord& s) { return s.lie; }},
        FieldCase{"start_lie", 6, false, [](const ShotRecord& s) { return s.start_lie; }},
        FieldCase{"difficulty", 7, false, [](const ShotRecord& s) { return s.lie_difficulty; }},
        FieldCase{"club", 8, false, [](const ShotRecord& s) { return s.club; }},
        FieldCase{"swing_kind", 9, false, [](const ShotRecord& s) { return s.swing_kind; }},
        FieldCase{"aim_z", 18, true, [](const ShotRecord& s) { return s.aim_point.z; }},
        FieldCase{"ball_x", 22, true, [](const ShotRecord& s) { return s.ball.x; }},
        FieldCase{"start_y", 38, true, [](const ShotRecord& s) { return s.shot_start.y; }},
        FieldCase{"click_error", 46, true, [](const ShotRecord& s) { return s.first_click_error; }},
        FieldCase{"power_ball", 50, false, [](const ShotRecord& s) { return s.power_ball; }},
        FieldCase{"backspin", 51, false, [](const ShotRecord& s) { return s.backspin; }},
        FieldCase{"speed", 52, true, [](const ShotRecord& s) { return s.ball_speed; }},
        FieldCase{"angle", 56, true, [](const ShotRecord& s) { return s.launch_angle; }},
        FieldCase{"curve", 60, true, [](const ShotRecord& s) { return s.curve; }},
        FieldCase{"direction", 64, true, [](const ShotRecord& s) { return s.direction_offset; }},
        FieldCase{"wind_z", 76, true, [](const ShotRecord& s) { return s.wind.z; }},
        FieldCase{"holed", 80, false, [](const ShotRecord& s) { return s.holed; }},
        FieldCase{"gave_up", 81, false, [](const ShotRecord& s) { return s.gave_up; }},
        FieldCase{"slope_along", 82, true, [](const ShotRecord& s) { return s.slope_along; }},
        FieldCase{"slope_across", 86, true, [](const ShotRecord& s) { return s.slope_across; }},
        FieldCase{"normal_x", 90, true, [](const ShotRecord& s) { return s.ground_normal.x; }},
        FieldCase{"normal_z", 98, true, [](const ShotRecord& s) { return s.ground_normal.z; }}),
    [](const auto& info) { return info.param.name; });

struct RefusalCase {
  std::string name;
  std::function<void(std::vector<uint8_t>&)> spoil;
};

class ShotRecordRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ShotRecordRefusalTest, BrokenRecordIsRefused) {
  std::vector<uint8_t> bytes(kShotRecordBytes, 0);
  GetParam().spoil(bytes);
  EXPECT_FALSE(DecodeShotRecord(bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShotRecordRefusalTest,
    ::testing::Values(
        RefusalCase{"one_byte_short", [](auto& b) { b.pop_back(); }},
        RefusalCase{"player_4", [](auto& b) { b[0] = 4; }},
        RefusalCase{"club_14", [](auto& b) { b[8] = 14; }},
        RefusalCase{"swing_kind_5", [](auto& b) { b[9] = 5; }},
        RefusalCase{"difficulty_8", [](auto& b) { b[7] = 8; }},
        RefusalCase{"nan_speed",
                    [](auto& b) { PutF32(b, 52, std::numeric_limits<float>::quiet_NaN()); }},
        RefusalCase{"infinite_ball_y",
                    [](auto& b) { PutF32(b, 26, std::numeric_limits<float>::infinity()); }}),
    [](const auto& info) { return info.param.name; });

TEST(ShotRecordTest, LongerPayloadDecodesItsFirst102Bytes) {
  ShotRecord shot;
  shot.player = 2;
  shot.club = 13;
  shot.ball = {1.0f, 2.0f, 3.0f};
  auto bytes = EncodeShotRecord(shot);
  ASSERT_EQ(bytes.size(), kShotRecordBytes);
  bytes.push_back(0);
  EXPECT_EQ(DecodeShotRecord(bytes), shot);
}

}  // namespace
}  // namespace wz::game
