#include "game/shell/turn_control_flow.h"

#include "game/turn/turn_control.h"

namespace wz {

void TurnControlFlow::BeginTurn() { wz::BeginTurn(game_, services_); }

void TurnControlFlow::OrderByLastHole() { wz::OrderByLastHole(game_); }

}  // namespace wz
