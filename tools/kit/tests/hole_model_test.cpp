// The course model of a hole as the game draws it: ground that follows the surfaces' outlines
// without cracks, hills that hide the sky below the course's edge, trees the sun reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "engine/geometry/surface_kind.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/ground_mesh.h"
#include "tools/kit/hole_model.h"

namespace wz::tools {
namespace {

// The ground's triangles may not outgrow what the software renderer draws per hole today.
constexpr size_t kGroundTriangleBudget = 41400;

struct Sample {
  const char* what;
  int32_t club;
  int32_t hole;
};

// A par 3 over water, a par 5 with a fairway bunker, a dog-leg and the longest hole, on links
// with pot bunkers.
constexpr Sample kSamples[] = {
    {"par 3 over water", 0, 2}, {"par 5", 0, 1}, {"dog-leg", 0, 3}, {"longest, links", 1, 6}};

HoleLayout Layout(int32_t club, int32_t hole) {
  const ClubPlan& plan = KitClubs()[size_t(club)];
  return PlanHole(plan.holes[size_t(hole)], plan.links, KitRandom(7).Fork(uint64_t(club * 100 + hole)));
}

using Edge = std::pair<GroundPoint, GroundPoint>;

Edge MakeEdge(GroundPoint a, GroundPoint b) { return a < b ? Edge{a, b} : Edge{b, a}; }

double SignedArea(const GroundTriangle& t) {
  const auto& [a, b, c] = t.corners;
  return ((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x)) / 2;
}

bool OnBorder(const GroundExtent& e, const GroundPoint& p) {
  return p.x == e.x0 || p.x == e.x1 || p.z == e.z0 || p.z == e.z1;
}

// Every edge inside the ground is shared by exactly two triangles that turn the same way, and
// the triangles cover the ground's rectangle once: no cracks, no overlaps, no slivers.
void ExpectCoveredOnceWithoutCracks(const HoleLayout& layout) {
  const GroundExtent extent = GroundExtentOf(layout);
  std::vector<Edge> edges;
  double area = 0;
  double thinnest = 1e9;
  for (const GroundTriangle& t : BuildGroundTriangles(layout)) {
    ASSERT_LT(SignedArea(t), 0.0);  // clockwise seen from above (z away from the viewer)
    area += -SignedArea(t);
    for (size_t i = 0; i < 3; ++i) {
      const GroundPoint& a = t.corners[i];
      const GroundPoint& b = t.corners[(i + 1) % 3];
      thinnest = std::min(thinnest, -2 * SignedArea(t) / std::hypot(b.x - a.x, b.z - a.z));
      edges.push_back(MakeEdge(a, b));
    }
  }
  std::sort(edges.begin(), edges.end());
  EXPECT_NEAR(area, (extent.x1 - extent.x0) * (extent.z1 - extent.z0), 0.01);
  // No sliver too thin for the game's terrain test, which works in single precision.
  EXPECT_GT(thinnest, 0.005);
  for (auto run = edges.begin(); run != edges.end();) {
    const auto end = std::find_if(run, edges.end(), [&](const Edge& e) { return e != *run; });
    const Edge& edge = *run;
    const bool border = OnBorder(extent, edge.first) && OnBorder(extent, edge.second) &&
                        (edge.first.x == edge.second.x || edge.first.z == edge.second.z);
    ASSERT_EQ(end - run, border ? 1 : 2) << edge.first.x << "," << edge.first.z << " - "
                                         << edge.second.x << "," << edge.second.z;
    run = end;
  }
}

// Every hole of the catalogue: the rare corners of the cutting (three surfaces in one triangle,
// a cut next to a lattice corner) show only on some.
TEST(GroundMesh, CoversTheGroundOnceWithoutCracks) {
  for (int32_t club = 0; club < kKitClubCount; ++club) {
    const ClubPlan& plan = KitClubs()[size_t(club)];
    for (const HolePlan& hole : plan.holes) {
      SCOPED_TRACE(hole.name);
      ExpectCoveredOnceWithoutCracks(PlanHole(hole, plan.links, KitRandom(2)));
    }
  }
}

// Where two surfaces meet, the corners of their triangles lie on the outline itself, and the
// outline is followed in short steps: so tee, fairway, green, bunker and water edges are curves,
// not the stair-steps of a lattice.
TEST(GroundMesh, SurfaceEdgesLieOnTheOutlines) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.what);
    const HoleLayout layout = Layout(s.club, s.hole);
    const std::vector<GroundTriangle> triangles = BuildGroundTriangles(layout);
    std::map<Edge, std::vector<SurfaceKind>> sides;
    for (const GroundTriangle& t : triangles) {
      for (size_t i = 0; i < 3; ++i) sides[MakeEdge(t.corners[i], t.corners[(i + 1) % 3])].push_back(t.kind);
    }
    size_t outline_edges = 0;
    size_t off_outline = 0;  // corners where three surfaces meet inside one lattice triangle
    for (const auto& [edge, kinds] : sides) {
      if (kinds.size() != 2 || kinds[0] == kinds[1]) continue;
      ++outline_edges;
      for (const GroundPoint& p : {edge.first, edge.second}) {
        // Within a fifth of a yard both surfaces are found (a cut very near a lattice corner
        // moves onto it).
        bool first = false, second = false;
        for (int k = 0; k < 16; ++k) {
          const double a = 2 * std::numbers::pi * k / 16;
          const SurfaceKind there = layout.SurfaceAt(p.x + 0.2 * std::cos(a), p.z + 0.2 * std::sin(a));
          first = first || there == kinds[0];
          second = second || there == kinds[1];
        }
        if (!first || !second) ++off_outline;
      }
      EXPECT_LT(std::hypot(edge.first.x - edge.second.x, edge.first.z - edge.second.z), 4.6);
    }
    EXPECT_LT(off_outline * 100, outline_edges * 3) << off_outline << " of " << outline_edges;
    EXPECT_GT(outline_edges, 200u);
  }
}

