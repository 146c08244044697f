#pragma once

#include <cstdint>
#include <span>

#include "engine/geometry/course_collision.h"
#include "engine/geometry/surface_kind.h"
#include "engine/scene/camera.h"
#include "engine/scene/hole_scene.h"

namespace wz {

// Turns the flag toward the camera and stands it at the pin, and turns every "RST" tree group to
// the camera's heading. Trees are turned from their lifted, unturned vertices by the absolute
// heading, so the tree geometry that the ball collides with depends only on the current camera.
// A camera whose aim equals the ball in x and z keeps the heading it had.
void FaceBillboards(HoleScene& scene, const CameraState& camera, const CourseCollision& collision,
                    const Vector3& pin);

// A turning tree's vertices at a heading: its lifted, unturned vertices turned about its centre.
// Heading 0 is the unturned tree itself, as a freshly loaded hole holds it, so every game holds
// the same vertices for the same heading whatever headings it had before.
void TurnTree(std::span<const ModelVertex> unturned, const Vector3& centre, float heading,
              std::span<ModelVertex> vertices);

// The heading from the ball toward the aim point in the horizontal plane: atan2(x, z), with
// 0 toward +x and pi toward -x when the z difference is exactly 0. False when ball and aim share
// x and z.
bool CameraHeading(const CameraState& camera, float& heading);

// Whether tree group `group` stands 8 yards or more from the main camera's eye (in x and z).
bool IsTreeClearOfCamera(const CameraState& camera, const CourseCollision& collision,
                         uint16_t group);

void SetTextureFiltering(Device3D& device, bool linear);

// Alpha test (reference 8, greater-or-equal) and source-alpha blending on, or both off.
void SetAlphaMode(Device3D& device, bool on);

// Draws the turned flag with the picture seen from the green when the shot started there.
void DrawFlagQuad(HoleScene& scene, Device3D& device, SurfaceKind lie_at_start);

}  // namespace wz
