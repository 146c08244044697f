#pragma once

#include <cstdint>
#include <string_view>

#include "engine/files/mesh_model.h"

namespace wz {

// The ground a ball can lie on, from the first three letters of a course group's name.
using SurfaceKind = int32_t;
inline constexpr SurfaceKind SURFACE_NONE = -1;
inline constexpr SurfaceKind SURFACE_TEE = 0;
inline constexpr SurfaceKind SURFACE_FAIRWAY = 1;
inline constexpr SurfaceKind SURFACE_GREEN = 2;
inline constexpr SurfaceKind SURFACE_ROUGH = 3;
inline constexpr SurfaceKind SURFACE_BUNKER = 4;
inline constexpr SurfaceKind SURFACE_WAY = 5;
inline constexpr SurfaceKind SURFACE_WATER = 6;
inline constexpr SurfaceKind SURFACE_OUT_OF_BOUNDS = 7;
inline constexpr SurfaceKind SURFACE_OTHER_GREEN = 8;
inline constexpr int32_t kSurfaceKindCount = 9;

// The surface kind of a group name: its first three letters compared without regard to case.
SurfaceKind SurfaceKindOfName(std::string_view name);

// The surface kind of group `group` of the course model; SURFACE_NONE when the model has no such
// group or its name names no ground.
SurfaceKind SurfaceKindOfGroup(const MeshModel& course, uint16_t group);

// Groups that are not ground, by their first three letters compared exactly (upper case):
// "BAK" background, "RST" trees turned toward the camera, "SST" trees that stand still.
bool IsBackgroundGroup(std::string_view name);
bool IsTurningTreeGroup(std::string_view name);
bool IsStandingTreeGroup(std::string_view name);
bool IsTreeGroup(std::string_view name);
bool IsGroundGroup(std::string_view name);

}  // namespace wz
