#pragma once

#include "game/shell/shell_services.h"

namespace wz::game {

// The screen of a game that draws nothing: no view, so no click finds a course point, and no swing
// strip, so a swing lasts one frame.
class BlankScreen : public GameScreen {
 public:
  void DrawLoadingPicture() override {}
  void PresentFrame() override { ++presents; }
  void UpdateCameras() override {}
  void DrawMainView() override {}
  void DrawAimHud() override {}
  void DrawBottomPanel(bool) override {}
  void DrawGauge() override {}
  void DrawFlightFrame() override {}
  void DrawBallStoppedScreen() override {}
  void DrawScoreCard() override {}
  void DrawChatInputLine() override {}
  void DrawChatMenu() override { ++chat_menus; }
  void RestoreBeginnerGuideArea() override { ++guide_restores; }
  void DrawWaitingBox(std::string_view, std::string_view) override { ++waiting_boxes; }
  void ReloadScene() override {}
  bool ScreenToWorld(int32_t, int32_t, Vector3&) override { return false; }
  void LoadSwingPictures(int32_t& swing_frames, int32_t& lie_effect_frames) override {
    swing_frames = 1;
    lie_effect_frames = 0;
  }
  void FreeSwingPictures() override {}

  int presents = 0;
  int waiting_boxes = 0;
  int chat_menus = 0;
  int guide_restores = 0;
};

}  // namespace wz::game
