#pragma once

#include "engine/display/display_device.h"
#include "engine/draw/text.h"
#include "engine/views/view_inputs.h"
#include "game/hud/hud_context.h"
#include "game/hud/scene_hud_views.h"
#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"
#include "platform/base/rand15.h"
#include "platform/base/stage_marks.h"

namespace wz::game {

class SceneHoles;

// The chat drawing of a screen that has none: no lines, no menu.
class NoChatDrawing final : public HudChat {
 public:
  void DrawChatLines(Surface&) override {}
  void DrawChatMenu(Surface&) override {}
};

// The game's screen over its display: the 3D views of the hole, the HUD over them, the waiting
// box and the present.
class DisplayScreen final : public GameScreen {
 public:
  DisplayScreen(DisplayDevice& display, Device3D& device, SceneHoles& holes,
                const InstallPaths& files, Clock& clock, const StageMarks& stages);

  // The game it shows, and the text faces of its language once the configuration is read.
  void SetInstance(GameInstance* instance) { instance_ = instance; }
  void SetText(TextRenderer* text) { text_ = text; }
  // What draws the chat lines and the chat menu over the HUD.
  void SetChat(HudChat* chat) { chat_ = chat; }

  void DrawLoadingPicture() override;
  void PresentFrame() override;
  void UpdateCameras() override;
  void DrawMainView() override;
  void DrawAimHud() override;
  void DrawBottomPanel(bool restore) override;
  void DrawGauge() override;
  void DrawFlightFrame() override;
  void DrawBallStoppedScreen() override;
  void DrawScoreCard() override;
  void DrawChatInputLine() override;
  void DrawChatMenu() override;
  void RestoreBeginnerGuideArea() override;
  void DrawWaitingBox(std::string_view first_line, std::string_view second_line) override;
  void ReloadScene() override;
  bool ScreenToWorld(int32_t x, int32_t y, Vector3& point) override;
  void LoadSwingPictures(int32_t& swing_frames, int32_t& lie_effect_frames) override;
  void FreeSwingPictures() override;

 private:
  ViewInputs Inputs() const;
  ViewContext Context();
  // Runs one HUD drawing over the back buffer; nothing before the display and the game exist.
  template <typename Draw>
  void WithHud(Draw draw);

  DisplayDevice& display_;
  Device3D& device_;
  SceneHoles& holes_;
  const InstallPaths& files_;
  Clock& clock_;
  TextRenderer* text_ = nullptr;
  GameInstance* instance_ = nullptr;
  SceneHudViews hud_views_;
  NoChatDrawing no_chat_;
  HudChat* chat_ = &no_chat_;
  // The loading picture's own choice among the pictures, apart from the game's draws.
  Rand15Generator loading_random_;
  // The first frame shown in each new state is marked (WZ_STAGES).
  const StageMarks& stages_;
  GameState shown_state_ = static_cast<GameState>(-1);  // none yet
};

}  // namespace wz::game
