#pragma once

#include <cstdint>

#include "engine/files/mesh_model.h"
#include "engine/geometry/course_collision.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/surface_kind.h"
#include "engine/math/screen_projection.h"
#include "engine/math/vector3.h"

namespace wz::game {

// The questions the ball flight asks about the current hole and the screen.
class FlightCourse {
 public:
  virtual ~FlightCourse() = default;
  virtual bool TestObstacleHit(const Vector3& from, const Vector3& to, Vector3& hit,
                               Vector3& normal, char& letter) = 0;
  virtual bool TraceTerrain(const Vector3& from, const Vector3& to, Vector3& hit, Vector3& normal,
                            uint16_t& group) = 0;
  virtual bool QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) = 0;
  virtual bool DropToTerrain(Vector3& point) = 0;
  virtual bool IsOverTerrain(const Vector3& point) = 0;
  virtual SurfaceKind SurfaceKindOfGroup(uint16_t group) = 0;
  // Screen position and depth of a path point; false when the scene hides it.
  virtual bool IsPointVisible(const Vector3& point, int32_t& screen_x, int32_t& screen_y,
                              float& depth) = 0;
};

// The flight's questions answered by the course collision of the loaded hole. Without a device
// (a game that draws nothing) every point counts as visible at the screen's corner, depth 1.
class CollisionFlightCourse final : public FlightCourse {
 public:
  CollisionFlightCourse(const CourseCollision& collision, const MeshModel& course,
                        MaterialTexels& textures, DeviceViewState* device = nullptr,
                        Vector3 camera_ball = {})
      : collision_(collision),
        course_(course),
        textures_(textures),
        device_(device),
        camera_ball_(camera_ball) {}

  bool TestObstacleHit(const Vector3& from, const Vector3& to, Vector3& hit, Vector3& normal,
                       char& letter) override;
  bool TraceTerrain(const Vector3& from, const Vector3& to, Vector3& hit, Vector3& normal,
                    uint16_t& group) override;
  bool QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) override;
  bool DropToTerrain(Vector3& point) override;
  bool IsOverTerrain(const Vector3& point) override;
  SurfaceKind SurfaceKindOfGroup(uint16_t group) override;
  bool IsPointVisible(const Vector3& point, int32_t& screen_x, int32_t& screen_y,
                      float& depth) override;

 private:
  const CourseCollision& collision_;
  const MeshModel& course_;
  MaterialTexels& textures_;
  DeviceViewState* device_;
  Vector3 camera_ball_;
};

}  // namespace wz::game
