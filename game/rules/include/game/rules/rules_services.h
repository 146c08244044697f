#pragma once

#include <cstdint>
#include <string_view>

#include "game/records/game_limits.h"
#include "game/records/shot_record.h"
#include "game/rules/rules_state.h"
#include "game/state/game_services.h"
#include "protocol/link/ball_transfer_kind.h"

namespace wz {

// The game messages the rules send through the client. On an observer's game the builders send
// nothing but the result and the game end.
class RulesMessages {
 public:
  virtual ~RulesMessages() = default;
  virtual void SendBallTransfer(const PlayerId& id, int32_t amount, BallTransferKind kind) = 0;
  // A notice to everybody, shown in yellow, with or without the notify sound.
  virtual void SendNotice(std::string_view text, bool with_sound) = 0;
  virtual void SendBallStopped(const ShotRecord& shot) = 0;
  virtual void SendHoleScore(uint8_t hole, uint8_t strokes) = 0;
  virtual void SendResult(const GameResult& result) = 0;
  virtual void SendGameEnd() = 0;
};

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
  RulesMessages& messages;
  RulesScreen& screen;
  TurnFlow& turns;
};

}  // namespace wz
