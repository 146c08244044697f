#include "engine/scene/scene_render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/geometry/surface_kind.h"
#include "engine/math/arithmetic.h"

namespace wz {

bool CameraHeading(const CameraState& camera, float& heading) {
  Vector3 d = camera.aim - camera.ball;
  d.y = 0.0f;
  if (d.x == 0.0f && d.z == 0.0f) return false;
  d = Normalize(d);
  if (d.z == 0.0f) {
    heading = d.x > 0.0f ? 0.0f : std::numbers::pi_v<float>;
  } else {
    heading = RoundToFloat(std::atan2(double{d.x}, double{d.z}));
  }
  return true;
}

void FaceBillboards(HoleScene& scene, const CameraState& camera, const CourseCollision& collision,
                    const Vector3& pin) {
  float h = scene.billboard_heading;
  const bool has_heading = CameraHeading(camera, h);

  RotateVerticesYCopy(scene.flag_quad, scene.flag_quad_turned, h);
  OffsetVertices(scene.flag_quad_turned, pin.x, pin.y, pin.z);

  if (!has_heading || !scene.course_model || h == scene.billboard_heading) return;
  scene.billboard_heading = h;
  std::vector<ModelGroup>& groups = scene.course_model->groups;
  for (size_t g = 0; g < groups.size(); ++g) {
    if (!IsTurningTreeGroup(NameOf(groups[g].name))) continue;
    if (g >= collision.unturned_tree_vertices.size() || g >= collision.obstacle_centres.size()) {
      continue;
    }
    const std::vector<ModelVertex>& unturned = collision.unturned_tree_vertices[g];
    std::vector<ModelVertex>& vertices = groups[g].vertices;
    if (unturned.size() != vertices.size()) continue;
    TurnTree(unturned, collision.obstacle_centres[g], h, vertices);
  }
}

void TurnTree(std::span<const ModelVertex> unturned, const Vector3& centre, float heading,
              std::span<ModelVertex> vertices) {
  // Taking the centre off and putting it back is not exact in single precision, so heading 0
  // copies the tree as it is; a turn by 0 would change nothing else.
  if (heading == 0.0f) {
    std::copy_n(unturned.begin(), std::min(unturned.size(), vertices.size()), vertices.begin());
    return;
  }
  CopyVerticesOffset(unturned, vertices, -centre.x, -centre.y, -centre.z);
  RotateVerticesY(vertices, heading);
  OffsetVertices(vertices, centre.x, centre.y, centre.z);
}

bool IsTreeClearOfCamera(const CameraState& camera, const CourseCollision& collision,
                         uint16_t group) {
  if (group >= collision.obstacle_centres.size()) return true;
  return !(DistanceXZ(MainCameraEyeXZ(camera), collision.obstacle_centres[group]) < 8.0f);
}

void SetTextureFiltering(Device3D& device, bool linear) {
  const TextureFilter filter = linear ? TextureFilter::kLinear : TextureFilter::kPoint;
  device.SetTextureStageState(TextureStageState::kMinFilter, static_cast<uint32_t>(filter));
  device.SetTextureStageState(TextureStageState::kMagFilter, static_cast<uint32_t>(filter));
}

void SetAlphaMode(Device3D& device, bool on) {
  if ((device.GetRenderState(RenderState::kAlphaBlendEnable) != 0) == on) return;
  if (on) {
    if (Device3D::Caps().HasAlphaCompare(CompareFunc::kGreaterEqual)) {
      device.SetRenderState(RenderState::kAlphaRef, 8);
      device.SetRenderState(RenderState::kAlphaTestEnable, 1);
      device.SetRenderState(RenderState::kAlphaFunc, static_cast<uint32_t>(CompareFunc::kGreaterEqual));
    }
    device.SetRenderState(RenderState::kAlphaBlendEnable, 1);
    device.SetRenderState(RenderState::kSrcBlend, static_cast<uint32_t>(BlendFactor::kSrcAlpha));
    device.SetRenderState(RenderState::kDestBlend, static_cast<uint32_t>(BlendFactor::kInvSrcAlpha));
  } else {
    device.SetRenderState(RenderState::kAlphaBlendEnable, 0);
    device.SetRenderState(RenderState::kAlphaTestEnable, 0);
  }
}

void DrawFlagQuad(HoleScene& scene, Device3D& device, SurfaceKind lie_at_start) {
  SetAlphaMode(device, true);
  const size_t picture = lie_at_start == SURFACE_GREEN ? kFlagFromGreenTexture : kFlagTexture;
  device.SetTexture(scene.numbered_textures[picture].get());
  DrawModelVertices(scene, device, scene.flag_quad_turned, scene.flag_indices);
}

}  // namespace wz
