#include "tools/kit/ground_mesh.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace wz::tools {

namespace {

constexpr int kBisections = 14;         // a lattice edge cut to about 0.2 thousandths of a yard
constexpr double kBendWorthIt = 0.12;  // yards an outline must curve off a cut to earn a point
// Of an edge's length: a cut keeps this far off the edge's ends, so that no triangle is a sliver
// too thin for the game's terrain test, which works in single precision. (Moving a cut onto the
// corner instead would leave the cut of the neighbouring triangle as a T-junction.)
constexpr double kCornerKeepOff = 0.04;
constexpr double kEdgeKeepOff = 0.05;    // yards a bend point keeps off the triangle's edges

GroundPoint Lerp(const GroundPoint& a, const GroundPoint& b, double t) {
  return {a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t};
}

// Where the surface changes between a and b (kinds differ at the two ends). The search always
// runs from the smaller end, so both triangles beside an edge find the same point.
GroundPoint CutPoint(const HoleLayout& layout, GroundPoint a, GroundPoint b) {
  if (b < a) std::swap(a, b);
  const SurfaceKind from = layout.SurfaceAt(a.x, a.z);
  double inside = 0, outside = 1;
  for (int i = 0; i < kBisections; ++i) {
    const double mid = (inside + outside) / 2;
    const GroundPoint p = Lerp(a, b, mid);
    (layout.SurfaceAt(p.x, p.z) == from ? inside : outside) = mid;
  }
  return Lerp(a, b, std::clamp((inside + outside) / 2, kCornerKeepOff, 1 - kCornerKeepOff));
}

double Cross(const GroundPoint& o, const GroundPoint& a, const GroundPoint& b) {
  return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Inside and clear of the edges: a point on an edge would leave a gap beside the neighbouring
// triangle, and one very near it a sliver too thin for the game's terrain test.
bool InsideTriangle(const std::array<GroundPoint, 3>& t, const GroundPoint& p) {
  double sign = 0;
  for (size_t i = 0; i < 3; ++i) {
    const GroundPoint& a = t[i];
    const GroundPoint& b = t[(i + 1) % 3];
    const double distance = Cross(a, b, p) / std::hypot(b.x - a.x, b.z - a.z);
    if (std::abs(distance) < kEdgeKeepOff) return false;
    if (sign * distance < 0) return false;
    sign = distance;
  }
  return true;
}

// The outline point across the middle of the cut from `first` to `second`, when the outline bends
// far enough off the cut inside the triangle to be worth a vertex. `lone` is the corner on one
// side of the cut, of `lone_kind`; the other side is `rest_kind`.
std::optional<GroundPoint> BendPoint(const HoleLayout& layout, const std::array<GroundPoint, 3>& t,
                                     const GroundPoint& first, const GroundPoint& second,
                                     const GroundPoint& lone, SurfaceKind lone_kind,
                                     SurfaceKind rest_kind) {
  const GroundPoint mid = Lerp(first, second, 0.5);
  const double dx = second.x - first.x;
  const double dz = second.z - first.z;
  const double length = std::hypot(dx, dz);
  if (length < 0.5) return std::nullopt;
  // Unit normal to the cut, pointing to the lone corner's side.
  GroundPoint toward_lone{-dz / length, dx / length};
  if (toward_lone.x * (lone.x - mid.x) + toward_lone.z * (lone.z - mid.z) < 0) {
    toward_lone = {-toward_lone.x, -toward_lone.z};
  }
  const SurfaceKind at_mid = layout.SurfaceAt(mid.x, mid.z);
  double sign = 0;
  if (at_mid == lone_kind) {
    sign = -1;  // the outline lies beyond the cut, on the other corners' side
  } else if (at_mid == rest_kind) {
    sign = 1;
  } else {
    return std::nullopt;
  }
  const double reach = length / 2;
  const GroundPoint far{mid.x + sign * toward_lone.x * reach, mid.z + sign * toward_lone.z * reach};
  if (layout.SurfaceAt(far.x, far.z) == at_mid) return std::nullopt;
  double inside = 0, outside = 1;
  for (int i = 0; i < kBisections; ++i) {
    const double m = (inside + outside) / 2;
    const GroundPoint p = Lerp(mid, far, m);
    (layout.SurfaceAt(p.x, p.z) == at_mid ? inside : outside) = m;
  }
  const GroundPoint bend = Lerp(mid, far, (inside + outside) / 2);
  if (std::hypot(bend.x - mid.x, bend.z - mid.z) < kBendWorthIt) return std::nullopt;
  if (!InsideTriangle(t, bend)) return std::nullopt;
  return bend;
}

// Triangles of a fan from `hub` over the chain `rim` (in the triangle's turning order).
void AddFan(std::vector<GroundTriangle>& out, SurfaceKind kind, const GroundPoint& hub,
            const std::vector<GroundPoint>& rim) {
  for (size_t i = 0; i + 1 < rim.size(); ++i) out.push_back({kind, {hub, rim[i], rim[i + 1]}});
}

double Thinness(const GroundPoint& a, const GroundPoint& b, const GroundPoint& c) {
  const double longest = std::max({std::hypot(b.x - a.x, b.z - a.z), std::hypot(c.x - b.x, c.z - b.z),
                                   std::hypot(a.x - c.x, a.z - c.z)});
  return longest > 0 ? std::abs(Cross(a, b, c)) / (longest * longest) : 0;
}

// A convex piece of three or four corners; a quad is split along the diagonal that leaves the
// fatter triangles.
void AddPolygon(std::vector<GroundTriangle>& out, SurfaceKind kind, const std::vector<GroundPoint>& ring) {
  if (ring.size() == 4 &&
      std::min(Thinness(ring[1], ring[2], ring[3]), Thinness(ring[1], ring[3], ring[0])) >
          std::min(Thinness(ring[0], ring[1], ring[2]), Thinness(ring[0], ring[2], ring[3]))) {
    out.push_back({kind, {ring[1], ring[2], ring[3]}});
    out.push_back({kind, {ring[1], ring[3], ring[0]}});
    return;
  }
  for (size_t i = 1; i + 1 < ring.size(); ++i) out.push_back({kind, {ring[0], ring[i], ring[i + 1]}});
}

// One lattice triangle, cut along the outlines that cross it.
void AddCutTriangle(std::vector<GroundTriangle>& out, const HoleLayout& layout,
                    const std::array<GroundPoint, 3>& t, const std::array<SurfaceKind, 3>& kinds) {
  if (kinds[0] == kinds[1] && kinds[1] == kinds[2]) {
    out.push_back({kinds[0], t});
    return;
  }
  std::array<GroundPoint, 3> cuts;  // cuts[i] on the edge from corner i to corner i + 1
  for (size_t i = 0; i < 3; ++i) {
    const size_t j = (i + 1) % 3;
    if (kinds[i] != kinds[j]) cuts[i] = CutPoint(layout, t[i], t[j]);
  }
  if (kinds[0] != kinds[1] && kinds[1] != kinds[2] && kinds[2] != kinds[0]) {
    // Three surfaces meet: each corner keeps the triangle cut off by its two cuts, and the
    // triangle between the three cuts takes the surface found at its middle.
    for (size_t i = 0; i < 3; ++i) out.push_back({kinds[i], {cuts[(i + 2) % 3], t[i], cuts[i]}});
    const GroundPoint middle{(cuts[0].x + cuts[1].x + cuts[2].x) / 3, (cuts[0].z + cuts[1].z + cuts[2].z) / 3};
    out.push_back({layout.SurfaceAt(middle.x, middle.z), {cuts[0], cuts[1], cuts[2]}});
    return;
  }
  // Two surfaces: the corner whose kind is alone and the two cuts on its edges.
  size_t lone = 0;
  while (kinds[lone] == kinds[(lone + 1) % 3] || kinds[lone] == kinds[(lone + 2) % 3]) ++lone;
  const size_t next = (lone + 1) % 3;
  const size_t last = (lone + 2) % 3;
  const GroundPoint& leaving = cuts[lone];   // on the edge lone -> next
  const GroundPoint& arriving = cuts[last];  // on the edge last -> lone
  // Walking the triangle's way round: lone, leaving, next, last, arriving.
  const std::vector<GroundPoint> lone_chain = {arriving, t[lone], leaving};
  const std::vector<GroundPoint> rest_chain = {leaving, t[next], t[last], arriving};
  const std::optional<GroundPoint> bend =
      BendPoint(layout, t, leaving, arriving, t[lone], kinds[lone], kinds[next]);
  if (bend) {
    AddFan(out, kinds[lone], *bend, lone_chain);
    AddFan(out, kinds[next], *bend, rest_chain);
  } else {
    AddPolygon(out, kinds[lone], lone_chain);
    AddPolygon(out, kinds[next], rest_chain);
  }
}

}  // namespace

GroundExtent GroundExtentOf(const HoleLayout& layout) {
  const int rows = static_cast<int>((layout.plan.length_yards + 135) / kGroundStepZ);
  return {-135, -54, -135 + 90 * kGroundStepX, -54 + rows * kGroundStepZ};
}

std::vector<GroundTriangle> BuildGroundTriangles(const HoleLayout& layout) {
  const GroundExtent e = GroundExtentOf(layout);
  const int columns = static_cast<int>(std::lround((e.x1 - e.x0) / kGroundStepX));
  const int rows = static_cast<int>(std::lround((e.z1 - e.z0) / kGroundStepZ));
  const auto point = [&](int i, int j) { return GroundPoint{e.x0 + i * kGroundStepX, e.z0 + j * kGroundStepZ}; };
  std::vector<SurfaceKind> kinds(static_cast<size_t>((columns + 1) * (rows + 1)));
  const auto kind = [&](int i, int j) -> SurfaceKind& {
    return kinds[static_cast<size_t>(j * (columns + 1) + i)];
  };
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      const GroundPoint p = point(i, j);
      kind(i, j) = layout.SurfaceAt(p.x, p.z);
    }
  }
  std::vector<GroundTriangle> out;
  out.reserve(static_cast<size_t>(columns * rows * 2));
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      // Two triangles per cell, clockwise seen from above.
      AddCutTriangle(out, layout, {point(i, j), point(i, j + 1), point(i + 1, j)},
                     {kind(i, j), kind(i, j + 1), kind(i + 1, j)});
      AddCutTriangle(out, layout, {point(i + 1, j), point(i, j + 1), point(i + 1, j + 1)},
                     {kind(i + 1, j), kind(i, j + 1), kind(i + 1, j + 1)});
    }
  }
  return out;
}

}  // namespace wz::tools
