#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/model_vertex.h"

namespace wz {

// One course triangle listed in a cell: the model group and the position of the triangle's first
// index in that group's index list.
struct GridNode {
  uint16_t group = 0;
  uint16_t first_index = 0;

  friend bool operator==(const GridNode&, const GridNode&) = default;
};

// A uniform grid over the horizontal plane whose cells list the course triangles that overlap
// them, in insertion order (group by group, within a group in index order). It refers to the
// model's groups by number, so the model it was built from must stay loaded while it is used.
// Cell (column c, row r) is index r * columns + c and covers x0 + c*cell <= x < x0 + (c+1)*cell,
// likewise in z.
struct TerrainGrid {
  float x0 = 0.0f;
  float x1 = 0.0f;
  float z0 = 0.0f;
  float z1 = 0.0f;
  float cell = 0.0f;
  uint16_t columns = 0;
  uint16_t rows = 0;
  std::vector<std::vector<GridNode>> cells;
  // The largest vertex y of any triangle listed in the cell; 0 for an empty cell, and also for a
  // cell whose triangles all lie at or below y = 0.
  std::vector<float> max_heights;

  size_t CellIndex(uint16_t column, uint16_t row) const {
    return size_t{row} * columns + column;
  }
};

// The most cells a grid may have: the course grid has 3200; this keeps a wrong size from turning
// into a huge allocation.
inline constexpr uint32_t kMaxGridCells = uint32_t{1} << 20;

// A new empty grid in `holder`: columns and rows are the truncated (x1 - x0) / cell and
// (z1 - z0) / cell. False (holder empty) for bounds that give no cell, more than 65535 columns or
// rows, or more than kMaxGridCells cells, and when memory cannot be had.
bool CreateTriangleGrid(std::unique_ptr<TerrainGrid>& holder, float x0, float x1, float z0,
                        float z1, float cell);

// Lists each triangle of a model group in every cell it overlaps and raises those cells' maximum
// heights. Triangles with two equal corners, with a corner that is not finite, or naming vertices
// past the array are left out, and so are indices past the 65535th.
// False when memory ran out (the grid then holds part of the group).
bool AddMeshToGrid(TerrainGrid& grid, uint16_t group, std::span<const ModelVertex> vertices,
                   std::span<const uint16_t> indices);

void DestroyTriangleGrid(std::unique_ptr<TerrainGrid>& holder);

}  // namespace wz
