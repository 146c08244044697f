#pragma once

#include <cstdint>
#include <optional>

#include "engine/files/mesh_model.h"
#include "engine/geometry/course_collision.h"
#include "engine/math/vector3.h"

namespace wz {

// A texel read from a course material's texture, with the texture's alpha bit mask.
struct TexelSample {
  uint32_t value = 0;
  uint32_t alpha_mask = 0;
};

// The textures of the course materials as the obstacle test reads them. The 3D device serves it
// from the textures it made for the hole; tests serve it from textures made in memory.
class MaterialTexels {
 public:
  virtual ~MaterialTexels() = default;
  // The texel at (u, v) of the texture of course material `material` (values as computed, wrapped
  // by the texture), or nothing when that material has no texture.
  virtual std::optional<TexelSample> ReadMaterialTexel(uint16_t material, float u, float v) = 0;
};

// Fills one centre and one ObstacleBounds per group of the course; for each tree group ("RST",
// "SST") the bounds, and for each "RST" group the lift that sets its centre on the course (the
// model's vertices are raised by it) and a copy of its lifted, unturned vertices. Needs the
// terrain grid. A turning tree with no course below its centre is not lifted. False when memory
// ran out (nothing is kept).
bool BuildObstacles(CourseCollision& collision, MeshModel& course);
void FreeObstacles(CourseCollision& collision);

// Whether the segment from `from` to `to` strikes an opaque part of a tree: tree groups in model
// order whose radius holds `from` and whose height range holds from.y or to.y, the segment's
// nearest hit on the group, and the texel there. On a strike: hit point, the vertex normal of the
// hit triangle's corner farthest from it, and the group's letter. A tree whose material has no
// texture is solid.
bool TestObstacleHit(const CourseCollision& collision, const MeshModel& course,
                     MaterialTexels& textures, const Vector3& from, const Vector3& to,
                     Vector3& hit, Vector3& normal, char& letter);

}  // namespace wz
