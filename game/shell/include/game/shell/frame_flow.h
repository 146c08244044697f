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
inline constexpr int32_t kSplashEndCount = 9;

// The work of the playing states, once per frame.
void RunFrameFlow(GameInstance& instance, ShellServices& services);

// GM_SHOT came back: the ball path of its shot is computed and its playback starts. The played
// shot, with where the ball stopped, becomes the game's shot. `shot_spare_byte` is the spare byte
// of the GM_SHOT that carried the shot.
void StartShotPlayback(GameInstance& instance, ShellServices& services, const ShotRecord& shot,
                       uint8_t shot_spare_byte);

// The playback's ball at the address, where a turn and a shot's playback start: the full-size ball
// at (400, 530) over the given point.
void PutBallAtAddress(ShotPlayback& playback, const Vector3& position);

void ResetPowerBalls(TurnInput& input);

void DrawWaitingBox(const Game& game, GameScreen& screen);

// The power gauge starts rising (the shot button, or a forced swing).
void StartGauge(GameInstance& instance, ShellServices& services);

// The ball picture's size index for a path point: 0 at the start, larger as the ball comes nearer.
int32_t BallPictureSize(float start_depth, float depth, int32_t sizes);

}  // namespace wz
