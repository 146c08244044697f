#include "engine/geometry/collision.h"

#include <cmath>

#include "engine/math/arithmetic.h"

namespace wz {

namespace {

// The line through an edge seen from above: vertical (equal x) at x, or z = m*x + b.
struct EdgeLine {
  bool vertical = false;
  float x = 0.0f;
  float m = 0.0f;
  float b = 0.0f;
};

EdgeLine LineThrough(float x_start, float z_start, float x_end, float z_end) {
  EdgeLine line;
  if (x_start == x_end) {
    line.vertical = true;
    line.x = x_start;
    return line;
  }
  line.m = RoundToFloat((double{z_end} - z_start) / (double{x_end} - x_start));
  line.b = RoundToFloat(double{z_start} - double{line.m} * x_start);
  return line;
}

// Whether the point lies on the centroid's side of the edge line, the line itself included.
bool OnCentroidSide(const EdgeLine& e, float cx, float cz, float px, float pz) {
  if (e.vertical) return (e.x <= px && e.x < cx) || (e.x >= px && e.x > cx);
  if (double{e.m} * cx + e.b < cz) return double{e.m} * px + e.b <= pz;
  return double{e.m} * px + e.b >= pz;
}

float PlanarDistance(float ax, float az, float bx, float bz) {
  return DistanceXZ(Vector3(ax, 0.0f, az), Vector3(bx, 0.0f, bz));
}

bool InRect(const Vector3& r0, const Vector3& r1, const Vector3& v) {
  return r0.x <= v.x && v.x <= r1.x && r0.z <= v.z && v.z <= r1.z;
}

}  // namespace

bool SegmentPlanePoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p,
                       const Vector3& q, Vector3& x) {
  const Vector3 n = CrossProduct(b - a, c - a);
  const float d = -DotProduct(n, a);
  if (p.x == q.x && p.z == q.z) {
    x = Vector3(p.x, RoundToFloat(-(double{n.x} * p.x + double{n.z} * p.z + d) / n.y), p.z);
    return true;
  }
  const float dp = DotProduct(n, p);
  const float dq = DotProduct(n, q);
  const float s = dp == dq ? 0.0f : RoundToFloat(-(double{dq} + d) / (double{dp} - dq));
  if (!(std::fabs(s) >= 0.0f) || std::fabs(s) > 1.0f) return false;
  x = Vector3(RoundToFloat(double{s} * p.x + (1.0 - s) * q.x),
              RoundToFloat(double{s} * p.y + (1.0 - s) * q.y),
              RoundToFloat(double{s} * p.z + (1.0 - s) * q.z));
  return true;
}

bool PointInTriangleXZ(float x1, float z1, float x2, float z2, float x3, float z3, float px,
                       float pz) {
  if (x1 == x2 && x2 == x3) {
    // Seen from above the triangle is the segment of its edges of equal x; a point on it lies on
    // those edges and counts as on any edge.
    return px == x1 && pz >= std::fmin(z1, std::fmin(z2, z3)) &&
           pz <= std::fmax(z1, std::fmax(z2, z3));
  }
  const EdgeLine edges[3] = {LineThrough(x1, z1, x2, z2), LineThrough(x2, z2, x3, z3),
                             LineThrough(x3, z3, x1, z1)};
  const float cx = RoundToFloat((double{x1} + x2 + x3) / 3.0);
  const float cz = RoundToFloat((double{z1} + z2 + z3) / 3.0);
  int count = 0;
  for (const EdgeLine& e : edges) {
    if (OnCentroidSide(e, cx, cz, px, pz)) ++count;
  }
  return count == 3;
}

bool SegmentTriangleHit(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p,
                        const Vector3& q, Vector3& out) {
  Vector3 x;
  if (!SegmentPlanePoint(a, b, c, p, q, x)) return false;
  if (!(Distance3D(p, x) <= Distance3D(p, q))) return false;
  if (!PointInTriangleXZ(a.x, a.z, b.x, b.z, c.x, c.z, x.x, x.z)) return false;
  out = x;
  return true;
}

