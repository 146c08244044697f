#pragma once

#include <memory>
#include <vector>

#include "engine/geometry/terrain_grid.h"
#include "engine/math/model_vertex.h"
#include "engine/math/vector3.h"

namespace wz {

// The area the terrain grid of a hole covers, in yards, and its cell size: 40 columns, 80 rows.
inline constexpr float kCourseGridX0 = -200.0f;
inline constexpr float kCourseGridX1 = 200.0f;
inline constexpr float kCourseGridZ0 = -100.0f;
inline constexpr float kCourseGridZ1 = 700.0f;
inline constexpr float kCourseGridCell = 10.0f;

// The extent of one tree group ("RST" or "SST") after it was lifted onto the course.
struct ObstacleBounds {
  Vector3 max_corner;  // largest x, largest y + lift, largest z of the group's vertices
  Vector3 min_corner;  // smallest x, smallest y + lift, smallest z
  float radius = 0.0f;  // DistanceXZ from the centre to the min corner
  char letter = 0;      // the last character of the group's name

  friend bool operator==(const ObstacleBounds&, const ObstacleBounds&) = default;
};

// What the collision queries of the current hole hold: the terrain grid over the course model's
// ground groups and the obstacle records of its trees, one entry per group of the model (only the
// tree entries are filled). They refer to the model's groups by number: rebuild both whenever the
// course model is replaced.
struct CourseCollision {
  std::unique_ptr<TerrainGrid> grid;
  std::vector<Vector3> obstacle_centres;
  std::vector<ObstacleBounds> obstacle_bounds;
  // For each "RST" group, its vertices as lifted onto the course and not turned; empty for every
  // other group. Trees are turned from these by an absolute heading, so every game holds the same
  // tree geometry whatever its camera did before.
  std::vector<std::vector<ModelVertex>> unturned_tree_vertices;
};

}  // namespace wz
