#include "engine/views/views.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/display/display_setup.h"
#include "engine/draw/image_blit.h"
#include "engine/draw/pixel_color.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/scene/device_view.h"
#include "engine/scene/fixtures/hole_install.h"
#include "platform/base/clock.h"
#include "platform/display/game_window.h"
#include "platform/text/text_renderer.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

struct Rgb8 {
  uint32_t r, g, b;
};
Rgb8 ColourAt(const Surface& s, int32_t x, int32_t y) {
  const uint32_t c = PixelValueToRgb(s.Format(), s.ReadPixel(x, y));
  return {c >> 16, (c >> 8) & 0xFF, c & 0xFF};
}

// A hole written to a temporary install folder, loaded onto a headless display.
class ViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteHoleInstall(root_, HoleOptions(), layout_));
    paths_.emplace(root_);
    ASSERT_EQ(InitDisplay(display_, {window_, *paths_, clock_, text_}, {true, false}), 0);
    ASSERT_TRUE(BindDeviceToDisplay(device_, display_));
    ASSERT_EQ(LoadHoleModels(scene_, device_, *paths_, 1, 1, camera_), 0);
    ASSERT_TRUE(BuildTerrainGrid(collision_, *scene_.course_model));
    ASSERT_TRUE(BuildObstacles(collision_, *scene_.course_model));

    inputs_.tee_point = layout_.tee;
    inputs_.green_point = layout_.green;
    inputs_.pin = layout_.pin;
    inputs_.sky_number = 1;
    inputs_.shot_ball = inputs_.shot_start = layout_.tee;
    inputs_.shot_aim = layout_.green;
    inputs_.lie = inputs_.lie_at_start = SURFACE_TEE;
    inputs_.player_count = 1;
    inputs_.players[0] = {layout_.tee, SURFACE_TEE, 0, false};
  }
  void TearDown() override {
    FreeHoleModels(scene_);
    ReleaseDisplay(display_);
  }

  virtual HoleInstallOptions HoleOptions() const {
    HoleInstallOptions options;
    options.cell = 8.0f;
    options.tree_count = 12;
    return options;
  }

  ViewContext Context() { return {device_, display_, scene_, collision_, camera_, *paths_}; }

  const test::TempFolder folder_{"views"};
  const std::filesystem::path root_ = folder_.Path();
  HoleInstallLayout layout_;
  std::optional<InstallPaths> paths_;
  HeadlessWindow window_{{"Tarvel", true}};
  SystemClock clock_;
  TextRenderer text_{"ENG"};
  DisplayDevice display_;
  Device3D device_;
  HoleScene scene_;
  CourseCollision collision_;
  CameraState camera_;
  ViewInputs inputs_;
  OverviewMarkers markers_;
};

TEST_F(ViewsTest, MainViewShowsSkyAndCourseAndKeepsTheViewCopy) {
  ViewContext context = Context();
  ASSERT_EQ(UpdateCameras(context, inputs_, markers_), 0);
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  const Surface& view = *display_.view_copy;
  const Rgb8 sky = ColourAt(view, 400, 4);
  EXPECT_GT(sky.b, sky.r);  // the sky picture, bluer than the clear colour
  EXPECT_LT(sky.r, 0xD0u);
  const Rgb8 ground = ColourAt(view, 400, 560);
  EXPECT_GT(ground.g, ground.r);
  EXPECT_GT(ground.g, ground.b);
  for (int32_t y : {0, 299, 599}) {
    EXPECT_EQ(view.ReadPixel(17, y), display_.back_buffer->ReadPixel(17, y));
  }
  EXPECT_GT(device_.Stats().pixels_written, 200000u);
}

TEST_F(ViewsTest, AMissingSkyLeavesTheClearColour) {
  std::filesystem::remove(root_ / "Sky" / "Sky01.qli");
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  EXPECT_EQ(display_.view_copy->ReadPixel(400, 2), ColorToPixel(*display_.view_copy, 0xD0E0FF));
}

