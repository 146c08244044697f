#include "clipper.h"

#include <utility>

namespace wz {

namespace {

// Signed distance to a plane: >= 0 is inside.
float PlaneDistance(const ClipVertex& v, uint8_t plane) {
  switch (plane) {
    case kOutLeft: return v.x + kGuardBand * v.w;
    case kOutRight: return kGuardBand * v.w - v.x;
    case kOutBottom: return v.y + kGuardBand * v.w;
    case kOutTop: return kGuardBand * v.w - v.y;
    case kOutNear: return v.z;
    default: return v.w - v.z;  // kOutFar
  }
}

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
  auto mix = [t](float p, float q) { return p + (q - p) * t; };
  ClipVertex r;
  r.x = mix(a.x, b.x);
  r.y = mix(a.y, b.y);
  r.z = mix(a.z, b.z);
  r.w = mix(a.w, b.w);
  r.r = mix(a.r, b.r);
  r.g = mix(a.g, b.g);
  r.b = mix(a.b, b.b);
  r.a = mix(a.a, b.a);
  r.fog = mix(a.fog, b.fog);
  r.u = mix(a.u, b.u);
  r.v = mix(a.v, b.v);
  return r;
}

}  // namespace

int ClipTriangle(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, uint8_t planes,
                 ClipVertex* out) {
  ClipVertex buffer_a[kMaxClippedVertices];
  ClipVertex buffer_b[kMaxClippedVertices];
  ClipVertex* in = buffer_a;
  ClipVertex* next = buffer_b;
  in[0] = a;
  in[1] = b;
  in[2] = c;
  int count = 3;
  for (uint8_t plane = kOutLeft; plane <= kOutFar && count > 0; plane <<= 1) {
    if ((planes & plane) == 0) continue;
    int produced = 0;
    for (int i = 0; i < count; ++i) {
      const ClipVertex& p = in[i];
      const ClipVertex& q = in[(i + 1) % count];
      const float dp = PlaneDistance(p, plane);
      const float dq = PlaneDistance(q, plane);
      if (dp >= 0.0f) next[produced++] = p;
      if ((dp >= 0.0f) != (dq >= 0.0f) && produced < kMaxClippedVertices) {
        next[produced++] = Lerp(p, q, dp / (dp - dq));
      }
    }
    count = produced;
    std::swap(in, next);
  }
  for (int i = 0; i < count; ++i) out[i] = in[i];
  return count;
}

}  // namespace wz
