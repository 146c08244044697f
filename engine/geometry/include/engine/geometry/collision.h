#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/model_vertex.h"
#include "engine/math/vector3.h"

namespace wz {

// The geometric tests under the terrain and obstacle queries. Every game of a room must answer
// them identically, so each follows the arithmetic model: double intermediates, every stored
// float rounded at its statement.

// Where segment P-Q meets the plane of triangle A, B, C. A vertical segment (equal x and z) gives
// the point of the plane on its line wherever it lies. Otherwise X = s*P + (1 - s)*Q with
// -1 <= s <= 1, so points a little beyond Q are admitted; SegmentTriangleHit removes them.
bool SegmentPlanePoint(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p,
                       const Vector3& q, Vector3& x);

// Whether (px, pz) lies inside the triangle seen from above: on the centroid's side of all three
// edge lines. A point exactly on an edge counts as inside, for edges of equal x as for the others,
// so a point on an edge shared by two triangles is found in both. A triangle whose corners share
// one x is, seen from above, a segment of that line: the points of the segment are inside.
bool PointInTriangleXZ(float x1, float z1, float x2, float z2, float x3, float z3, float px,
                       float pz);

// The point where segment P-Q hits triangle A, B, C (inside test in the horizontal plane); `out`
// is written only on a hit.
bool SegmentTriangleHit(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& p,
                        const Vector3& q, Vector3& out);

// Whether the line through C-D crosses segment A-B (points given as x, z). Only A-B is bounded.
bool SegmentsCross2D(float ax, float az, float bx, float bz, float cx, float cz, float dx,
                     float dz);

// Whether triangle A, B, C overlaps the rectangle from r0 to r1 in (x, z). May answer true for a
// triangle whose edge line, not the edge, passes the rectangle; never false for an overlap.
bool TriangleOverlapsRect(const Vector3& r0, const Vector3& r1, const Vector3& a,
                          const Vector3& b, const Vector3& c);

// 0, 1 or 2: the corner of A, B, C farthest from x by Distance3D, ties to the earlier corner.
int FarthestCorner(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& x);

// The nearest hit of segment P-Q on a triangle list: hit point, the vertex normal of the hit
// triangle's corner farthest from it, its distance from P and the triangle's vertex numbers. hit
// starts at (0, 0, 0) and distance at Distance3D(P, Q); only hits strictly nearer replace them,
// so an equally near later triangle never wins. Triangles naming vertices past the array are
// skipped.
bool MeshSegmentHit(std::span<const ModelVertex> vertices, std::span<const uint16_t> indices,
                    const Vector3& p, const Vector3& q, Vector3& hit, Vector3& normal,
                    float& distance, std::array<uint16_t, 3>& corners);

}  // namespace wz
