#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "game/flight/trajectory.h"
#include "game/link/link_envelope.h"
#include "game/rules/rules_state.h"
#include "game/shell/hud_pictures.h"
#include "game/state/game.h"

namespace wz {

// Observers that joined and still wait for their snapshot. IDs keep the envelope's width, so a
// long observer ID is never cut; a join that finds the list full is dropped.
struct PendingSnapshots {
  static constexpr size_t kCapacity = 20;
  std::array<EnvelopeId, kCapacity> ids = {};
  int32_t count = 0;

  bool Add(const EnvelopeId& id);
};

// The messages that came from the client and wait: chat and notices are shown on arrival, the
// others are handled one per frame.
struct LinkQueues {
  std::deque<LinkEnvelope> chat_messages;  // ChatMessageQueue
  std::deque<LinkEnvelope> game_messages;  // GameMessageQueue
  PendingSnapshots pending_snapshots;      // PendingSnapshots
};

// The chat input: up to 49 bytes in the system code page.
inline constexpr size_t kChatEditLimit = 49;

// The program's shell: its window flags and timers.
struct ShellState {
  bool display_ready = false;  // DisplayReady
  bool window_active = true;   // WindowActive
  bool game_closing = false;   // GameClosing
  bool redraw_pending = false; // RedrawPending
  int32_t ball_stop_seen = 0;  // BallStopSeen
  TimeStamp waiting_box_start = 0;
  bool waiting_box_armed = false;
  TimeStamp cursor_timer = 0;
  int32_t cursor_visible = 0;  // CursorVisible
  int32_t cursor_frame = 0;    // CursorFrame
  uint16_t cursor_x = 0;       // CursorPosition
  uint16_t cursor_y = 0;
  std::string language_font;  // LanguageFont
  std::string edit_font;      // EditFont
  bool japanese = false;
  bool english = false;
  std::string chat_edit;  // ChatEdit's text
};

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

// Mouse input and the per-frame flow of the playing states.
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

// One running game: every piece of state of the game program, so several games can run in one
// process side by side.
struct GameInstance {
  Game game;
  RulesState rules;
  LinkQueues queues;
  ShellState shell;
  FlowState flow;
  HudPictures hud;
  FlightState flight;
  Trajectory path;
  uint8_t shot_spare_byte = 0;  // the spare byte of the GM_SHOT being played
  std::vector<uint8_t> received_snapshot;
};

}  // namespace wz