TEST(GroundMesh, EveryHoleStaysWithinTheRenderersBudget) {
  for (int32_t club = 0; club < kKitClubCount; ++club) {
    const auto& holes = KitClubs()[size_t(club)].holes;
    const auto longest = std::max_element(holes.begin(), holes.end(), [](const HolePlan& a, const HolePlan& b) {
      return a.length_yards < b.length_yards;
    });
    SCOPED_TRACE(longest->name);
    EXPECT_LE(BuildGroundTriangles(Layout(club, int32_t(longest - holes.begin()))).size(),
              kGroundTriangleBudget);
  }
}

// The foot line of the hills, segment by segment, and the bottom of their skirt.
struct Backdrop {
  std::vector<std::pair<GroundPoint, GroundPoint>> foot;
  double bottom = 1e9;
};

Backdrop BackdropOf(const MeshModel& model) {
  Backdrop b;
  for (const ModelGroup& g : model.groups) {
    if (!IsBackgroundGroup(NameOf(g.name))) continue;
    for (size_t q = 0; q + 3 < g.vertices.size(); q += 4) {  // quads: top-left, top-right, ...
      const Vector3& l = g.vertices[q].position;
      const Vector3& r = g.vertices[q + 1].position;
      b.foot.push_back({{l.x, l.z}, {r.x, r.z}});
    }
    for (const ModelVertex& v : g.vertices) b.bottom = std::min(b.bottom, double{v.position.y});
  }
  return b;
}

// Distance from (x, z) along a unit direction to the nearest hill, or infinity.
double ToHills(double x, double z, double dx, double dz, const Backdrop& b) {
  double nearest = std::numeric_limits<double>::infinity();
  for (const auto& [p, q] : b.foot) {
    const double ex = q.x - p.x, ez = q.z - p.z;
    const double denominator = dx * ez - dz * ex;
    if (std::abs(denominator) < 1e-12) continue;
    const double t = ((p.x - x) * ez - (p.z - z) * ex) / denominator;
    const double u = ((p.x - x) * dz - (p.z - z) * dx) / denominator;
    if (t > 0 && u >= 0 && u <= 1) nearest = std::min(nearest, t);
  }
  return nearest;
}