TEST_F(ViewsTest, TheSkyPictureIsReadOncePerHoleAndKept) {
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  const uint32_t sky = display_.view_copy->ReadPixel(400, 2);
  const uint32_t clear = ColorToPixel(*display_.view_copy, 0xD0E0FF);
  ASSERT_NE(sky, clear);
  // The kept picture draws exactly what the picture blit draws over the clear colour.
  PaletteImage picture;
  ASSERT_EQ(LoadImageFile(picture, root_ / "Sky" / "Sky01.qli", 0), kImageOk);
  std::optional<Surface> reference = Surface::Create(800, 600, PixelFormat::kRgb565);
  reference->Fill(nullptr, clear);
  BlitImage(*reference, picture, 0, 0);
  for (int32_t x = 0; x < 800; ++x) {
    ASSERT_EQ(display_.view_copy->ReadPixel(x, 2), reference->ReadPixel(x, 2)) << x;
  }
  // Once read, the picture is drawn from memory: the file is no longer needed for this hole.
  std::filesystem::remove(root_ / "Sky" / "Sky01.qli");
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  EXPECT_EQ(display_.view_copy->ReadPixel(400, 2), sky);
  // Another sky number is read anew (here: missing, so the clear colour shows).
  inputs_.sky_number = 2;
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  EXPECT_EQ(display_.view_copy->ReadPixel(400, 2), clear);
  // The next hole reads its sky again.
  inputs_.sky_number = 1;
  FreeHoleModels(scene_);
  ASSERT_EQ(LoadHoleModels(scene_, device_, *paths_, 1, 1, camera_), 0);
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  EXPECT_EQ(display_.view_copy->ReadPixel(400, 2), clear);
}

TEST_F(ViewsTest, ASceneThatCannotBeginFailsTheView) {
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  ASSERT_EQ(device_.BeginScene(), 0);
  EXPECT_EQ(DrawMainView(context, inputs_), E_FAIL);
  EXPECT_EQ(DrawBallCamView(context, inputs_, layout_.green), E_FAIL);
  device_.EndScene();
}

TEST_F(ViewsTest, OtherPlayersOnTheGreenShowTheirColour) {
  // A second player's ball 6 yards ahead of the camera, on the green, player colour red.
  Vector3 ball = layout_.tee + Vector3(0.0f, 0.0f, 6.0f);
  DropToTerrain(collision_, *scene_.course_model, ball);
  inputs_.player_count = 2;
  inputs_.players[1] = {ball, SURFACE_GREEN, 1, false};
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  DeviceView view(device_);
  ScreenPoint point;
  float w = 0.0f;
  ASSERT_TRUE(WorldToScreen(view, ball + Vector3(0.0f, 0.03f, 0.0f), point, w));
  const Rgb8 colour = ColourAt(*display_.view_copy, point.x, point.y);
  EXPECT_GT(colour.r, 2 * colour.g);
  EXPECT_GT(colour.r, 2 * colour.b);
}

TEST(BallVisibilityTest, HiddenBallsFollowTeamShooterTeeAndHoled) {
  ViewInputs inputs;
  inputs.tee_point = {0, 5, 0};
  inputs.player_count = 4;
  for (int i = 0; i < 4; ++i) inputs.players[i] = {{float(i), 5, 50}, SURFACE_FAIRWAY, i, false};
  inputs.shooter = 2;
  EXPECT_FALSE(IsBallHidden(inputs, 0));
  EXPECT_TRUE(IsBallHidden(inputs, 2));
  inputs.team_play = true;
  EXPECT_TRUE(IsBallHidden(inputs, 3));
  EXPECT_FALSE(IsBallHidden(inputs, 1));
  inputs.players[1].ball = inputs.tee_point;
  EXPECT_TRUE(IsBallHidden(inputs, 1));
  inputs.players[0].holed = true;
  EXPECT_TRUE(IsBallHidden(inputs, 0));
  EXPECT_TRUE(IsBallHidden(inputs, 4));
}

TEST_F(ViewsTest, OverviewMapRunsUpTheMapWithItsMarkersAndFrame) {
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  EXPECT_GE(markers_.pin_x, 0);
  EXPECT_LT(markers_.pin_x, 160);
  EXPECT_GE(markers_.pin_y, 0);
  EXPECT_LT(markers_.tee_y, 300);
  EXPECT_LT(markers_.pin_y + 100, markers_.tee_y);  // the green lies far up the map
  const Surface& map = *display_.overview_map;
  const uint32_t frame = ColorToPixel(map, 0x202020);
  EXPECT_EQ(map.ReadPixel(0, 150), frame);
  EXPECT_EQ(map.ReadPixel(158, 298), frame);
  const Rgb8 middle = ColourAt(map, 80, 150);
  EXPECT_GT(middle.g, middle.r);

  // The markers are the same when computed without drawing.
  const OverviewMarkers computed = OverviewMarkerPositions(inputs_);
  EXPECT_EQ(computed.pin_x, markers_.pin_x);
  EXPECT_EQ(computed.pin_y, markers_.pin_y);
  EXPECT_EQ(computed.tee_x, markers_.tee_x);
  EXPECT_EQ(computed.tee_y, markers_.tee_y);

  // From the green the camera stands 60 yards above the green point: the pin is near the middle.
  inputs_.lie = SURFACE_GREEN;
  UpdateCameras(context, inputs_, markers_);
  EXPECT_NEAR(markers_.pin_x, 80, 12);
  EXPECT_NEAR(markers_.pin_y, 150, 12);
  const OverviewMarkers on_green = OverviewMarkerPositions(inputs_);
  EXPECT_EQ(on_green.pin_y, markers_.pin_y);
  EXPECT_EQ(on_green.tee_y, markers_.tee_y);
}

