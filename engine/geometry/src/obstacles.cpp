#include "engine/geometry/obstacles.h"

#include <algorithm>
#include <array>
#include <new>

#include "engine/geometry/collision.h"
#include "engine/geometry/surface_kind.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/math/arithmetic.h"

namespace wz {

namespace {

struct Extremes {
  ModelVertex min_x;
  ModelVertex min_y;
  ModelVertex min_z;
  ModelVertex max_x;
  ModelVertex max_y;
  ModelVertex max_z;
};

// The first vertex of the group with the smallest and the largest x, y and z, the trackers
// starting at 1000 and -1000.
Extremes FindExtremes(const std::vector<ModelVertex>& vertices) {
  Extremes e;
  const ModelVertex low{{1000.0f, 1000.0f, 1000.0f}, {}, 0.0f, 0.0f};
  const ModelVertex high{{-1000.0f, -1000.0f, -1000.0f}, {}, 0.0f, 0.0f};
  e.min_x = e.min_y = e.min_z = low;
  e.max_x = e.max_y = e.max_z = high;
  for (const ModelVertex& v : vertices) {
    if (v.position.x < e.min_x.position.x) e.min_x = v;
    if (v.position.z < e.min_z.position.z) e.min_z = v;
    if (v.position.y < e.min_y.position.y) e.min_y = v;
    if (v.position.x > e.max_x.position.x) e.max_x = v;
    if (v.position.z > e.max_z.position.z) e.max_z = v;
    if (v.position.y > e.max_y.position.y) e.max_y = v;
  }
  return e;
}

// The middle of a range: from the low end when the high end is not negative, else from the high
// end (the two round differently, and every game must hold the same centre).
float Middle(float low, float high) {
  if (high >= 0.0f) return RoundToFloat(double{low} + (double{high} - low) / 2.0);
  return RoundToFloat(double{high} - (double{high} - low) / 2.0);
}

char LastLetter(const ModelName& name) {
  const std::string_view text = NameOf(name);
  return text.empty() ? '\0' : text.back();
}

// Texture coordinates of point x on a tree triangle, from its first corner and one other.
void TexelCoordinates(const ModelVertex& v0, const ModelVertex& second, const ModelVertex& third,
                      const Vector3& x, float& u, float& v) {
  // A zero edge (all corners at one x, or one y) gives coordinate 0, not a division by zero.
  const ModelVertex& across = second.position.x == v0.position.x ? third : second;
  double u_span = 0.0;
  double u_offset = 0.0;
  if (v0.position.x == 0.0f && across.position.x == 0.0f) {
    u_span = double{across.position.z} - v0.position.z;
    u_offset = double{x.z} - v0.position.z;
  } else {
    u_span = double{across.position.x} - v0.position.x;
    u_offset = double{x.x} - v0.position.x;
  }
  u = u_span == 0.0 ? 0.0f
                    : RoundToFloat(u_offset * (double{across.tu} - v0.tu) / u_span);

  const ModelVertex& up = second.position.y == v0.position.y ? third : second;
  const double v_span = double{up.position.y} - v0.position.y;
  v = v_span == 0.0 ? 0.0f
                    : RoundToFloat((double{x.y} - v0.position.y) * (double{v0.tv} - up.tv) /
                                   v_span);
}

}  // namespace

bool BuildObstacles(CourseCollision& collision, MeshModel& course) {
  FreeObstacles(collision);
  try {
    collision.obstacle_centres.assign(course.groups.size(), Vector3());
    collision.obstacle_bounds.assign(course.groups.size(), ObstacleBounds{});
    collision.unturned_tree_vertices.assign(course.groups.size(), {});
  } catch (const std::bad_alloc&) {
    FreeObstacles(collision);
    return false;
  }
  for (size_t g = 0; g < course.groups.size(); ++g) {
    ModelGroup& group = course.groups[g];
    const std::string_view name = NameOf(group.name);
    if (!IsTreeGroup(name)) continue;
    const Extremes e = FindExtremes(group.vertices);
    const float min_x = e.min_x.position.x;
    const float min_y = e.min_y.position.y;
    const float min_z = e.min_z.position.z;
    const float max_x = e.max_x.position.x;
    const float max_y = e.max_y.position.y;
    const float max_z = e.max_z.position.z;

    Vector3 centre(Middle(min_x, max_x), 0.0f, Middle(min_z, max_z));
    float lift = 0.0f;
    if (IsTurningTreeGroup(name) && DropToTerrain(collision, course, centre)) {
      lift = RoundToFloat(double{centre.y} - min_y);
      for (ModelVertex& v : group.vertices) {
        v.position.y = RoundToFloat(double{v.position.y} + lift);
      }
    } else {
      centre.y = min_y;
    }
    if (IsTurningTreeGroup(name)) {
      try {
        collision.unturned_tree_vertices[g] = group.vertices;
      } catch (const std::bad_alloc&) {
        FreeObstacles(collision);
        return false;
      }
    }

    ObstacleBounds& bounds = collision.obstacle_bounds[g];
    bounds.max_corner = Vector3(max_x, RoundToFloat(double{max_y} + lift), max_z);
    bounds.min_corner = Vector3(min_x, RoundToFloat(double{min_y} + lift), min_z);
    bounds.radius = DistanceXZ(centre, bounds.min_corner);
    bounds.letter = LastLetter(group.name);
    collision.obstacle_centres[g] = centre;
  }
  return true;
}

void FreeObstacles(CourseCollision& collision) {
  collision.obstacle_centres = {};
  collision.obstacle_bounds = {};
  collision.unturned_tree_vertices = {};
}

bool TestObstacleHit(const CourseCollision& collision, const MeshModel& course,
                     MaterialTexels& textures, const Vector3& from, const Vector3& to,
                     Vector3& hit, Vector3& normal, char& letter) {
  const size_t count = std::min({course.groups.size(), collision.obstacle_bounds.size(),
                                 collision.obstacle_centres.size()});
  for (size_t g = 0; g < count; ++g) {
    const ModelGroup& group = course.groups[g];
    if (!IsTreeGroup(NameOf(group.name))) continue;
    const ObstacleBounds& bounds = collision.obstacle_bounds[g];
    if (!(DistanceXZ(from, collision.obstacle_centres[g]) <= bounds.radius)) continue;
    const bool from_within = bounds.min_corner.y <= from.y && from.y <= bounds.max_corner.y;
    const bool to_within = bounds.min_corner.y <= to.y && to.y <= bounds.max_corner.y;
    if (!from_within && !to_within) continue;

    Vector3 x;
    float distance = 0.0f;
    std::array<uint16_t, 3> corners = {};
    if (!MeshSegmentHit(group.vertices, group.indices, from, to, x, normal, distance, corners)) {
      continue;
    }
    float u = 0.0f;
    float v = 0.0f;
    TexelCoordinates(group.vertices[corners[0]], group.vertices[corners[1]],
                     group.vertices[corners[2]], x, u, v);
    const std::optional<TexelSample> texel =
        group.material == kNoMaterial ? std::nullopt
                                      : textures.ReadMaterialTexel(group.material, u, v);
    if (texel && (texel->value & texel->alpha_mask) == 0) continue;  // a transparent texel
    hit = x;
    letter = bounds.letter;
    return true;
  }
  return false;
}

}  // namespace wz
