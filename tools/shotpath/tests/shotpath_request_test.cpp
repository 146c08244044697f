#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "game/link/record_payloads.h"
#include "protocol/link/game_message_codes.h"
#include "tools/shotpath/shotpath_request.h"

namespace wz::tools {
namespace {

std::string Hex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

ShotRecord SampleShot() {
  ShotRecord shot;
  shot.player = 1;
  shot.club = 8;
  shot.ball = Vector3(1.5f, 2.0f, -3.25f);
  shot.aim_point = Vector3(0.0f, 0.0f, 120.0f);
  shot.ball_speed = 61.5f;
  shot.launch_angle = 25.35f;
  return shot;
}

Result<ShotpathRequest> Parse(std::vector<std::string> texts) {
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  return ParseShotpathArguments(views);
}

TEST(ShotpathArguments, AWholeRequestIsRead) {
  const std::string record = Hex(EncodeShotRecord(SampleShot()));
  const auto request =
      Parse({"kit", "1", "17", record, "--pin", "0x42c80000,1.5,-3", "--level", "2", "--strokes",
             "7", "--par", "5", "--camera-ball", "1,2,3", "--camera-aim", "4,5,6"});
  ASSERT_TRUE(request) << request.Error();
  EXPECT_EQ(request->install, "kit");
  EXPECT_EQ(request->club, 1);
  EXPECT_EQ(request->hole, 17);
  EXPECT_EQ(request->shot, SampleShot());
  EXPECT_EQ(request->shot_spare_byte, 0);
  EXPECT_EQ(request->pin, Vector3(100.0f, 1.5f, -3.0f));
  EXPECT_EQ(request->game_level, 2);
  EXPECT_EQ(request->strokes, 7);
  EXPECT_EQ(request->par, 5);
  EXPECT_EQ(request->camera_ball, Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(request->camera_aim, Vector3(4.0f, 5.0f, 6.0f));
}

TEST(ShotpathArguments, UnsetOptionsAreLeftToTheHole) {
  const auto request = Parse({"kit", "0", "0", Hex(EncodeShotRecord(SampleShot()))});
  ASSERT_TRUE(request) << request.Error();
  EXPECT_FALSE(request->pin.has_value());
  EXPECT_FALSE(request->par.has_value());
  EXPECT_FALSE(request->camera_ball.has_value());
  EXPECT_EQ(request->game_level, 0);
}

TEST(ShotpathArguments, TheGmShotPayloadBringsItsSpareByteAsTheCancel) {
  for (const uint8_t spare : {0, 1}) {
    const auto request =
        Parse({"kit", "0", "0", Hex(ShotPayload(GM_SHOT, SampleShot(), spare))});
    ASSERT_TRUE(request) << request.Error();
    EXPECT_EQ(request->shot, SampleShot());
    EXPECT_EQ(request->shot_spare_byte, spare);
  }
  const auto cancelled = Parse(
      {"kit", "0", "0", Hex(EncodeShotRecord(SampleShot())), "--rollback-cancel"});
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(cancelled->shot_spare_byte, 1);
}

TEST(ShotpathArguments, BadArgumentsSayWhatIsWrong) {
  const std::string record = Hex(EncodeShotRecord(SampleShot()));
  ShotRecord bad_club = SampleShot();
  bad_club.club = 14;
  std::string bad_digit = record;
  bad_digit[7] = 'g';
  struct Case {
    std::vector<std::string> arguments;
    std::string error_part;
  };
  const std::vector<Case> cases = {
      {{"kit", "0", "0"}, "expected INSTALL CLUB HOLE SHOTRECORD_HEX, got 3"},
      {{"kit", "0", "0", record, "extra"}, "got 5"},
      {{"kit", "100", "0", record}, "CLUB must be a whole number from 0 to 99"},
      {{"kit", "x", "0", record}, "not \"x\""},
      {{"kit", "0", "18", record}, "HOLE must be a whole number from 0 to 17"},
      {{"kit", "0", "0", record.substr(2)}, "not 202"},
      {{"kit", "0", "0", bad_digit}, "no hex digit at 7"},
      {{"kit", "0", "0", Hex(EncodeShotRecord(bad_club))}, "not one a game would play"},
      {{"kit", "0", "0", Hex(ShotPayload(GM_AIM, SampleShot()))}, "not GM_SHOT"},
      {{"kit", "0", "0", record, "--pin", "1,2"}, "--pin: \"1,2\" is not three numbers"},
      {{"kit", "0", "0", record, "--pin", "1,2,3,4"}, "not three numbers"},
      {{"kit", "0", "0", record, "--camera-aim", "1,nan,3"}, "\"nan\" in \"1,nan,3\""},
      {{"kit", "0", "0", record, "--camera-ball", "0x1234567890,0,0"}, "neither a finite"},
      {{"kit", "0", "0", record, "--level", "3"}, "--level must be a whole number from 0 to 2"},
      {{"kit", "0", "0", record, "--strokes", "-1"}, "--strokes must be"},
      {{"kit", "0", "0", record, "--par", "0"}, "--par must be a whole number from 1 to 255"},
      {{"kit", "0", "0", record, "--par"}, "--par needs a value"},
      {{"kit", "0", "0", record, "--wind", "1"}, "unknown option --wind"},
  };
  for (const Case& c : cases) {
    const auto request = Parse(c.arguments);
    ASSERT_FALSE(request) << c.error_part;
    EXPECT_NE(request.Error().find(c.error_part), std::string::npos)
        << request.Error() << " / " << c.error_part;
  }
}

TEST(ShotpathListing, EveryPointShowsItsBitsAndTheResultFollows) {
  ShotFlight flown;
  flown.path.last_index = 1;
  flown.path.points[0].position = Vector3(1.0f, -2.5f, 0.1f);
  flown.path.points[0].surface = -1;
  flown.path.points[1].position = Vector3(0.0f, 3.0f, 100.0f);
  flown.path.points[1].surface = 3;
  flown.path.points[1].bounce = 1;
  flown.path.points[1].impact = 1;
  flown.path.points[1].impact_letter = 'E';
  flown.result.lie = 3;
  flown.result.ball = Vector3(0.0f, 3.0f, 100.0f);
  flown.result.gave_up = 1;
  flown.result.holed = 1;
  EXPECT_EQ(FormatShotpath(flown),
            "0 0x3f800000 0xc0200000 0x3dcccccd 1 -2.5 0.100000001 surface -1 bounce 0 impact 0 "
            "letter -\n"
            "1 0x00000000 0x40400000 0x42c80000 0 3 100 surface 3 bounce 1 impact 1 letter E\n"
            "last_index 1\nlie 3\nball 0x00000000 0x40400000 0x42c80000\nholed 1\n"
            "stroke_cap 1\n");
}

TEST(ShotpathVectors, BitPatternsAndDecimalsGiveTheSameFloats) {
  const auto w = ParseVectorText("0x3dcccccd,0.1,0x80000000");
  ASSERT_TRUE(w) << w.Error();
  EXPECT_EQ(w->x, w->y);
  EXPECT_EQ(std::bit_cast<uint32_t>(w->z), 0x80000000u);
}

}  // namespace
}  // namespace wz::tools