TEST_F(ViewsTest, BallCameraDrawsOnlyIntoItsInset) {
  display_.back_buffer->Fill(nullptr, 0xF81F);
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  const Vector3 p = layout_.tee + Vector3(0.0f, 20.0f, 120.0f);
  SetBallCamCamera(device_, camera_, p, SURFACE_TEE, ToViewport(kBallCamViewRect));
  ASSERT_EQ(DrawBallCamView(context, inputs_, p), 0);
  EXPECT_EQ(display_.back_buffer->ReadPixel(549, 500), 0xF81Fu);
  EXPECT_EQ(display_.back_buffer->ReadPixel(786, 500), 0xF81Fu);
  EXPECT_EQ(display_.back_buffer->ReadPixel(600, 409), 0xF81Fu);
  EXPECT_NE(display_.back_buffer->ReadPixel(550, 410), 0xF81Fu);
  EXPECT_NE(display_.back_buffer->ReadPixel(785, 585), 0xF81Fu);
}

TEST(SlopeGridTest, LevelsAndColours) {
  EXPECT_EQ(SlopeLevel(4.75f, 5.0f), 0);
  EXPECT_EQ(SlopeLevel(5.0f, 5.0f), 5);
  EXPECT_EQ(SlopeLevel(5.25f, 5.0f), 10);
  EXPECT_EQ(SlopeLevel(-1000.0f, 5.0f), 0);
  EXPECT_EQ(SlopeLevel(1000.0f, 5.0f), 10);
  const std::array<uint32_t, 11> colours = SlopeGridColours();
  EXPECT_EQ(colours[0], (113u << 16) | (128u << 8) | 100u);   // 0.75 of 0x97AB86
  EXPECT_EQ(colours[10], (188u << 16) | (213u << 8) | 167u);  // 1.25 of it
}

TEST_F(ViewsTest, AGroupWhoseTextureFailedIsDrawnUntextured) {
  // Without its picture the green is drawn in its lit material colour (white), not with the
  // texture of the group drawn before it.
  FreeHoleModels(scene_);
  std::filesystem::remove(root_ / "Texture" / "gre.qli");
  ASSERT_EQ(LoadHoleModels(scene_, device_, *paths_, 1, 1, camera_), 0);
  Vector3 putt = layout_.green + Vector3(0.0f, 0.0f, -9.0f);
  DropToTerrain(collision_, *scene_.course_model, putt);
  inputs_.shot_ball = inputs_.shot_start = putt;
  inputs_.shot_aim = layout_.pin;
  inputs_.lie = inputs_.lie_at_start = SURFACE_GREEN;
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  const Rgb8 green = ColourAt(*display_.view_copy, 400, 500);
  EXPECT_NEAR(static_cast<int>(green.r), static_cast<int>(green.g), 12);
  EXPECT_NEAR(static_cast<int>(green.b), static_cast<int>(green.g), 12);
  EXPECT_GT(green.g, 120u);
}

TEST_F(ViewsTest, SlopeGridIsDrawnOnlyWhileShown) {
  Vector3 putt = layout_.green + Vector3(-4.0f, 0.0f, -9.0f);
  DropToTerrain(collision_, *scene_.course_model, putt);
  inputs_.shot_ball = inputs_.shot_start = putt;
  inputs_.shot_aim = layout_.pin;
  inputs_.lie = inputs_.lie_at_start = SURFACE_GREEN;
  ViewContext context = Context();
  UpdateCameras(context, inputs_, markers_);
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  std::optional<Surface> plain = Surface::Create(800, 600, PixelFormat::kRgb565);
  plain->Blit(nullptr, *display_.view_copy, nullptr);
  inputs_.grid_shown = true;
  ASSERT_EQ(DrawMainView(context, inputs_), 0);
  int changed = 0;
  for (int32_t y = 0; y < 600; y += 2)
    for (int32_t x = 0; x < 800; x += 2) changed += plain->ReadPixel(x, y) != display_.view_copy->ReadPixel(x, y);
  EXPECT_GT(changed, 300);
}

// The hole the render benchmark draws: fine terrain and many trees.
class BenchmarkHoleViewsTest : public ViewsTest {
 protected:
  HoleInstallOptions HoleOptions() const override {
    HoleInstallOptions options;
    options.cell = 2.5f;
    options.tree_count = 60;
    return options;
  }

