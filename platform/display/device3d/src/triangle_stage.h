#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "clipper.h"
#include "pipeline_types.h"
#include "platform/display/device3d/device_types.h"
#include "vertex_processing.h"

namespace wz {

// The viewport as the projection of a vertex reads it.
struct ViewportMap {
  float x = 0.0f;
  float y = 0.0f;
  float half_width = 0.0f;
  float half_height = 0.0f;
  float min_z = 0.0f;
  float z_range = 1.0f;
};

inline ViewportMap MakeViewportMap(const DeviceViewport& v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), v.width * 0.5f, v.height * 0.5f,
          v.min_z, v.max_z - v.min_z};
}

inline ScreenVertex Project(const ClipVertex& v, const ViewportMap& m) {
  return ProjectVertex(v, m.x, m.y, m.half_width, m.half_height, m.min_z, m.z_range);
}

// Transforms, lights and fogs vertices, and projects those inside every clip plane: the clip
// vertex, out-code and screen vertex of vertices[i] go to clip[i], outcodes[i] and screen[i].
inline void TransformVertices(std::span<const DeviceVertex> vertices, const VertexSetup& setup,
                              const ViewportMap& map, ClipVertex* clip, uint8_t* outcodes,
                              ScreenVertex* screen) {
  TransformAndLight(vertices, setup, clip, outcodes);
  for (size_t i = 0; i < vertices.size(); ++i) {
    if (outcodes[i] == 0 && clip[i].w > 0.0f) screen[i] = Project(clip[i], map);
  }
}

// Hands the triangles of an index list, in order, to rasterize(a, b, c) (which returns whether it
// drew): triangles wholly inside as they are, triangles crossing a clip plane as the fan of their
// clipped polygon; triangles with a non-finite corner or wholly outside one plane are dropped.
// Returns the triangles drawn (a clipped one counts once).
template <typename Rasterize>
uint64_t WalkTriangles(std::span<const uint16_t> indices, const ClipVertex* clip,
                       const uint8_t* outcodes, const ScreenVertex* screen, const ViewportMap& map,
                       Rasterize&& rasterize) {
  uint64_t drawn_count = 0;
  ClipVertex clipped[kMaxClippedVertices];
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint16_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
    const uint8_t c0 = outcodes[i0], c1 = outcodes[i1], c2 = outcodes[i2];
    if (((c0 | c1 | c2) & kOutNotFinite) != 0) continue;
    if ((c0 & c1 & c2) != 0) continue;
    if ((c0 | c1 | c2) == 0) {
      if (!(clip[i0].w > 0.0f && clip[i1].w > 0.0f && clip[i2].w > 0.0f)) continue;
      if (rasterize(screen[i0], screen[i1], screen[i2])) ++drawn_count;
      continue;
    }
    const int count = ClipTriangle(clip[i0], clip[i1], clip[i2], c0 | c1 | c2, clipped);
    ScreenVertex projected[kMaxClippedVertices];
    bool usable = count >= 3;
    for (int k = 0; k < count && usable; ++k) {
      usable = clipped[k].w > 0.0f;
      if (usable) projected[k] = Project(clipped[k], map);
    }
    if (!usable) continue;
    bool drawn = false;
    for (int k = 1; k + 1 < count; ++k) drawn |= rasterize(projected[0], projected[k], projected[k + 1]);
    if (drawn) ++drawn_count;
  }
  return drawn_count;
}

}  // namespace wz
