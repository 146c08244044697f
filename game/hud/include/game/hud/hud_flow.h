#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "game/flight/trajectory.h"
#include "game/records/shot_record.h"
#include "game/hud/hud_picture_set.h"
#include "platform/base/clock.h"

namespace wz::game {

enum ClubMenuPhase : int32_t {
  kClubMenuClosed = 0,
  kClubMenuOpening = 1,
  kClubMenuOpen = 2,
  kClubMenuClosing = 3,
};

// The club menu of the aim screen, which opens and closes over three pictures.
struct ClubMenu {
  int32_t state = kClubMenuClosed;
  int32_t frame = 0;
  TimeStamp frame_time = 0;
  uint8_t hover = 0;  // the pointer is over an offered club
  int32_t hovered_club = -1;
};

// The hover flags of the aim screen's buttons and their pressed look.
struct HoverFlags {
  std::array<uint8_t, kHudButtonCount> button = {};
  uint8_t chat_menu = 0;
  int32_t pressed = -1;  // the selector button drawn pressed, -1 none
};

// What the mouse and the aim flow keep between frames on the aim screen.
struct AimScreen {
  HoverFlags hover;
  ClubMenu club_menu;
  uint8_t chat_menu_open = 0;
  uint8_t chat_menu_item = 0;
  uint8_t golfer_toggle_visible = 1;
  uint8_t grid_toggle_visible = 1;
  TimeStamp golfer_toggle_used = 0;
  TimeStamp grid_toggle_used = 0;
  TimeStamp aim_change_time = 0;
  uint8_t aim_changed = 0;
  TimeStamp panel_redraw_time = 0;
  // The turn clock's warning and time-out, each given once per turn.
  uint8_t warning_shown = 0;
  uint8_t time_out_sent = 0;
};

// The power gauge between the shot button and the second click.
struct GaugeRun {
  int32_t running = 0;  // rising toward its top, before the first click
  // The gauge has been drawn falling back after the first click; until then the beginner arrow's
  // place at the power hint mark is still to be cleared.
  uint8_t first_frame_drawn = 0;
};

// The shot being played: the shot as GM_SHOT brought it with where its flight ended, its
// computed path and the playback's position on it.
struct ShotPlayback {
  ShotRecord shot;
  uint8_t shot_spare_byte = 0;  // the byte after the record in its GM_SHOT
  Trajectory path;
  TimeStamp clock = 0;
  int32_t swing_step = 0;
  int32_t ball_index = 0;
  int32_t swing_frame = 0;
  int32_t swing_frames = 1;
  int32_t lie_effect_frame = 0;
  int32_t lie_effect_frames = 0;
  int32_t splash_counter = -1;  // -1 no splash
  int32_t ball_picture_size = 0;
  int32_t splash_size = 0;
  int32_t splash_x = 0;
  int32_t splash_y = 0;
  uint8_t ball_visible = 0;
  int32_t ball_screen_x = 0;
  int32_t ball_screen_y = 0;
  Vector3 ball_3d;
};

}  // namespace wz::game
