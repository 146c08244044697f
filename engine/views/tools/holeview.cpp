// holeview INSTALL_DIR CLUB HOLE OUT_PREFIX
//
// Loads a hole of an install folder as the game does and, without a window, writes what its
// cameras show: OUT_PREFIX-main.png (the main view from the tee), -ballcam.png (the inset over a
// ball in flight), -overview.png (the overview map with its markers) and -green.png (the main
// view on the green with the slope grid).

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/display/display_setup.h"
#include "engine/draw/fill.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/views/views.h"
#include "platform/base/clock.h"
#include "platform/display/device3d/raster_threads.h"
#include "platform/display/game_window.h"
#include "platform/display/png_writer.h"
#include "platform/text/text_renderer.h"

namespace wz {
namespace {

bool ParseNumber(std::string_view text, int32_t low, int32_t high, int32_t& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

// The middle of the course's groups of one surface kind; Hole.ini belongs to the game, so the
// tee and green points are taken from the ground itself.
bool CentreOfKind(const MeshModel& course, SurfaceKind kind, Vector3& centre) {
  double x = 0, y = 0, z = 0;
  size_t n = 0;
  for (const ModelGroup& g : course.groups) {
    if (!IsGroundGroup(NameOf(g.name)) || SurfaceKindOfName(NameOf(g.name)) != kind) continue;
    for (const ModelVertex& v : g.vertices) {
      x += v.position.x;
      y += v.position.y;
      z += v.position.z;
      ++n;
    }
  }
  if (n == 0) return false;
  centre = Vector3(static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n));
  return true;
}

bool WriteRegion(const Surface& source, const Rect& area, const std::string& path) {
  std::optional<Surface> part = Surface::Create(static_cast<uint32_t>(area.Width()),
                                                static_cast<uint32_t>(area.Height()), source.Format());
  return part && part->Blit(nullptr, source, &area) == 0 && WriteSurfacePng(*part, path);
}

int Run(int argc, char** argv) {
  int32_t club = 0, hole = 0;
  if (argc != 5 || !ParseNumber(argv[2], 0, 99, club) || !ParseNumber(argv[3], 0, 17, hole)) {
    std::fprintf(stderr, "usage: holeview INSTALL_DIR CLUB HOLE OUT_PREFIX (CLUB 0..99, HOLE 0..17)\n");
    return 2;
  }
  const InstallPaths paths(argv[1]);
  const std::string prefix = argv[4];

  HeadlessWindow window({"Tarvel", true, CodePage::kCp949});
  SystemClock clock;
  TextRenderer text("ENG");
  DisplayDevice display;
  if (const int32_t r = InitDisplay(display, {window, paths, clock, text}, {true, false}); r != 0) {
    std::fprintf(stderr, "holeview: the display could not be created (%d)\n", r);
    return 1;
  }
  Device3D device;
  // WZ_RENDER_THREADS rasterizes on that many threads, as in the game.
  std::string threads_error;
  const std::optional<uint32_t> threads = RasterThreadsFromEnvironment(threads_error);
  if (!threads) {
    std::fprintf(stderr, "holeview: %s\n", threads_error.c_str());
    return 2;
  }
  device.SetRasterThreads(*threads);
  if (!BindDeviceToDisplay(device, display)) {
    std::fprintf(stderr, "holeview: the 3D device could not use the back buffer\n");
    return 1;
  }

  HoleScene scene;
  CameraState camera;
  if (const int32_t r = LoadHoleModels(scene, device, paths, club, hole, camera); r != 0) {
    std::fprintf(stderr, "holeview: club %d hole %d could not be loaded (%d)\n", club, hole, r);
    return 1;
  }
  CourseCollision collision;
  if (!BuildTerrainGrid(collision, *scene.course_model) ||
      !BuildObstacles(collision, *scene.course_model)) {
    std::fprintf(stderr, "holeview: out of memory building the course grid\n");
    return 1;
  }

  ViewInputs inputs;
  if (!CentreOfKind(*scene.course_model, SURFACE_TEE, inputs.tee_point) ||
      !CentreOfKind(*scene.course_model, SURFACE_GREEN, inputs.green_point)) {
    std::fprintf(stderr, "holeview: the course has no tee or no green\n");
    return 1;
  }
  DropToTerrain(collision, *scene.course_model, inputs.tee_point);
  DropToTerrain(collision, *scene.course_model, inputs.green_point);
  const std::vector<std::string> skies = paths.Glob("Sky\\Sky*.qli");
  inputs.sky_number = 1;
  if (!skies.empty()) ParseNumber(std::string_view(skies[0]).substr(3, 2), 0, 99, inputs.sky_number);
  inputs.shot_ball = inputs.shot_start = inputs.tee_point;
  inputs.shot_aim = inputs.green_point;
  inputs.pin = inputs.green_point;
  inputs.lie = inputs.lie_at_start = SURFACE_TEE;
  inputs.player_count = 2;
  inputs.players[0] = {inputs.tee_point, SURFACE_TEE, 0, false};
  // A second player whose ball lies in the fairway, drawn in the views.
  Vector3 second = inputs.tee_point + (inputs.green_point - inputs.tee_point) * 0.05f;
  DropToTerrain(collision, *scene.course_model, second);
  inputs.players[1] = {second, SURFACE_FAIRWAY, 1, false};

  ViewContext context{device, display, scene, collision, camera, paths};
  OverviewMarkers markers;
  UpdateCameras(context, inputs, markers);
  if (DrawMainView(context, inputs) != 0) {
    std::fprintf(stderr, "holeview: the main view could not be drawn\n");
    return 1;
  }
  bool written = WriteSurfacePng(*display.view_copy, prefix + "-main.png");

  const Vector3 flying = inputs.tee_point + (inputs.green_point - inputs.tee_point) * 0.45f +
                         Vector3(0.0f, 25.0f, 0.0f);
  SetBallCamCamera(device, camera, flying, inputs.lie_at_start, ToViewport(kBallCamViewRect));
  DrawBallCamView(context, inputs, flying);
  SetMainCamera(device, camera);
  const LayoutRect& inset = kBallCamViewRect;
  written = written && WriteRegion(*display.back_buffer,
                                   {inset.left, inset.top, inset.left + inset.width,
                                    inset.top + inset.height},
                                   prefix + "-ballcam.png");

  // The markers as the HUD shows them: small squares on the map.
  FillSurfaceRect(*display.overview_map, {markers.pin_x - 2, markers.pin_y - 2, markers.pin_x + 3, markers.pin_y + 3}, 0xFF2020);
  FillSurfaceRect(*display.overview_map, {markers.tee_x - 2, markers.tee_y - 2, markers.tee_x + 3, markers.tee_y + 3}, 0xFFFFFF);
  written = written && WriteSurfacePng(*display.overview_map, prefix + "-overview.png");

  // On the green, putting toward the pin from a few yards with the slope grid shown.
  Vector3 putt = inputs.green_point + Vector3(-4.0f, 0.0f, -9.0f);
  DropToTerrain(collision, *scene.course_model, putt);
  inputs.shot_ball = inputs.shot_start = putt;
  inputs.shot_aim = inputs.pin;
  inputs.lie = inputs.lie_at_start = SURFACE_GREEN;
  inputs.players[0].ball = putt;
  inputs.grid_shown = true;
  UpdateCameras(context, inputs, markers);
  DrawMainView(context, inputs);
  written = written && WriteSurfacePng(*display.view_copy, prefix + "-green.png");

  FreeHoleModels(scene);
  ReleaseDisplay(display);
  if (!written) {
    std::fprintf(stderr, "holeview: the pictures could not be written to %s-*.png\n", prefix.c_str());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace wz

int main(int argc, char** argv) { return wz::Run(argc, argv); }
