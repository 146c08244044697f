#pragma once

#include <cstdint>

#include "engine/views/view_inputs.h"

namespace wz {

// How a view draws the groups of the course.
enum class CoursePass {
  kMain,      // every group; trees near the main camera left out
  kBallCam,   // every group
  kOverview,  // ground groups only, no alpha
};

// Draws the course groups in file order with their materials, textures, filtering and alpha.
void DrawCourseGroups(ViewContext& context, CoursePass pass);

// Draws the other players' balls (see IsBallHidden), each lifted by `lift`; the small ball model
// within 10 yards of the shot start when use_small_near_start.
void DrawOtherBalls(ViewContext& context, const ViewInputs& inputs, float lift,
                    bool use_small_near_start);

// Draws a ball model's first group moved to p.
void DrawBallAt(ViewContext& context, const MeshModel& model, const Vector3& p);

// Draws the flag unlit at full ambient, as the background is.
void DrawFlagUnlit(ViewContext& context, SurfaceKind lie_at_start);

// The views' linear fog toward white.
void SetViewFog(Device3D& device);

}  // namespace wz
