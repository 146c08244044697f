#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector3.h"
#include "game/hud/hud_pictures.h"
#include "platform/base/clock.h"

namespace wz {

enum ClubMenuPhase : int32_t {
  kClubMenuClosed = 0,
  kClubMenuOpening = 1,
  kClubMenuOpen = 2,
  kClubMenuClosing = 3,
};

// The hover flags of the aim screen's buttons and their pressed look.
struct HoverFlags {
  std::array<uint8_t, kHudButtonCount> button = {};
  uint8_t chat_menu = 0;
  int32_t pressed = -1;  // the selector button drawn pressed, -1 none
};

// Mouse input and the per-frame flow of the playing states; the HUD draws from it.
struct FlowState {
  uint8_t warning_shown = 0;
  uint8_t time_out_sent = 0;
  int32_t gauge_running = 0;  // GaugeRunning
  uint8_t gauge_first_frame_drawn = 0;
  int32_t club_menu_state = kClubMenuClosed;  // ClubMenuState
  int32_t club_menu_frame = 0;
  TimeStamp club_menu_frame_time = 0;
  uint8_t club_menu_hover = 0;
  int32_t hovered_club = -1;
  uint8_t chat_menu_open = 0;
  uint8_t chat_menu_item = 0;
  TimeStamp aim_change_time = 0;
  uint8_t aim_changed = 0;
  HoverFlags hover;
  uint8_t golfer_toggle_visible = 1;
  uint8_t grid_toggle_visible = 1;
  TimeStamp golfer_toggle_used = 0;
  TimeStamp grid_toggle_used = 0;
  TimeStamp panel_redraw_time = 0;

  // Playback of a shot.
  TimeStamp playback_clock = 0;  // PlaybackClock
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

  TimeStamp ball_stopped_start = 0;
  uint8_t ball_stopped_started = 0;
  TimeStamp score_card_start = 0;
  uint8_t score_card_started = 0;
};

}  // namespace wz
