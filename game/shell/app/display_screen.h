#pragma once

#include "engine/display/display_device.h"
#include "engine/draw/text.h"
#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz {

// The game's screen over its display: the loading picture's black, the waiting box and the
// present. The 3D views and the HUD panels draw nothing yet.
class DisplayScreen final : public GameScreen {
 public:
  explicit DisplayScreen(DisplayDevice& display) : display_(display) {}

  // The game it shows, and the text faces of its language once the configuration is read.
  void SetInstance(const GameInstance* instance) { instance_ = instance; }
  void SetText(TextRenderer* text) { text_ = text; }

  void DrawLoadingPicture() override;
  void PresentFrame() override;
  void UpdateCameras() override {}
  void DrawMainView() override {}
  void DrawAimHud() override {}
  void DrawBottomPanel(bool) override {}
  void DrawGauge() override {}
  void DrawFlightFrame() override {}
  void DrawBallStoppedScreen() override {}
  void DrawScoreCard() override {}
  void DrawChatInputLine() override {}
  void DrawWaitingBox(std::string_view first_line, std::string_view second_line) override;
  void ReloadScene() override {}
  bool ScreenToWorld(int32_t, int32_t, Vector3&) override { return false; }
  void LoadSwingPictures(int32_t& swing_frames, int32_t& lie_effect_frames) override {
    swing_frames = 1;
    lie_effect_frames = 0;
  }
  void FreeSwingPictures() override {}

 private:
  DisplayDevice& display_;
  TextRenderer* text_ = nullptr;
  const GameInstance* instance_ = nullptr;
};

}  // namespace wz
