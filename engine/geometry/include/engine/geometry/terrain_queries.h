#pragma once

#include <cstdint>

#include "engine/files/mesh_model.h"
#include "engine/geometry/course_collision.h"
#include "engine/math/screen_projection.h"
#include "engine/math/vector3.h"

namespace wz {

// The questions the game asks about the ground of the current hole. Each query takes the course
// model the grid was built from. A point outside the grid, far away or not a number, is never
// over the course.

// Builds the grid over kCourseGrid* from every group of the course whose name does not begin with
// "BAK", "RST" or "SST". False (no grid) when memory ran out.
bool BuildTerrainGrid(CourseCollision& collision, const MeshModel& course);
void FreeTerrainGrid(CourseCollision& collision);

// True when p's (x, z) lies in the grid and its cell's maximum height is not 0.
bool IsOverTerrain(const CourseCollision& collision, const Vector3& p);

// The ground under p: the first triangle of p's cell that the vertical segment from y = 200 down
// to y = 0 hits. On success p.y becomes the ground height, normal the vertex normal of the hit
// triangle's corner farthest from the hit point and group its group number. p is unchanged when
// nothing is found.
bool QueryTerrain(const CourseCollision& collision, const MeshModel& course, Vector3& p,
                  Vector3& normal, uint16_t& group);

// QueryTerrain without the normal and the group.
bool DropToTerrain(const CourseCollision& collision, const MeshModel& course, Vector3& p);

// The first ground contact of the segment from `from` to `to`, walked in steps of one cell: the
// hit point, the hit triangle's face normal and its group. Within a step the cells are tried
// row by row, so the first hit in cell order wins.
bool TraceTerrain(const CourseCollision& collision, const MeshModel& course, const Vector3& from,
                  const Vector3& to, Vector3& hit, Vector3& normal, uint16_t& group);

// Whether the world point p is not hidden behind what was drawn: projects it (screen pixel and
// depth out) and compares, measured from camera_ball (the point the main camera is set on), its
// distance with that of the point read back from the depth buffer at its pixel. False behind the
// eye; true whenever nothing can be read back there.
bool IsPointVisible(DeviceViewState& device, const Vector3& camera_ball, const Vector3& p,
                    int32_t& screen_x, int32_t& screen_y, float& depth);

}  // namespace wz
