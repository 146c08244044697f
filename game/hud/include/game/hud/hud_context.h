#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/vector3.h"
#include "game/hud/hud_flow.h"
#include "game/hud/hud_picture_set.h"
#include "game/rules/rules_state.h"
#include "game/state/game.h"
#include "platform/base/install_paths.h"
#include "platform/display/surface.h"
#include "platform/text/text_renderer.h"

namespace wz::game {

// What the HUD asks of the 3D views.
class HudViews {
 public:
  virtual ~HudViews() = default;
  // The screen pixel of a world point and its depth; false when the point lies behind the eye.
  virtual bool WorldToScreen(const Vector3& point, int32_t& x, int32_t& y, float& depth) = 0;
  // The ball-camera inset following the ball at p, then the main camera again.
  virtual void DrawBallCamView(const Vector3& p) = 0;
  // The ball and aim point as the cameras hold them.
  virtual Vector3 CameraBall() const = 0;
  virtual Vector3 CameraAim() const = 0;
};

// What the HUD draws of the chat: the chat lines and the macro menu.
class HudChat {
 public:
  virtual ~HudChat() = default;
  virtual void DrawChatLines(Surface& surface) = 0;
  virtual void DrawChatMenu(Surface& surface) = 0;
};

// What the HUD's drawing remembers between its drawings; the game's records it only reads.
struct HudState {
  // The gauge value drawn last (-1: none yet) and the beginner blink.
  int32_t gauge_drawn = -1;
  uint8_t blink = 0;
  TimeStamp blink_time = 0;
  // The ball picture of the previous playback frame.
  int32_t previous_ball_x = 400;
  int32_t previous_ball_y = 530;
  // Each player's ball marker on the overview map, kept for later frames.
  std::array<std::array<int32_t, 2>, kMaxPlayers> ball_markers = {};
};

// Everything one HUD drawing reads, and what it draws on. The game's records are read only; the
// drawing keeps its own memory in `state`.
struct HudContext {
  Surface& back_buffer;
  const Surface* view_copy = nullptr;     // the last rendered main view
  const Surface* overview_map = nullptr;  // the map, black keyed
  TextRenderer& text;
  std::string_view language_font;
  const InstallPaths& files;
  const HudPictures& pictures;
  HudState& state;
  const Game& game;
  const OwnPlay& own;
  const RulesState& rules;
  const AimScreen& aim;
  const GaugeRun& gauge;
  const ShotPlayback& playback;
  HudViews& views;
  HudChat& chat;
  TimeStamp now = 0;
};

}  // namespace wz::game
