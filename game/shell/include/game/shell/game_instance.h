#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/display/cursor.h"
#include "game/chat/chat_edit_proc.h"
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
  PendingSnapshots pending_snapshots;
};

// The game window as the program's event loop and the frame see it.
struct WindowFlags {
  bool display_ready = false;  // DisplayReady
  bool window_active = true;   // WindowActive
  bool game_closing = false;   // GameClosing
};

// The faces and the input of the game's language.
struct LanguageFaces {
  std::string language_font;  // LanguageFont
  std::string edit_font;      // EditFont
  bool japanese = false;
  bool english = false;
};

// The box that asks the players to wait when no message came for a while.
struct WaitingBox {
  TimeStamp start = 0;
  bool armed = false;
};

enum ClubMenuPhase : int32_t {
  kClubMenuClosed = 0,
  kClubMenuOpening = 1,
  kClubMenuOpen = 2,
  kClubMenuClosing = 3,
};

// The club menu of the aim screen, which opens and closes over three pictures.
struct ClubMenu {
  int32_t state = kClubMenuClosed;  // ClubMenuState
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
  int32_t running = 0;  // GaugeRunning: rising toward its top, before the first click
  uint8_t first_frame_drawn = 0;
};

// The shot being played: its flight, its computed path and the playback's position in both.
struct ShotPlayback {
  FlightState flight;
  Trajectory path;
  TimeStamp clock = 0;  // PlaybackClock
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

// The pauses on the ball-stopped screen and the score card after a shot.
struct StopScreens {
  int32_t ball_stop_seen = 0;  // BallStopSeen: this turn's ball-stopped screen was reached
  TimeStamp ball_stopped_start = 0;
  uint8_t ball_stopped_started = 0;
  TimeStamp score_card_start = 0;
  uint8_t score_card_started = 0;
};

// One running game, so several games can run in one process side by side. Each part belongs to
// one concern: `game` and `rules` are the match as every game of the room holds it (changed by
// the received messages, the turn steps and the rules); `queues` by the copy-data handler and the
// message steps; `window` by the event loop and the close; `cursor` by the frame and the mouse;
// `aim`, `gauge`, `playback` and `stops` by the mouse and the frame flow of their screens; `hud`
// once at start-up.
struct GameInstance {
  Game game;
  RulesState rules;
  LinkQueues queues;
  WindowFlags window;
  Cursor cursor;
  LanguageFaces faces;
  ChatState chat;  // the chat log, ChatEdit's line and the reports sent
  WaitingBox waiting_box;
  AimScreen aim;
  GaugeRun gauge;
  ShotPlayback playback;
  StopScreens stops;
  HudPictures hud;
};

}  // namespace wz
