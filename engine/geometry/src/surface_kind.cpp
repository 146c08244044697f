#include "engine/geometry/surface_kind.h"

#include <array>

#include "platform/text/text_lines.h"

namespace wz {

namespace {

// Prefixes in the order they are tried; the index is the surface kind.
constexpr std::array<std::string_view, kSurfaceKindCount> kSurfacePrefixes = {
    "TEE", "FWY", "GRE", "ROU", "BNK", "WAY", "WTR", "OOB", "OGR"};
static_assert(kSurfacePrefixes[SURFACE_GREEN] == "GRE");
static_assert(kSurfacePrefixes[SURFACE_OTHER_GREEN] == "OGR");

bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix) {
  if (name.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (UpperAscii(name[i]) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

SurfaceKind SurfaceKindOfName(std::string_view name) {
  for (size_t kind = 0; kind < kSurfacePrefixes.size(); ++kind) {
    if (StartsWithIgnoringCase(name, kSurfacePrefixes[kind])) return static_cast<SurfaceKind>(kind);
  }
  return SURFACE_NONE;
}

SurfaceKind SurfaceKindOfGroup(const MeshModel& course, uint16_t group) {
  if (group >= course.groups.size()) return SURFACE_NONE;
  return SurfaceKindOfName(NameOf(course.groups[group].name));
}

bool IsBackgroundGroup(std::string_view name) { return name.starts_with("BAK"); }
bool IsTurningTreeGroup(std::string_view name) { return name.starts_with("RST"); }
bool IsStandingTreeGroup(std::string_view name) { return name.starts_with("SST"); }
bool IsTreeGroup(std::string_view name) {
  return IsTurningTreeGroup(name) || IsStandingTreeGroup(name);
}
bool IsGroundGroup(std::string_view name) { return !IsBackgroundGroup(name) && !IsTreeGroup(name); }

}  // namespace wz
