#pragma once

#include <cstdint>
#include <string_view>

#include "game/records/game_limits.h"
#include "game/records/shot_record.h"
#include "game/rules/rules_state.h"
#include "game/state/game_services.h"
#include "protocol/link/ball_transfer_kind.h"

namespace wz::game {

// What the rules do to the screen and the window.
class RulesScreen {
 public:
  virtual ~RulesScreen() = default;
  virtual void PlayNotifySound() = 0;
  virtual void RedrawForState() = 0;
  virtual void PresentFrame() = 0;
  // Blocks the game's thread; only the end of a team game waits like this.
  virtual void Pause(uint32_t milliseconds) = 0;
  // Destroys the game window; the game then closes.
  virtual void DestroyGameWindow() = 0;
};

// Steps of the turn control that the rules start.
class TurnFlow {
 public:
  virtual ~TurnFlow() = default;
  virtual void BeginTurn() = 0;
  virtual void OrderByLastHole() = 0;
};

struct RulesServices {
  CourseTerrain& course;
  GameChat& chat;
  GameOutbox& outbox;
  RulesScreen& screen;
  TurnFlow& turns;
};

}  // namespace wz::game
