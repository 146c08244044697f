#pragma once

#include "game/rules/rules_services.h"
#include "game/state/game.h"
#include "game/state/game_services.h"

namespace wz::game {

// The turn steps the rules start, carried out by the game's turn control.
class TurnControlFlow final : public TurnFlow {
 public:
  TurnControlFlow(Game& game, GameServices& services) : game_(game), services_(services) {}
  void BeginTurn() override;
  void OrderByLastHole() override;

 private:
  Game& game_;
  GameServices& services_;
};

}  // namespace wz::game
