#pragma once

#include "engine/math/vector3.h"
#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz::game {

// What several phases do alike. No phase's handlers are here: a phase reaches another only
// through EnterPhase.

// The playback's ball at the address, where a turn and a shot's playback start: the full-size ball
// at (400, 530) over the given point.
void PutBallAtAddress(ShotPlayback& playback, const Vector3& position);

// The pause after a shot or a hole ends: the hint blink starts again, the swing pictures go, and
// the game waits for the next message.
void LeaveStopScreen(GameInstance& instance, ShellServices& services);

}  // namespace wz::game
