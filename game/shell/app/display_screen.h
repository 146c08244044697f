#pragma once

#include "engine/display/display_device.h"
#include "engine/views/view_inputs.h"
#include "engine/draw/text.h"
#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz {

class SceneHoles;

// The game's screen over its display: the loading picture's black, the 3D views of the hole, the
// waiting box and the present. The HUD panels draw nothing yet; the aim and flight screens show
// the main view.
class DisplayScreen final : public GameScreen {
 public:
  DisplayScreen(DisplayDevice& display, Device3D& device, SceneHoles& holes,
                const InstallPaths& files)
      : display_(display), device_(device), holes_(holes), files_(files) {}

  // The game it shows, and the text faces of its language once the configuration is read.
  void SetInstance(GameInstance* instance) { instance_ = instance; }
  void SetText(TextRenderer* text) { text_ = text; }

  void DrawLoadingPicture() override;
  void PresentFrame() override;
  void UpdateCameras() override;
  void DrawMainView() override;
  void DrawAimHud() override { RestoreViewBackground(); }
  void DrawBottomPanel(bool) override {}
  void DrawGauge() override {}
  void DrawFlightFrame() override { RestoreViewBackground(); }
  void DrawBallStoppedScreen() override {}
  void DrawScoreCard() override {}
  void DrawChatInputLine() override;
  void DrawChatMenu() override;
  void RestoreBeginnerGuideArea() override;
  void DrawWaitingBox(std::string_view first_line, std::string_view second_line) override;
  void ReloadScene() override;
  bool ScreenToWorld(int32_t x, int32_t y, Vector3& point) override;
  void LoadSwingPictures(int32_t& swing_frames, int32_t& lie_effect_frames) override {
    swing_frames = 1;
    lie_effect_frames = 0;
  }
  void FreeSwingPictures() override {}

 private:
  ViewInputs Inputs() const;
  ViewContext Context();
  void RestoreViewBackground();

  DisplayDevice& display_;
  Device3D& device_;
  SceneHoles& holes_;
  const InstallPaths& files_;
  TextRenderer* text_ = nullptr;
  GameInstance* instance_ = nullptr;
};

}  // namespace wz