bool SegmentsCross2D(float ax, float az, float bx, float bz, float cx, float cz, float dx,
                     float dz) {
  const EdgeLine ab = LineThrough(ax, az, bx, bz);
  const EdgeLine cd = LineThrough(cx, cz, dx, dz);
  if (ab.vertical && cd.vertical) return false;
  if (!ab.vertical && !cd.vertical && ab.m == cd.m) return false;
  float ix = 0.0f;
  float iz = 0.0f;
  if (ab.vertical) {
    ix = ax;
    iz = RoundToFloat(double{cd.m} * ax + cd.b);
  } else if (cd.vertical) {
    ix = cx;
    iz = RoundToFloat(double{ab.m} * cx + ab.b);
  } else {
    ix = RoundToFloat((double{cd.b} - ab.b) / (double{ab.m} - cd.m));
    iz = RoundToFloat(double{ab.m} * ix + ab.b);
  }
  const float ai = PlanarDistance(ax, az, ix, iz);
  const float ib = PlanarDistance(ix, iz, bx, bz);
  const float length = PlanarDistance(ax, az, bx, bz);
  return double{ai} + ib <= length;
}

bool TriangleOverlapsRect(const Vector3& r0, const Vector3& r1, const Vector3& a,
                          const Vector3& b, const Vector3& c) {
  if (InRect(r0, r1, a) || InRect(r0, r1, b) || InRect(r0, r1, c)) return true;
  const float corners[4][2] = {{r0.x, r0.z}, {r0.x, r1.z}, {r1.x, r0.z}, {r1.x, r1.z}};
  for (const auto& k : corners) {
    if (PointInTriangleXZ(a.x, a.z, b.x, b.z, c.x, c.z, k[0], k[1])) return true;
  }
  const Vector3* triangle_edges[3][2] = {{&a, &b}, {&a, &c}, {&c, &b}};
  // bottom, left, right, top
  const float rect_edges[4][4] = {{r0.x, r0.z, r1.x, r0.z},
                                  {r0.x, r0.z, r0.x, r1.z},
                                  {r1.x, r0.z, r1.x, r1.z},
                                  {r0.x, r1.z, r1.x, r1.z}};
  for (const auto& t : triangle_edges) {
    for (const auto& r : rect_edges) {
      if (SegmentsCross2D(r[0], r[1], r[2], r[3], t[0]->x, t[0]->z, t[1]->x, t[1]->z)) {
        return true;
      }
    }
  }
  return false;
}

int FarthestCorner(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& x) {
  const float da = Distance3D(a, x);
  const float db = Distance3D(b, x);
  const float dc = Distance3D(c, x);
  if (da >= db && da >= dc) return 0;
  if (db >= da && db >= dc) return 1;
  return 2;
}

bool MeshSegmentHit(std::span<const ModelVertex> vertices, std::span<const uint16_t> indices,
                    const Vector3& p, const Vector3& q, Vector3& hit, Vector3& normal,
                    float& distance, std::array<uint16_t, 3>& corners) {
  hit = Vector3(0.0f, 0.0f, 0.0f);
  distance = Distance3D(p, q);
  bool taken = false;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array<uint16_t, 3> tri = {indices[i], indices[i + 1], indices[i + 2]};
    if (tri[0] >= vertices.size() || tri[1] >= vertices.size() || tri[2] >= vertices.size()) {
      continue;
    }
    const Vector3& a = vertices[tri[0]].position;
    const Vector3& b = vertices[tri[1]].position;
    const Vector3& c = vertices[tri[2]].position;
    Vector3 x;
    if (!SegmentTriangleHit(a, b, c, p, q, x)) continue;
    const float d = Distance3D(p, x);
    if (!(d < distance)) continue;
    distance = d;
    hit = x;
    normal = vertices[tri[FarthestCorner(a, b, c, x)]].normal;
    corners = tri;
    taken = true;
  }
  return taken;
}

}  // namespace wz
