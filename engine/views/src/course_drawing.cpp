#include "course_drawing.h"

#include "engine/scene/scene_render.h"

namespace wz {

namespace {

constexpr uint32_t kFullAmbient = 0xFFFFFF;

// The group's material and texture: no material keeps the current one and draws untextured; a
// material whose texture could not be made draws untextured too.
void SelectMaterial(ViewContext& context, const ModelGroup& group) {
  HoleScene& scene = context.scene;
  if (group.material == kNoMaterial || group.material >= scene.course_materials.size()) {
    context.device.SetTexture(nullptr);
    return;
  }
  context.device.SetMaterial(scene.course_materials[group.material]);
  context.device.SetTexture(group.material < scene.material_textures.size()
                                ? scene.material_textures[group.material].get()
                                : nullptr);
}

}  // namespace

void SetViewFog(Device3D& device) {
  device.SetRenderState(RenderState::kFogEnable, 1);
  device.SetRenderState(RenderState::kFogColor, 0xFFFFFF);
  device.SetRenderState(RenderState::kFogTableMode, static_cast<uint32_t>(FogMode::kNone));
  device.SetRenderState(RenderState::kFogVertexMode, static_cast<uint32_t>(FogMode::kLinear));
  device.SetRenderState(RenderState::kFogStart, FloatState(1.0f));
  device.SetRenderState(RenderState::kFogEnd, FloatState(1500.0f));
}

void DrawCourseGroups(ViewContext& context, CoursePass pass) {
  HoleScene& scene = context.scene;
  Device3D& device = context.device;
  if (!scene.course_model) return;
  const std::vector<ModelGroup>& groups = scene.course_model->groups;
  for (size_t g = 0; g < groups.size(); ++g) {
    const ModelGroup& group = groups[g];
    const std::string_view name = NameOf(group.name);
    const bool background = IsBackgroundGroup(name);
    const bool tree = IsTreeGroup(name);
    if (pass == CoursePass::kOverview && (background || tree)) continue;
    SelectMaterial(context, group);
    SetAlphaMode(device, pass != CoursePass::kOverview && (background || tree));
    if (tree) {
      SetTextureFiltering(device, false);
      if (pass == CoursePass::kMain &&
          !IsTreeClearOfCamera(context.camera, context.collision, static_cast<uint16_t>(g))) {
        continue;
      }
    } else {
      SetTextureFiltering(device, true);
    }
    if (background) {
      device.SetRenderState(RenderState::kAmbient, kFullAmbient);
      device.SetRenderState(RenderState::kLighting, 0);
    }
    DrawModelVertices(scene, device, group.vertices, group.indices);
    if (background) {
      device.SetRenderState(RenderState::kAmbient, 0);
      device.SetRenderState(RenderState::kLighting, 1);
    }
  }
}

bool IsBallHidden(const ViewInputs& inputs, int32_t p) {
  if (p < 0 || p >= kViewPlayerSlots) return true;
  if (inputs.team_play && (p < 2) == (inputs.shooter < 2)) return true;
  if (p == inputs.shooter) return true;
  const ViewPlayer& player = inputs.players[static_cast<size_t>(p)];
  return player.ball == inputs.tee_point || player.holed;
}

void DrawBallAt(ViewContext& context, const MeshModel& model, const Vector3& p) {
  HoleScene& scene = context.scene;
  if (!scene.ball_model || model.groups.empty()) return;
  const ModelGroup& source = model.groups[0];
  if (source.vertices.size() != scene.ball_vertices.size()) return;
  CopyVerticesOffset(source.vertices, scene.ball_vertices, p.x, p.y, p.z);
  DrawModelVertices(scene, context.device, scene.ball_vertices, scene.ball_model->groups[0].indices);
}

void DrawOtherBalls(ViewContext& context, const ViewInputs& inputs, float lift,
                    bool use_small_near_start) {
  HoleScene& scene = context.scene;
  if (!scene.ball_model || !scene.small_ball_model) return;
  const int32_t count = std::min(inputs.player_count, kViewPlayerSlots);
  for (int32_t p = 0; p < count; ++p) {
    if (IsBallHidden(inputs, p)) continue;
    const ViewPlayer& player = inputs.players[static_cast<size_t>(p)];
    if (player.lie == SURFACE_GREEN && player.colour >= 0 &&
        player.colour < static_cast<int32_t>(kPlayerColourCount)) {
      context.device.SetMaterial(scene.player_materials[static_cast<size_t>(player.colour)]);
    }
    const bool small = use_small_near_start && DistanceXZ(player.ball, inputs.shot_start) < 10.0f;
    const float used_lift = small ? 0.01f : lift;
    const Vector3 at(player.ball.x, RoundToFloat(double{player.ball.y} + used_lift), player.ball.z);
    DrawBallAt(context, small ? *scene.small_ball_model : *scene.ball_model, at);
  }
}

void DrawFlagUnlit(ViewContext& context, SurfaceKind lie_at_start) {
  context.device.SetRenderState(RenderState::kAmbient, kFullAmbient);
  context.device.SetRenderState(RenderState::kLighting, 0);
  DrawFlagQuad(context.scene, context.device, lie_at_start);
  context.device.SetRenderState(RenderState::kAmbient, 0);
  context.device.SetRenderState(RenderState::kLighting, 1);
}

}  // namespace wz
