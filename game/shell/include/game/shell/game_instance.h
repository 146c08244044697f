#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/display/cursor.h"
#include "game/chat/chat_edit_proc.h"
#include "game/hud/hud_context.h"
#include "game/hud/hud_flow.h"
#include "game/hud/hud_picture_set.h"
#include "game/rules/rules_state.h"
#include "game/state/game.h"
#include "protocol/link/link_envelope.h"

namespace wz::game {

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
  std::deque<LinkEnvelope> chat_messages;
  std::deque<LinkEnvelope> game_messages;
  PendingSnapshots pending_snapshots;
};

// The game window as the program's event loop and the frame see it.
struct WindowFlags {
  bool display_ready = false;
  bool window_active = true;
  bool game_closing = false;
  // What stopped the game when it could not go on (a hole that cannot be loaded): the file and
  // why. The program then tells the player and ends with a failure status.
  std::string failure;
};

// The faces and the input of the game's language.
struct LanguageFaces {
  std::string language_font;
  std::string edit_font;
  bool japanese = false;
  bool english = false;
};

// The box that asks the players to wait when no message came for a while.
struct WaitingBox {
  TimeStamp start = 0;
  bool armed = false;
};

// The pauses on the ball-stopped screen and the score card after a shot.
struct StopScreens {
  int32_t ball_stop_seen = 0;  // this turn's ball-stopped screen was reached
  TimeStamp ball_stopped_start = 0;
  uint8_t ball_stopped_started = 0;
  TimeStamp score_card_start = 0;
  uint8_t score_card_started = 0;
};

// One running game, so several games can run in one process side by side. Each part belongs to
// one concern: `game` and `rules` are the match as every game of the room holds it (changed by
// the received messages, the turn steps and the rules); `own` is this game's input, swing and view
// markers; `queues` by the copy-data handler and the
// message steps; `window` by the event loop and the close; `cursor` by the frame and the mouse;
// `aim`, `gauge`, `playback` and `stops` by the mouse and the frame flow of their screens; `hud`
// once at start-up and per shot; `hud_state` by the HUD's drawing.
struct GameInstance {
  Game game;
  OwnPlay own;
  RulesState rules;
  LinkQueues queues;
  WindowFlags window;
  Cursor cursor;
  LanguageFaces faces;
  ChatState chat;  // the chat log, ChatEdit's line and the reports sent
  WaitingBox waiting_box;
  GameState last_frame_state = STATE_STARTUP;  // the phase the previous frame ended in
  AimScreen aim;
  GaugeRun gauge;
  ShotPlayback playback;
  StopScreens stops;
  HudPictures hud;
  HudState hud_state;
};

}  // namespace wz::game
