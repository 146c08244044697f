#pragma once

#include <cstddef>

namespace wz::game {

// The GameString entries the shell, the mouse input and the frame flow show.
inline constexpr size_t kTextFreeModeNoSpin = 2;
inline constexpr size_t kTextFreeModeNoPowerBall = 3;
inline constexpr size_t kTextPowerBallForShooter = 1;
inline constexpr size_t kTextFreeModeNoCurve = 5;
inline constexpr size_t kTextFreeModeNoAngle = 6;
inline constexpr size_t kTextTurnTimedOut = 7;
inline constexpr size_t kTextObserverMayNotChat = 10;
inline constexpr size_t kTextTurnWarning = 11;
inline constexpr size_t kTextBackspinOn = 12;
inline constexpr size_t kTextBackspinOff = 13;
inline constexpr size_t kTextPowerBallUsed = 14;
inline constexpr size_t kTextPowerBallNeedsBalls = 23;
inline constexpr size_t kTextWaitingFirst = 30;
inline constexpr size_t kTextWaitingSecond = 31;
inline constexpr size_t kTextForcedEnd = 40;

}  // namespace wz::game
