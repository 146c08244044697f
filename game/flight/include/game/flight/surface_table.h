#pragma once

#include <array>
#include <string_view>

#include "engine/geometry/surface_kind.h"

namespace wz::game {

// How a ball behaves on one kind of ground.
struct SurfaceSpec {
  std::string_view name;  // also shown by the HUD
  float bounce;           // share of the vertical speed kept at a landing
  float carry;            // share of the horizontal speed kept at a landing
  float friction;         // rolling friction per second; the slope pull is scaled by 1 - friction
};

// Indexed by SurfaceKind.
inline constexpr std::array<SurfaceSpec, kSurfaceKindCount> kSurfaceTable = {{
    {"Tee Shot", 0.3f, 0.75f, 0.7f},
    {"Fairway", 0.3f, 0.75f, 0.7f},
    {"Green", 0.4f, 0.9f, 0.5f},
    {"Rough", 0.2f, 0.6f, 0.9f},
    {"Bunker", 0.05f, 0.1f, 0.9f},
    {"Way", 0.5f, 0.9f, 0.3f},
    {"Water", 0.0f, 0.0f, 0.0f},
    {"Out of Bounds", 0.1f, 0.6f, 0.9f},
    {"Other Green", 0.4f, 0.9f, 0.5f},
}};
static_assert(kSurfaceTable.size() == kSurfaceKindCount);

// The kind a ball on a course group counts as: a group whose name names no ground counts as out
// of bounds, so every lie a ball can have indexes the table.
constexpr SurfaceKind LieOfGroupKind(SurfaceKind kind) {
  return kind >= 0 && kind < kSurfaceKindCount ? kind : SURFACE_OUT_OF_BOUNDS;
}

}  // namespace wz::game
