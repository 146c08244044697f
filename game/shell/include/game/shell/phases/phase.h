#pragma once

#include <cstdint>

#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"
#include "platform/base/clock.h"

namespace wz::game {

// How soon a phase wants its next frame.
enum class FramePace {
  kNow,     // work waits: loading, or a game message the frame will take
  kMoving,  // a moving screen: the gauge, the flight, the club menu opening or closing
  kStill,   // a still screen, whose timers still fire
};

// One phase of the game, a room of its own: what it does when it begins, in every frame, on a
// click and a pointer move, and how it draws its whole screen again. Each phase is one of these in
// a file of its own, chosen by the dispatch on the game's state (phase_dispatch.h); no phase calls
// into another's file: a phase hands over to the next with EnterPhase. A handler a phase does not
// have is empty.
struct Phase {
  GameState state;
  // The phase begins: its set-up and first drawing. It sets the game's state where its drawing
  // needs it.
  void (*enter)(GameInstance&, ShellServices&) = nullptr;
  // Its work in a frame, before the frame's redraw or present.
  void (*tick)(GameInstance&, ShellServices&, TimeStamp now) = nullptr;
  // The timed steps of a playing screen: the turn clock, the gauge, the playback, the pauses.
  void (*flow)(GameInstance&, ShellServices&, TimeStamp now) = nullptr;
  void (*click)(GameInstance&, ShellServices&, int32_t x, int32_t y) = nullptr;
  void (*hover)(GameInstance&, ShellServices&, int32_t x, int32_t y) = nullptr;
  // Draws the phase's whole screen again, after a chat line or a new display.
  void (*draw)(GameScreen&) = nullptr;
  FramePace (*pace)(const GameInstance&) = nullptr;
  bool chat_input_line = false;  // the chat input line is drawn over its frames
  bool has_scene = false;        // it shows the hole's 3D scene, rebuilt with a new display
};

}  // namespace wz::game
