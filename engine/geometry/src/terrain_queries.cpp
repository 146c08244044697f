#include "engine/geometry/terrain_queries.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/collision.h"
#include "engine/geometry/surface_kind.h"
#include "engine/math/arithmetic.h"

namespace wz {

namespace {

// The longest walk TraceTerrain makes: a million yards, far past any shot. Only a segment far
// outside every course gets near it; without it such a segment could walk without end.
constexpr int kMaxTraceSteps = 100000;
// Steps after which TraceTerrain looks whether anything lies ahead at all: more than a walk
// across the whole course grid takes.
constexpr int kLongWalkSteps = 128;

struct TriangleCorners {
  const ModelVertex* a = nullptr;
  const ModelVertex* b = nullptr;
  const ModelVertex* c = nullptr;
};

// The corners of a listed triangle; false when the node does not name one of the model's
// triangles (a grid kept past its model).
bool CornersOf(const MeshModel& course, const GridNode& node, TriangleCorners& out) {
  if (node.group >= course.groups.size()) return false;
  const ModelGroup& g = course.groups[node.group];
  const size_t p = node.first_index;
  if (p + 2 >= g.indices.size()) return false;
  const uint16_t i0 = g.indices[p];
  const uint16_t i1 = g.indices[p + 1];
  const uint16_t i2 = g.indices[p + 2];
  if (i0 >= g.vertices.size() || i1 >= g.vertices.size() || i2 >= g.vertices.size()) return false;
  out = {&g.vertices[i0], &g.vertices[i1], &g.vertices[i2]};
  return true;
}

// The lower corner of the cell holding v: floor((v - origin) / cell) * cell + origin.
float CellCorner(float v, float origin, float cell) {
  return RoundToFloat(std::floor((double{v} - origin) / cell) * cell + origin);
}

// The cell number of a corner, possibly outside the grid or not a number.
double CellNumberOf(float corner, float origin, float cell) {
  return std::trunc((double{corner} - origin) / cell);
}

// The cell numbers from a to b (either order) that lie in 0..count-1; false when none do.
bool CellSpan(double a, double b, uint16_t count, int& first, int& last) {
  if (std::isnan(a) || std::isnan(b)) return false;
  const double low = std::max(std::min(a, b), 0.0);
  const double high = std::min(std::max(a, b), static_cast<double>(count) - 1.0);
  if (!(low <= high)) return false;
  first = static_cast<int>(low);
  last = static_cast<int>(high);
  return true;
}

// Whether no later step of a walk at `cur` heading along `dir` to `to` can meet a cell: every
// later point lies at or past `cur` in each way it is leaving by (the rounding of a step never
// turns it back), so a walk above the highest cell and rising, or past an edge of the grid and
// moving away from it, lists no cell or passes above each one, as the walk itself would find.
bool NothingAhead(const TerrainGrid& grid, float grid_top, const Vector3& cur, const Vector3& to,
                  const Vector3& dir) {
  if (cur.y > grid_top && dir.y >= 0.0f && to.y >= cur.y) return true;
  const auto leaving = [](double cell_number, uint16_t count, float at, float end, float way) {
    return (cell_number > count - 1.0 && way >= 0.0f && end >= at) ||
           (cell_number < 0.0 && way <= 0.0f && end <= at);
  };
  return leaving(CellNumberOf(CellCorner(cur.x, grid.x0, grid.cell), grid.x0, grid.cell),
                 grid.columns, cur.x, to.x, dir.x) ||
         leaving(CellNumberOf(CellCorner(cur.z, grid.z0, grid.cell), grid.z0, grid.cell),
                 grid.rows, cur.z, to.z, dir.z);
}

bool InsideGrid(const TerrainGrid& grid, const Vector3& p) {
  return p.x >= grid.x0 && p.x < grid.x1 && p.z >= grid.z0 && p.z < grid.z1;
}

}  // namespace

bool BuildTerrainGrid(CourseCollision& collision, const MeshModel& course) {
  if (!CreateTriangleGrid(collision.grid, kCourseGridX0, kCourseGridX1, kCourseGridZ0,
                          kCourseGridZ1, kCourseGridCell)) {
    return false;
  }
  const size_t group_count = std::min<size_t>(course.groups.size(), 0x10000);
  for (size_t g = 0; g < group_count; ++g) {
    const ModelGroup& group = course.groups[g];
    if (!IsGroundGroup(NameOf(group.name))) continue;
    if (!AddMeshToGrid(*collision.grid, static_cast<uint16_t>(g), group.vertices,
                       group.indices)) {
      DestroyTriangleGrid(collision.grid);
      return false;
    }
  }
  return true;
}

void FreeTerrainGrid(CourseCollision& collision) { DestroyTriangleGrid(collision.grid); }

bool IsOverTerrain(const CourseCollision& collision, const Vector3& p) {
  if (!collision.grid) return false;
  const TerrainGrid& grid = *collision.grid;
  if (!InsideGrid(grid, p)) return false;
  const double column = std::trunc((double{p.x} - grid.x0) / grid.cell);
  const double row = std::trunc((double{p.z} - grid.z0) / grid.cell);
  if (!(column >= 0.0 && column < grid.columns && row >= 0.0 && row < grid.rows)) return false;
  return grid.max_heights[grid.CellIndex(static_cast<uint16_t>(column),
                                         static_cast<uint16_t>(row))] != 0.0f;
}

bool QueryTerrain(const CourseCollision& collision, const MeshModel& course, Vector3& p,
                  Vector3& normal, uint16_t& group) {
  if (!collision.grid) return false;
  const TerrainGrid& grid = *collision.grid;
  if (!InsideGrid(grid, p)) return false;
  const double column = CellNumberOf(CellCorner(p.x, grid.x0, grid.cell), grid.x0, grid.cell);
  const double row = CellNumberOf(CellCorner(p.z, grid.z0, grid.cell), grid.z0, grid.cell);
  if (!(column >= 0.0 && column < grid.columns && row >= 0.0 && row < grid.rows)) return false;
  const std::vector<GridNode>& cell =
      grid.cells[grid.CellIndex(static_cast<uint16_t>(column), static_cast<uint16_t>(row))];

  const Vector3 top(p.x, 200.0f, p.z);
  const Vector3 bottom(p.x, 0.0f, p.z);
  for (const GridNode& node : cell) {
    TriangleCorners t;
    if (!CornersOf(course, node, t)) continue;
    Vector3 x;
    if (!SegmentTriangleHit(t.a->position, t.b->position, t.c->position, top, bottom, x)) {
      continue;
    }
    p = x;
    const ModelVertex* corners[3] = {t.a, t.b, t.c};
    normal = corners[FarthestCorner(t.a->position, t.b->position, t.c->position, x)]->normal;
    group = node.group;
    return true;
  }
  return false;
}

bool DropToTerrain(const CourseCollision& collision, const MeshModel& course, Vector3& p) {
  Vector3 normal;
  uint16_t group = 0;
  return QueryTerrain(collision, course, p, normal, group);
}

bool TraceTerrain(const CourseCollision& collision, const MeshModel& course, const Vector3& from,
                  const Vector3& to, Vector3& hit, Vector3& normal, uint16_t& group) {
  if (!collision.grid) return false;
  const TerrainGrid& grid = *collision.grid;
  const float cell = grid.cell;
  Vector3 cur = from;
  const Vector3 dir = Normalize(to - from);
  const float total = Distance3D(from, to);
  float grid_top = 0.0f;
  for (int step = 0; step < kMaxTraceSteps; ++step) {
    if (cur == to) return false;
    // A walk this long is far past any shot (a peer's absurd shot, say): from here on it stops
    // as soon as nothing ahead can be struck, instead of walking its whole length.
    if (step == kLongWalkSteps) {
      grid_top = *std::max_element(grid.max_heights.begin(), grid.max_heights.end());
    }
    if (step >= kLongWalkSteps && NothingAhead(grid, grid_top, cur, to, dir)) return false;
    Vector3 next(RoundToFloat(double{dir.x} * cell + cur.x),
                 RoundToFloat(double{dir.y} * cell + cur.y),
                 RoundToFloat(double{dir.z} * cell + cur.z));
    if (!(Distance3D(from, next) < total)) next = to;

    int first_column = 0;
    int last_column = 0;
    int first_row = 0;
    int last_row = 0;
    const bool any_cell =
        CellSpan(CellNumberOf(CellCorner(cur.x, grid.x0, cell), grid.x0, cell),
                 CellNumberOf(CellCorner(next.x, grid.x0, cell), grid.x0, cell), grid.columns,
                 first_column, last_column) &&
        CellSpan(CellNumberOf(CellCorner(cur.z, grid.z0, cell), grid.z0, cell),
                 CellNumberOf(CellCorner(next.z, grid.z0, cell), grid.z0, cell), grid.rows,
                 first_row, last_row);
    for (int row = first_row; any_cell && row <= last_row; ++row) {
      for (int column = first_column; column <= last_column; ++column) {
        const size_t index =
            grid.CellIndex(static_cast<uint16_t>(column), static_cast<uint16_t>(row));
        const float top = grid.max_heights[index];
        if (top < next.y && top < cur.y) continue;  // the step passes above the cell
        for (const GridNode& node : grid.cells[index]) {
          TriangleCorners t;
          if (!CornersOf(course, node, t)) continue;
          const Vector3& a = t.a->position;
          const Vector3& b = t.b->position;
          const Vector3& c = t.c->position;
          Vector3 x;
          if (!SegmentTriangleHit(a, b, c, cur, next, x)) continue;
          hit = x;
          normal = Normalize(CrossProduct(b - a, c - a));
          group = node.group;
          return true;
        }
      }
    }
    cur = next;
    if (!(Distance3D(from, cur) < total)) return false;
  }
  return false;
}

bool IsPointVisible(DeviceViewState& device, const Vector3& camera_ball, const Vector3& p,
                    int32_t& screen_x, int32_t& screen_y, float& depth) {
  ScreenPoint point;
  float w = 0.0f;
  if (!WorldToScreen(device, p, point, w)) return false;
  screen_x = point.x;
  screen_y = point.y;
  depth = w;
  Vector3 found;
  if (!ScreenToWorld(device, point.x, point.y, found)) return true;
  return !(Distance3D(camera_ball, found) < Distance3D(camera_ball, p));
}

}  // namespace wz
