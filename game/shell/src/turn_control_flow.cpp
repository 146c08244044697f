#include "game/shell/turn_control_flow.h"

#include "game/turn/turn_control.h"

namespace wz::game {

void TurnControlFlow::BeginTurn() { game::BeginTurn(game_, services_); }

void TurnControlFlow::OrderByLastHole() { game::OrderByLastHole(game_); }

}  // namespace wz::game