  // The back buffer, the depth buffer and the copy of the last main view, row after row.
  std::vector<uint8_t> Frame() const {
    std::vector<uint8_t> bytes;
    for (const Surface* s : {&*display_.back_buffer, &*display_.z_buffer, &*display_.view_copy}) {
      const size_t row_bytes = size_t{s->Width()} * s->Info().bytes_per_pixel;
      for (uint32_t y = 0; y < s->Height(); ++y) {
        bytes.insert(bytes.end(), s->Row(y), s->Row(y) + row_bytes);
      }
    }
    return bytes;
  }
};

TEST_F(BenchmarkHoleViewsTest, VectorAndScalarShadingDrawTheSameMainView) {
  ViewContext context = Context();
  ASSERT_EQ(UpdateCameras(context, inputs_, markers_), 0);
  const Vector3 aim = inputs_.shot_aim;
  for (float swing : {-20.0f, 0.0f, 13.0f}) {
    SCOPED_TRACE(swing);
    inputs_.shot_aim = aim + Vector3(swing, 0.0f, 0.0f);
    context.camera.ball = inputs_.shot_ball;
    context.camera.aim = inputs_.shot_aim;
    SetMainCamera(device_, context.camera);
    device_.SetVectorShading(false);
    ASSERT_EQ(DrawMainView(context, inputs_), 0);
    const std::vector<uint8_t> scalar = Frame();
    const uint64_t scalar_written = device_.Stats().pixels_written;
    device_.SetVectorShading(true);
    EXPECT_GT(scalar_written, 300000u);
    for (const bool wide : {false, true}) {
      SCOPED_TRACE(wide ? "eight wide" : "four wide");
      device_.SetWideShading(wide);
      ASSERT_EQ(DrawMainView(context, inputs_), 0);
      EXPECT_EQ(device_.Stats().pixels_written, scalar_written);
      EXPECT_TRUE(Frame() == scalar);
    }
  }
}

// Everything a view leaves behind: the back buffer, depth buffer and view copy, and the device's
// counters.
struct ViewResult {
  std::vector<uint8_t> frame;
  DeviceStats stats;
};

TEST_F(BenchmarkHoleViewsTest, BandedThreadsDrawTheOneThreadViewsAndDepths) {
  ViewContext context = Context();
  ASSERT_EQ(UpdateCameras(context, inputs_, markers_), 0);
  Vector3 putt = layout_.green + Vector3(-4.0f, 0.0f, -9.0f);
  DropToTerrain(collision_, *scene_.course_model, putt);
  const Vector3 tee_aim = inputs_.shot_aim;
  // Each aim draws the main view, then the ball camera and the overview map, first on one thread,
  // then in bands on several.
  auto draw_all = [&](uint32_t threads) {
    EXPECT_EQ(device_.SetRasterThreads(threads), 0);
    std::vector<ViewResult> results;
    auto keep = [&] { results.push_back({Frame(), device_.Stats()}); };
    for (float swing : {-20.0f, 0.0f, 13.0f}) {
      inputs_.shot_aim = tee_aim + Vector3(swing, 0.0f, 0.0f);
      context.camera.ball = inputs_.shot_ball;
      context.camera.aim = inputs_.shot_aim;
      SetMainCamera(device_, context.camera);
      EXPECT_EQ(DrawMainView(context, inputs_), 0);
      keep();
    }
    const Vector3 flying = layout_.tee + Vector3(0.0f, 20.0f, 120.0f);
    SetBallCamCamera(device_, context.camera, flying, SURFACE_TEE, ToViewport(kBallCamViewRect));
    EXPECT_EQ(DrawBallCamView(context, inputs_, flying), 0);
    keep();
    RenderOverviewMap(context, inputs_, markers_);
    keep();
    // On the green, with the slope grid drawn over the finished scene.
    ViewInputs green = inputs_;
    green.shot_ball = green.shot_start = putt;
    green.shot_aim = layout_.pin;
    green.lie = green.lie_at_start = SURFACE_GREEN;
    green.grid_shown = true;
    context.camera.ball = putt;
    context.camera.aim = layout_.pin;
    SetMainCamera(device_, context.camera);
    EXPECT_EQ(DrawMainView(context, green), 0);
    keep();
    return results;
  };
  const std::vector<ViewResult> one = draw_all(1);
  const std::vector<ViewResult> banded = draw_all(8);
  ASSERT_EQ(banded.size(), one.size());
  for (size_t i = 0; i < one.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(one[i].stats.pixels_written, 10000u);
    EXPECT_TRUE(banded[i].frame == one[i].frame);
    EXPECT_EQ(banded[i].stats.triangles_in, one[i].stats.triangles_in);
    EXPECT_EQ(banded[i].stats.triangles_drawn, one[i].stats.triangles_drawn);
    EXPECT_EQ(banded[i].stats.pixels_written, one[i].stats.pixels_written);
  }
}

}  // namespace
}  // namespace wz
