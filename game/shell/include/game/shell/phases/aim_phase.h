#pragma once

#include <cstdint>

#include "game/hud/hud_frame.h"
#include "game/shell/phases/phase.h"

namespace wz::game {

// A turn is on: the shooter aims and chooses club, spin, angle, curve and power ball; every game
// keeps the turn clock, takes one game message a frame and shows the aim screen.
extern const Phase kAimPhase;

// The power balls a game may use, from start-up on.
inline constexpr int32_t kPowerBallStock = 1000;
void ResetPowerBalls(TurnInput& input);

// The turn's message came back: every game prepares the turn and reports itself ready.
void EnterAimState(GameInstance& instance, ShellServices& services);

// The aim screen under the pointer (aim_phase_pointer.cpp): the buttons' hover, and a click.
void HoverAimPhase(GameInstance& instance, ShellServices& services, int32_t x, int32_t y);
void ClickAimPhase(GameInstance& instance, ShellServices& services, int32_t x, int32_t y);

// The HUD frame the pointer meets now: the game's state as the aim screen shows it.
HudFrame PointerFrame(const GameInstance& instance, TimeStamp now);

// Aims at the course point under a click on the overview map, when it is nearer the pin than the
// ball.
void MapClickToAim(Game& game, const MapMarkers& markers, ShellServices& services, int32_t x,
                   int32_t y);

}  // namespace wz::game
