// holeview INSTALL_DIR CLUB HOLE OUT_PREFIX
//
// Loads a hole of an install folder as the game does and, without a window, writes what its
// cameras show: OUT_PREFIX-main.png (the main view from the tee), -fairway.png (the main view
// from half-way to the green), -ballcam.png (the inset over a ball in flight), -overview.png (the
// overview map with its markers) and -green.png (the main view on the green with the slope grid).

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_paths.h"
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

constexpr const char* kUsage =
    "usage: holeview INSTALL_DIR CLUB HOLE OUT_PREFIX (CLUB 0..99, HOLE 0..17)\n"
    "Writes OUT_PREFIX-main.png, -fairway.png, -ballcam.png, -overview.png and -green.png.\n";

// The first folder or file on the way to `relative` that the install does not hold, as a path
// under the install folder; empty when the whole name resolves.
std::string FirstMissing(const InstallPaths& paths, std::string_view relative) {
  std::string walked;
  for (const std::string& part : SplitInstallName(relative).value_or(std::vector<std::string>{})) {
    walked += walked.empty() ? part : "/" + part;
    if (!paths.Resolve(walked)) return (paths.Root() / walked).string();
  }
  return {};
}

// Why a model of the install cannot be used: the missing folder or file, or what is wrong with it.
std::string DescribeModelFailure(const InstallPaths& paths, std::string_view relative) {
  if (const std::string missing = FirstMissing(paths, relative); !missing.empty()) {
    return missing + " is missing";
  }
  const std::filesystem::path file = *paths.Resolve(relative);
  std::unique_ptr<MeshModel> model;
  switch (ReadModelFileChecked(file, model)) {
    case ModelFileError::kNone:
      return file.string() + " holds no triangles";
    case ModelFileError::kCannotOpen:
      return file.string() + " cannot be opened";
    case ModelFileError::kOutOfMemory:
      return file.string() + " is too large to load";
    default:
      return file.string() + " is not a valid model file";
  }
}

std::string DescribeLoadFailure(const InstallPaths& paths, int32_t club, int32_t hole, int32_t code) {
  switch (code) {
    case kSceneErrCourseModel:
      return DescribeModelFailure(paths, MakeHolePath(club, hole, "HoleData.qlx"));
    case kSceneErrBallModel:
      return DescribeModelFailure(paths, MakeAssetPath(AssetFolder::kImage, "Ball.qlx"));
    case kSceneErrSmallBallModel:
      return DescribeModelFailure(paths, MakeAssetPath(AssetFolder::kImage, "SBall.qlx"));
    case kSceneErrBallModelsDiffer:
      return "Image/Ball.qlx and Image/SBall.qlx do not have the same number of vertices";
    default:
      return "the hole's models could not be loaded (" + std::to_string(code) + ")";
  }
}

int Run(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  int32_t club = 0, hole = 0;
  if (argc != 5 || !ParseNumber(argv[2], 0, 99, club) || !ParseNumber(argv[3], 0, 17, hole)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(argv[1], ec)) {
    std::fprintf(stderr, "holeview: the install folder %s does not exist\n", argv[1]);
    return 1;
  }
  const InstallPaths paths(argv[1]);
  const std::string prefix = argv[4];
  const std::filesystem::path out_folder = std::filesystem::path(prefix).parent_path();
  if (!out_folder.empty() && !std::filesystem::is_directory(out_folder, ec)) {
    std::fprintf(stderr, "holeview: the folder %s for the pictures does not exist\n",
                 out_folder.string().c_str());
    return 1;
  }

  HeadlessWindow window({"Tarvel", true});
  SystemClock clock;
  TextRenderer text("ENG");
  DisplayDevice display;
  if (const int32_t r = InitDisplay(display, {window, paths, clock, text}, {true, false}); r != 0) {
    std::fprintf(stderr, "holeview: the display could not be created (%d)\n", r);
    return 1;
  }
  Device3D device;
  // WZ_RENDER_THREADS rasterizes on that many threads, as in the game.
  const Result<uint32_t> threads = RasterThreadsFromEnvironment();
  if (!threads) {
    std::fprintf(stderr, "holeview: %s\n", threads.Error().c_str());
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
    std::fprintf(stderr, "holeview: club %d hole %d cannot be shown: %s\n", club, hole,
                 DescribeLoadFailure(paths, club, hole, r).c_str());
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
  // The sky as the game picks it from the pin's index, counting the pictures as the game does; the
  // index runs with the hole number so that a run over a club shows every sky.
  const auto sky_count = static_cast<int32_t>(paths.Glob("Sky\\sky*.qli").size());
  inputs.sky_number = SkyNumberOfIndex(sky_count > 0 ? hole % sky_count : 0);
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

  // Half-way to the green, playing on toward it.
  Vector3 fairway = inputs.tee_point + (inputs.green_point - inputs.tee_point) * 0.5f;
  DropToTerrain(collision, *scene.course_model, fairway);
  inputs.shot_ball = inputs.shot_start = fairway;
  inputs.lie = inputs.lie_at_start = SURFACE_FAIRWAY;
  UpdateCameras(context, inputs, markers);
  DrawMainView(context, inputs);
  written = written && WriteSurfacePng(*display.view_copy, prefix + "-fairway.png");
  inputs.shot_ball = inputs.shot_start = inputs.tee_point;
  inputs.lie = inputs.lie_at_start = SURFACE_TEE;
  UpdateCameras(context, inputs, markers);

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