// Distance along the direction to where it leaves the ground's rectangle.
double ToEdge(double x, double z, double dx, double dz, const GroundExtent& e) {
  double t = 1e9;
  if (dx > 1e-9) t = std::min(t, (e.x1 - x) / dx);
  if (dx < -1e-9) t = std::min(t, (e.x0 - x) / dx);
  if (dz > 1e-9) t = std::min(t, (e.z1 - z) / dz);
  if (dz < -1e-9) t = std::min(t, (e.z0 - z) / dz);
  return t;
}

// From every camera the game uses (behind the ball on the tee, the fairway and the green, and
// the ball camera high over the hole), looking any way, a line of sight that passes just over the
// course's edge meets the hills' skirt, inside the views' 800-yard depth, before any sky.
TEST(HoleModel, TheBackdropReachesBelowTheCoursesEdgeFromEveryCamera) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.what);
    const HoleLayout layout = Layout(s.club, s.hole);
    const MeshModel model = BuildHoleModel(layout);
    const GroundExtent extent = GroundExtentOf(layout);
    const Backdrop backdrop = BackdropOf(model);
    struct Camera {
      double x, z, above;
    };
    const std::vector<Camera> cameras = {
        {0, -8, 2.56},                                              // on the tee
        {layout.aim_x, layout.aim_z - 8, 2.56},                     // on the fairway
        {layout.green_x, layout.green_z + layout.green.rz, 2.56},   // at the back of the green
        {layout.green_x / 2, layout.green_z / 2, 45},               // the ball camera in flight
        {layout.green_x, layout.green_z + 60, 10},                  // over the ground beyond the green
    };
    for (const Camera& c : cameras) {
      const double eye = layout.HeightAt(c.x, c.z) + c.above;
      for (int k = 0; k < 180; ++k) {
        const double a = 2 * std::numbers::pi * k / 180;
        const double dx = std::sin(a), dz = std::cos(a);
        const double edge = ToEdge(c.x, c.z, dx, dz, extent);
        const double hills = ToHills(c.x, c.z, dx, dz, backdrop);
        ASSERT_GT(hills, edge + 10) << "the hills stand inside the course at " << k * 2 << " degrees";
        ASSERT_LT(hills, 790.0) << "the hills lie beyond the far plane at " << k * 2 << " degrees";
        const double edge_height = layout.HeightAt(c.x + dx * edge, c.z + dz * edge);
        const double over_edge = eye + (edge_height - eye) * hills / edge;
        EXPECT_GT(over_edge, backdrop.bottom + 5) << "sky below the hills at " << k * 2 << " degrees";
      }
    }
  }
}

// The game turns billboards toward the camera about the vertical, normals with them; whichever
// way they are turned, and whichever side of a standing tree is seen, the sun lights it.
TEST(HoleModel, TreesFaceTheSunFromEveryHeading) {
  const HoleLayout layout = Layout(0, 0);
  const MeshModel model = BuildHoleModel(layout);
  ASSERT_FALSE(model.lights.empty());
  const Vector3 d = model.lights[0].direction;
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const double sun[3] = {-d.x / length, -d.y / length, -d.z / length};
  size_t trees = 0;
  for (const ModelGroup& g : model.groups) {
    if (!IsTreeGroup(NameOf(g.name))) continue;
    ++trees;
    for (const ModelVertex& v : g.vertices) {
      for (int k = 0; k < 24; ++k) {
        const double h = 2 * std::numbers::pi * k / 24;
        const double nx = v.normal.x * std::cos(h) + v.normal.z * std::sin(h);
        const double nz = -v.normal.x * std::sin(h) + v.normal.z * std::cos(h);
        ASSERT_GT(nx * sun[0] + v.normal.y * sun[1] + nz * sun[2], 0.45) << NameOf(g.name);
      }
    }
  }
  EXPECT_GT(trees, 10u);
}

}  // namespace
}  // namespace wz::tools
