#pragma once

#include "engine/scene/device_view.h"
#include "engine/views/view_inputs.h"
#include "game/hud/hud_context.h"

namespace wz::game {

// What the views read of the game's records: the current shot, the hole, the players' balls and
// the slope-grid toggle.
ViewInputs ViewInputsOf(const Game& game, const OwnPlay& own);

// The overview map's pin and tee markers for the game's current shot, kept with the match, where
// the map click and the HUD's map markers read them.
void KeepOverviewMarkers(MapMarkers& kept, const OverviewMarkers& markers);

// The HUD's questions answered by the hole's 3D views on the game's device.
class SceneHudViews final : public HudViews {
 public:
  explicit SceneHudViews(ViewContext context) : context_(context), view_(context.device) {}

  // What the views read of the game, filled before each drawing.
  void SetInputs(const ViewInputs& inputs) { inputs_ = inputs; }

  bool WorldToScreen(const Vector3& point, int32_t& x, int32_t& y, float& depth) override;
  void DrawBallCamView(const Vector3& p) override;
  Vector3 CameraBall() const override { return context_.camera.ball; }
  Vector3 CameraAim() const override { return context_.camera.aim; }

 private:
  ViewContext context_;
  DeviceView view_;
  ViewInputs inputs_;
};

}  // namespace wz::game
