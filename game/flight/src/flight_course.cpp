#include "game/flight/flight_course.h"

#include "engine/geometry/terrain_queries.h"

namespace wz::game {

bool CollisionFlightCourse::TestObstacleHit(const Vector3& from, const Vector3& to, Vector3& hit,
                                            Vector3& normal, char& letter) {
  return wz::TestObstacleHit(collision_, course_, textures_, from, to, hit, normal, letter);
}

bool CollisionFlightCourse::TraceTerrain(const Vector3& from, const Vector3& to, Vector3& hit,
                                         Vector3& normal, uint16_t& group) {
  return wz::TraceTerrain(collision_, course_, from, to, hit, normal, group);
}

bool CollisionFlightCourse::QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) {
  return wz::QueryTerrain(collision_, course_, point, normal, group);
}

bool CollisionFlightCourse::DropToTerrain(Vector3& point) {
  return wz::DropToTerrain(collision_, course_, point);
}

bool CollisionFlightCourse::IsOverTerrain(const Vector3& point) {
  return wz::IsOverTerrain(collision_, point);
}

SurfaceKind CollisionFlightCourse::SurfaceKindOfGroup(uint16_t group) {
  return wz::SurfaceKindOfGroup(course_, group);
}

bool CollisionFlightCourse::IsPointVisible(const Vector3& point, int32_t& screen_x,
                                           int32_t& screen_y, float& depth) {
  if (device_ == nullptr) {
    screen_x = 0;
    screen_y = 0;
    depth = 1.0f;
    return true;
  }
  return wz::IsPointVisible(*device_, camera_ball_, point, screen_x, screen_y, depth);
}

}  // namespace wz::game
