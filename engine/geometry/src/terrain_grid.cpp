#include "engine/geometry/terrain_grid.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/geometry/collision.h"
#include "engine/math/arithmetic.h"

namespace wz {

namespace {

// A triangle bound snapped to the grid lines: down (floor) or up (ceil), as a float coordinate.
float SnapDown(float v, float origin, float cell) {
  return RoundToFloat(std::floor((double{v} - origin) / cell) * cell + origin);
}
float SnapUp(float v, float origin, float cell) {
  return RoundToFloat(std::ceil((double{v} - origin) / cell) * cell + origin);
}

// The cell number of a cell's lower corner coordinate, when it lies in 0..count-1.
bool CellNumber(float corner, float origin, float cell, uint16_t count, uint16_t& number) {
  const double n = std::trunc((double{corner} - origin) / cell);
  if (!(n >= 0.0 && n < count)) return false;
  number = static_cast<uint16_t>(n);
  return true;
}

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool CreateTriangleGrid(std::unique_ptr<TerrainGrid>& holder, float x0, float x1, float z0,
                        float z1, float cell) {
  holder.reset();
  if (!(cell > 0.0f) || !std::isfinite(cell) || !std::isfinite(x0) || !std::isfinite(x1) ||
      !std::isfinite(z0) || !std::isfinite(z1)) {
    return false;
  }
  const double column_count = std::trunc((double{x1} - x0) / cell);
  const double row_count = std::trunc((double{z1} - z0) / cell);
  if (!(column_count >= 1.0 && column_count <= 65535.0 && row_count >= 1.0 &&
        row_count <= 65535.0 && column_count * row_count <= kMaxGridCells)) {
    return false;
  }
  const auto columns = static_cast<uint16_t>(column_count);
  const auto rows = static_cast<uint16_t>(row_count);
  try {
    auto grid = std::make_unique<TerrainGrid>();
    grid->x0 = x0;
    grid->x1 = x1;
    grid->z0 = z0;
    grid->z1 = z1;
    grid->cell = cell;
    grid->columns = columns;
    grid->rows = rows;
    grid->cells.resize(size_t{columns} * rows);
    grid->max_heights.assign(size_t{columns} * rows, 0.0f);
    holder = std::move(grid);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool AddMeshToGrid(TerrainGrid& grid, uint16_t group, std::span<const ModelVertex> vertices,
                   std::span<const uint16_t> indices) {
  const float cell = grid.cell;
  // A node keeps the index position in 16 bits, as the model file's index counts are.
  indices = indices.first(std::min<size_t>(indices.size(), 0xFFFF));
  for (size_t p = 0; p + 2 < indices.size(); p += 3) {
    if (indices[p] >= vertices.size() || indices[p + 1] >= vertices.size() ||
        indices[p + 2] >= vertices.size()) {
      continue;
    }
    const Vector3& a = vertices[indices[p]].position;
    const Vector3& b = vertices[indices[p + 1]].position;
    const Vector3& c = vertices[indices[p + 2]].position;
    if (a == b || b == c || a == c) continue;
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c)) continue;

    float low_x = SnapDown(std::min({a.x, b.x, c.x}), grid.x0, cell);
    float low_z = SnapDown(std::min({a.z, b.z, c.z}), grid.z0, cell);
    float high_x = SnapUp(std::max({a.x, b.x, c.x}), grid.x0, cell);
    float high_z = SnapUp(std::max({a.z, b.z, c.z}), grid.z0, cell);
    if (low_x < grid.x0) low_x = grid.x0;
    if (low_z < grid.z0) low_z = grid.z0;
    if (high_x > grid.x1) high_x = grid.x1;
    if (high_z > grid.z1) high_z = grid.z1;

    for (float zc = low_z; zc < high_z;) {
      const float zn = RoundToFloat(double{zc} + cell);
      for (float xc = low_x; xc < high_x;) {
        const float xn = RoundToFloat(double{xc} + cell);
        uint16_t column = 0;
        uint16_t row = 0;
        if (TriangleOverlapsRect(Vector3(xc, 0.0f, zc), Vector3(xn, 0.0f, zn), a, b, c) &&
            CellNumber(xc, grid.x0, cell, grid.columns, column) &&
            CellNumber(zc, grid.z0, cell, grid.rows, row)) {
          const size_t index = grid.CellIndex(column, row);
          try {
            grid.cells[index].push_back(GridNode{group, static_cast<uint16_t>(p)});
          } catch (const std::bad_alloc&) {
            return false;
          }
          grid.max_heights[index] = std::max({grid.max_heights[index], a.y, b.y, c.y});
        }
        if (!(xn > xc)) break;  // a step lost to rounding would never end
        xc = xn;
      }
      if (!(zn > zc)) break;
      zc = zn;
    }
  }
  return true;
}

void DestroyTriangleGrid(std::unique_ptr<TerrainGrid>& holder) { holder.reset(); }

}  // namespace wz
