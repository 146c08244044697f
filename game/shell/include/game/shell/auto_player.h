#pragma once

#include <cstdint>

#include "game/shell/game_session.h"

namespace wz::game {

// A player at the mouse for unattended runs (tests and reviews): on its game's turn it chooses a
// club for the distance from the club menu, aims at the pin on the overview map when the map has
// its markers and the pin is far, presses the shot button and stops the gauge at the power for the
// distance and at the ideal return, missed by `second_click_error` gauge units.
class AutoPlayer {
 public:
  explicit AutoPlayer(double second_click_error = 0.0) : second_click_error_(second_click_error) {}

  // Looks at the game after its frame and moves and clicks the mouse as a player would.
  void Act(GameSession& session, TimeStamp now);

  // True while it is this game's turn to aim.
  static bool AtTurn(const GameInstance& instance);

 private:
  enum class Phase { kIdle, kClubMenuOpening, kAimed, kGauge };

  void ActOnGauge(GameSession& session, TimeStamp now);

  double second_click_error_;
  Phase phase_ = Phase::kIdle;
  int32_t wanted_club_ = -1;
};

}  // namespace wz::game
