// shotpath on a hole written by the kit prints the path that the game's own flight computes on
// that hole, bit for bit.

#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdio>
#include <filesystem>

#include "engine/assets/asset_paths.h"
#include "engine/scene/hole_scene.h"
#include "engine/scene/scene_render.h"
#include "engine/scene/scene_textures.h"
#include "game/link/record_payloads.h"
#include "game/records/hole_record.h"
#include "game/state/game.h"
#include "game/state/model_course.h"
#include "platform/base/files.h"
#include "protocol/link/game_message_codes.h"
#include "tools/kit/course_writer.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/kit_random.h"
#include "tools/shotpath/shotpath_request.h"
#include "test_support/temp_folder.h"

namespace wz::tools {
namespace {

constexpr int32_t kClub = 0;
constexpr int32_t kHole = 0;

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  char pair[3];
  for (const uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", b);
    text += pair;
  }
  return text;
}

// Runs the program; its standard output, and its exit status in `status`.
std::string RunProgram(const std::string& arguments, int& status) {
  const std::string command = std::string(SHOTPATH_PATH) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  status = pclose(pipe);
  return out;
}

class ShotpathOnAKitHole : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kit_folder_ = new test::TempFolder("shotpath_kit");
    kit_ = new std::filesystem::path(kit_folder_->Path());
    KitOutput out(*kit_);
    const KitRandom random(1);
    WriteCourseArt(out, random.Fork(1));
    WriteCourses(out, random.Fork(2), {1, 1, 1});
    ASSERT_TRUE(out.ok()) << out.error();
  }
  static void TearDownTestSuite() {
    delete kit_;
    delete kit_folder_;
  }

  // The hole as the game holds it after its load and turn start: the scene with its textures,
  // the course grid, the Hole.ini points on the ground, the trees turned to the camera.
  void SetUp() override {
    const InstallPaths paths(*kit_);
    ASSERT_EQ(LoadHoleModels(scene_, device_, paths, kClub, kHole, camera_), 0);
    course_.SetCourseModel(scene_.course_model.get());
    course_.Build();
    const auto bytes = ReadFileBytes(*paths.Resolve(MakeHolePath(kClub, kHole, "Hole.ini")));
    ASSERT_TRUE(bytes);
    const HoleRecord record = ParseHoleRecord(*bytes).record;
    game_.hole.par = record.par;
    game_.match.player_count = 1;
    game_.config.start.game_level = 1;
    game_.pin.position = {record.green_x, 0.0f, record.green_z};
    course_.DropToTerrain(game_.pin.position);
    ShotRecord& shot = game_.shot;
    shot.ball = {record.tee_x, 0.0f, record.tee_z};
    course_.DropToTerrain(shot.ball);
    shot.shot_start = shot.ball;
    shot.aim_point = {record.aim_x, 0.0f, record.aim_z};
    shot.distance_to_pin = DistanceXZ(shot.ball, game_.pin.position);
    shot.club = 0;
    shot.ball_speed = 110.0f;
    shot.launch_angle = 11.0f;
    shot.curve = 1.5f;
  }
  void TearDown() override {
    course_.SetCourseModel(nullptr);
    FreeHoleModels(scene_);
  }

  ShotFlight GameFlight(uint8_t spare) {
    camera_ = {game_.shot.ball, game_.shot.aim_point};
    FaceBillboards(scene_, camera_, course_.Collision(), game_.pin.position);
    CollisionFlightCourse course(course_.Collision(), *scene_.course_model, texels_);
    return SimulateFlight(FlightInputsOf(game_, game_.shot, spare), course);
  }

  std::string Bits(const Vector3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "0x%08x,0x%08x,0x%08x", std::bit_cast<uint32_t>(v.x),
                  std::bit_cast<uint32_t>(v.y), std::bit_cast<uint32_t>(v.z));
    return text;
  }

  static test::TempFolder* kit_folder_;
  static std::filesystem::path* kit_;
  Device3D device_;
  HoleScene scene_;
  CameraState camera_;
  ModelCourse course_;
  SceneTexels texels_{scene_};
  Game game_;
};

test::TempFolder* ShotpathOnAKitHole::kit_folder_ = nullptr;
std::filesystem::path* ShotpathOnAKitHole::kit_ = nullptr;

TEST_F(ShotpathOnAKitHole, PrintsThePathTheGameComputes) {
  const ShotFlight expected = GameFlight(0);
  ASSERT_GT(expected.path.last_index, 20);
  int status = -1;
  const std::string listing =
      RunProgram(kit_->string() + " 0 0 " + Hex(EncodeShotRecord(game_.shot)) + " --level 1 --pin " +
                     Bits(game_.pin.position),
                 status);
  EXPECT_EQ(status, 0) << listing;
  EXPECT_EQ(listing, FormatShotpath(expected));
}

TEST_F(ShotpathOnAKitHole, TheGmShotPayloadCarriesTheRollBackCancel) {
  game_.config.start.game_level = 0;
  game_.shot.club = 12;
  game_.shot.backspin = 1;
  game_.shot.ball_speed = 30.0f;
  game_.shot.launch_angle = 37.7f;
  game_.players[0].strokes_this_hole = 3;
  const ShotFlight expected = GameFlight(1);
  int status = -1;
  const std::string listing = RunProgram(
      kit_->string() + " 0 0 " + Hex(ShotPayload(GM_SHOT, game_.shot, 1)) + " --strokes 3 --pin " +
          Bits(game_.pin.position),
      status);
  EXPECT_EQ(status, 0) << listing;
  EXPECT_EQ(listing, FormatShotpath(expected));
}

TEST_F(ShotpathOnAKitHole, AHoleTheInstallDoesNotHoldIsNamed) {
  int status = -1;
  const std::string listing =
      RunProgram(kit_->string() + " 0 5 " + Hex(EncodeShotRecord(game_.shot)), status);
  EXPECT_NE(status, 0);
  EXPECT_NE(listing.find("club 0 hole 5"), std::string::npos) << listing;
  EXPECT_NE(listing.find("Hole.ini is missing"), std::string::npos) << listing;
}

}  // namespace
}  // namespace wz::tools
