#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"
#include "game/flight/flight_course.h"
#include "game/link/client_link.h"
#include "game/rules/rules_services.h"
#include "game/state/game_services.h"

namespace wz::game {

// What the shell asks of the screen: the 3D views, the HUD, the score card and the present. A game
// that draws nothing (a headless run) answers with nothing drawn.
class GameScreen {
 public:
  virtual ~GameScreen() = default;
  virtual void DrawLoadingPicture() = 0;
  virtual void PresentFrame() = 0;
  virtual void UpdateCameras() = 0;
  virtual void DrawMainView() = 0;
  virtual void DrawAimHud() = 0;
  virtual void DrawBottomPanel(bool restore) = 0;
  virtual void DrawGauge() = 0;
  virtual void DrawFlightFrame() = 0;
  virtual void DrawBallStoppedScreen() = 0;
  virtual void DrawScoreCard() = 0;
  virtual void DrawChatInputLine() = 0;
  // The small redraws of the aim screen: the chat menu after its current item changed, and the
  // view under the beginner guide when the club menu opens over it.
  virtual void DrawChatMenu() = 0;
  virtual void RestoreBeginnerGuideArea() = 0;
  virtual void DrawWaitingBox(std::string_view first_line, std::string_view second_line) = 0;
  // Rebuilds the 3D scene after the display was made again.
  virtual void ReloadScene() = 0;
  // The course point under a pixel of the main view; false when nothing is drawn there.
  virtual bool ScreenToWorld(int32_t x, int32_t y, Vector3& point) = 0;
  // Loads the shooter's swing strip and lie effect; the frame counts of both (at least 1 for the
  // swing, 0 when no lie effect is shown).
  virtual void LoadSwingPictures(int32_t& swing_frames, int32_t& lie_effect_frames) = 0;
  virtual void FreeSwingPictures() = 0;
};

class SoundEffects {
 public:
  virtual ~SoundEffects() = default;
  virtual void PlaySoundEffect(int32_t id) = 0;
  virtual void StopBackgroundMusic() = 0;
};

// The course and ball models of the current hole.
class HoleModels {
 public:
  virtual ~HoleModels() = default;
  // Loads the current hole's models and hands the course to the terrain queries; false when the
  // course model cannot be read.
  virtual bool LoadHoleModels(int32_t club_code, int32_t hole) = 0;
  // After a failed load: the file that could not be read and why, in English.
  virtual std::string LoadFailure() const = 0;
  virtual void FreeHoleModels() = 0;
  // The flight's questions about the loaded hole.
  virtual FlightCourse& Flight() = 0;
};

// The game window as the game logic sees it.
class GameWindowControl {
 public:
  virtual ~GameWindowControl() = default;
  virtual void DestroyGameWindow() = 0;
  // Blocks the game's thread (the only pauses are short ones before the gauge and before a close).
  virtual void Pause(uint32_t milliseconds) = 0;
  virtual void MinimiseGameWindow() = 0;
};

// The game's chat log as the link and the flow add to it.
class ShellChat : public GameChat {
 public:
  // A chat line with the name of its sender, in white.
  virtual void AddSenderLine(std::string_view sender, std::string_view text) = 0;
  // Hides lines older than their display time.
  virtual void AgeChatLines() = 0;
  // Whether a line was added, hidden or cleared since the last call: the screen is then redrawn.
  virtual bool TakeRedrawRequest() = 0;
};

// Everything a game instance reaches outside its own record.
struct ShellServices {
  GameServices& game_services;
  GameOutbox& outbox;  // every message to the client
  GameScreen& screen;
  SoundEffects& sound;
  HoleModels& holes;
  GameWindowControl& window;
  RulesServices& rules;
  ShellChat& chat;
};

}  // namespace wz::game
