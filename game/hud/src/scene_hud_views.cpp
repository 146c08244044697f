#include "game/hud/scene_hud_views.h"

#include "engine/scene/camera.h"
#include "engine/views/views.h"

namespace wz {

bool SceneHudViews::WorldToScreen(const Vector3& point, int32_t& x, int32_t& y, float& depth) {
  ScreenPoint screen;
  depth = 0.0f;
  const bool in_front = wz::WorldToScreen(view_, point, screen, depth);
  x = screen.x;
  y = screen.y;
  return in_front;
}

void SceneHudViews::DrawBallCamView(const Vector3& p) {
  if (context_.scene.course_model == nullptr) return;
  SetBallCamCamera(context_.device, context_.camera, p, inputs_.lie_at_start,
                   ToViewport(kBallCamViewRect));
  wz::DrawBallCamView(context_, inputs_, p);
  SetMainCamera(context_.device, context_.camera);
}

}  // namespace wz
