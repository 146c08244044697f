#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/display_device.h"
#include "engine/scene/camera.h"
#include "engine/scene/hole_scene.h"
#include "engine/scene/scene_textures.h"
#include "game/chat/chat_edit_proc.h"
#include "game/flight/trajectory.h"
#include "game/hud/chat_hud.h"
#include "game/hud/hud_context.h"
#include "game/hud/scene_hud_views.h"
#include "game/state/model_course.h"
#include "platform/display/game_window.h"

namespace wz::game {

// A four-player Vegas game on the third of nine holes of an install, with its hole loaded on a
// headless display, ready for the HUD to draw any screen of it.
class ScreenRig {
 public:
  explicit ScreenRig(const std::filesystem::path& kit);
  ~ScreenRig();

  // Empty when the rig is ready, else what failed.
  const std::string& Error() const { return error_; }

  HudContext Context();
  // Renders the main view and the overview map for the current shot, as the turn does.
  void RenderView();
  // Computes the ball path of a tee shot and loads its swing pictures.
  void ComputeDrive();
  // Puts the playback after `steps` steps, as the per-frame flow advances it.
  void SetPlayback(int32_t steps);
  // The ball comes to rest at the path's end; the hole is settled as Vegas does.
  void StopBall();
  // The middle of the hole's water and its screen pixel; false without water in sight.
  bool WaterOnScreen(Vector3& point, int32_t& x, int32_t& y);
  void SettleVegasHole();

  Surface& BackBuffer() { return *display_.back_buffer; }
  const Surface& ViewCopy() const { return *display_.view_copy; }
  // The screen as last presented by WritePng (with the Japanese input box).
  Surface& Primary() { return *display_.primary; }
  // The back buffer as a PNG; for Japanese the presented screen, with its chat input box.
  bool WritePng(const std::filesystem::path& path);
  // The chat input line over the frame (nothing for Japanese, whose box the present paints).
  void DrawChatInputLine();

  Game game;
  OwnPlay own;
  RulesState rules;
  AimScreen aim;
  GaugeRun gauge;
  ShotPlayback playback;
  HudState state;
  HudPictures pictures;
  TimeStamp now = 100000;
  std::unique_ptr<TextRenderer> text;
  std::string language_font;
  bool japanese = false;
  std::string edit_font;
  ChatState chat_state;
  std::unique_ptr<HudChat> chat;

 private:
  bool LoadHole();
  ViewInputs Inputs() const;

  std::string error_;
  InstallPaths files_;
  HeadlessWindow window_;
  SystemClock clock_;
  DisplayDevice display_;
  Device3D device_;
  HoleScene scene_;
  CameraState camera_;
  ModelCourse course_;
  SceneTexels texels_{scene_};
  std::unique_ptr<SceneHudViews> views_;
};

}  // namespace wz::game
