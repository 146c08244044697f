#pragma once

#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz {

// Playback runs in steps of 1000 / 15 ms against the playback clock.
inline constexpr uint32_t kPlaybackStepMs = 1000 / 15;
inline constexpr uint32_t kClubMenuFrameMs = 1000 / 15;
inline constexpr int32_t kGaugeMaximum = 120;
inline constexpr uint32_t kHintBlinkMs = 5000;
inline constexpr uint32_t kPanelRedrawMs = 100;
inline constexpr uint32_t kTurnWarningMs = 50000;
inline constexpr uint32_t kTurnTimeOutMs = 60000;
inline constexpr uint32_t kBallStoppedPauseMs = 2000;
inline constexpr uint32_t kScoreCardPauseMs = 5000;
inline constexpr int32_t kPowerBallStock = 1000;
inline constexpr int32_t kPowerBallMinimumBalls = 5;
inline constexpr int32_t kSwingFrameHeight = 320;
inline constexpr int32_t kSplashEndCount = 9;

// The work of the playing states, once per frame.
void RunFrameFlow(GameInstance& g, ShellServices& s);

// GM_SHOT came back: the ball path is computed and its playback starts.
void StartShotPlayback(GameInstance& g, ShellServices& s);

void ResetPowerBalls(GameInstance& g);

void DrawWaitingBox(GameInstance& g, ShellServices& s);

// The power gauge starts rising (the shot button, or a forced swing).
void StartGauge(GameInstance& g, ShellServices& s);

// The ball picture's size index for a path point: 0 at the start, larger as the ball comes nearer.
int32_t BallPictureSize(float start_depth, float depth, int32_t sizes);

}  // namespace wz
