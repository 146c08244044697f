#include "engine/geometry/terrain_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace wz {
namespace {

std::unique_ptr<TerrainGrid> CourseGrid() {
  std::unique_ptr<TerrainGrid> grid;
  EXPECT_TRUE(CreateTriangleGrid(grid, -200.0f, 200.0f, -100.0f, 700.0f, 10.0f));
  return grid;
}

ModelVertex At(float x, float y, float z) { return {{x, y, z}, {0.0f, 1.0f, 0.0f}, 0.0f, 0.0f}; }

// The cells (column, row) that list a node, in cell order.
std::vector<std::pair<int, int>> ListedCells(const TerrainGrid& grid) {
  std::vector<std::pair<int, int>> out;
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      if (!grid.cells[grid.CellIndex(c, r)].empty()) out.emplace_back(c, r);
    }
  }
  return out;
}

using Cells = std::vector<std::pair<int, int>>;

void AddTriangle(TerrainGrid& grid, uint16_t group, ModelVertex a, ModelVertex b, ModelVertex c) {
  const std::vector<ModelVertex> v = {a, b, c};
  const std::vector<uint16_t> i = {0, 1, 2};
  ASSERT_TRUE(AddMeshToGrid(grid, group, v, i));
}

TEST(TerrainGridTest, CourseGridHas40By80Cells) {
  auto grid = CourseGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->columns, 40);
  EXPECT_EQ(grid->rows, 80);
  EXPECT_EQ(grid->cells.size(), 3200u);
  EXPECT_EQ(grid->max_heights.size(), 3200u);
  DestroyTriangleGrid(grid);
  EXPECT_EQ(grid, nullptr);
}

TEST(TerrainGridTest, UnusableBoundsMakeNoGrid) {
  std::unique_ptr<TerrainGrid> grid;
  EXPECT_FALSE(CreateTriangleGrid(grid, 0.0f, 5.0f, 0.0f, 10.0f, 10.0f));  // no column
  EXPECT_FALSE(CreateTriangleGrid(grid, 0.0f, 10.0f, 0.0f, 10.0f, 0.0f));
  EXPECT_FALSE(CreateTriangleGrid(grid, -1e30f, 1e30f, 0.0f, 10.0f, 1.0f));  // columns past u16
  EXPECT_FALSE(CreateTriangleGrid(grid, 0.0f, 4000.0f, 0.0f, 4000.0f, 1.0f));  // too many cells
  EXPECT_EQ(grid, nullptr);
}

TEST(TerrainGridTest, TriangleFromBorderToBorderIsTestedAgainstOneColumn) {
  auto grid = CourseGrid();
  AddTriangle(*grid, 0, At(0, 1, 0), At(10, 1, 0), At(0, 1, 5));
  EXPECT_EQ(ListedCells(*grid), (Cells{{20, 10}}));
}

TEST(TerrainGridTest, WiderTrianglesReachTwoOrThreeColumns) {
  auto grid = CourseGrid();
  AddTriangle(*grid, 0, At(0, 1, 1), At(10.5f, 1, 1), At(0, 1, 5));
  EXPECT_EQ(ListedCells(*grid), (Cells{{20, 10}, {21, 10}}));
  grid = CourseGrid();
  AddTriangle(*grid, 0, At(9.75f, 1, 1), At(20.25f, 1, 1), At(9.75f, 1, 5));
  EXPECT_EQ(ListedCells(*grid), (Cells{{20, 10}, {21, 10}, {22, 10}}));
}

TEST(TerrainGridTest, TrianglesOutsideAreCutToTheGrid) {
  auto grid = CourseGrid();
  AddTriangle(*grid, 0, At(195, 1, 1), At(215, 1, 1), At(195, 1, 5));
  AddTriangle(*grid, 0, At(-210, 1, -110), At(-185, 1, -110), At(-210, 1, -85));
  EXPECT_EQ(ListedCells(*grid), (Cells{{0, 0}, {39, 10}}));
  grid = CourseGrid();
  AddTriangle(*grid, 0, At(250, 1, 1), At(260, 1, 1), At(250, 1, 5));
  AddTriangle(*grid, 0, At(0, 1, 701), At(5, 1, 701), At(0, 1, 705));
  EXPECT_TRUE(ListedCells(*grid).empty());
}

TEST(TerrainGridTest, MaximumHeights) {
  auto grid = CourseGrid();
  AddTriangle(*grid, 0, At(1, -3, 1), At(5, -3, 1), At(1, -3, 5));
  AddTriangle(*grid, 0, At(11, 2, 1), At(15, 7.5f, 1), At(11, -1, 5));
  EXPECT_EQ(grid->max_heights[grid->CellIndex(20, 10)], 0.0f);
  EXPECT_EQ(grid->cells[grid->CellIndex(20, 10)].size(), 1u);
  EXPECT_EQ(grid->max_heights[grid->CellIndex(21, 10)], 7.5f);
}

TEST(TerrainGridTest, DegenerateAndBrokenTrianglesAreLeftOut) {
  auto grid = CourseGrid();
  const std::vector<ModelVertex> v = {At(1, 1, 1), At(1, 1, 1), At(5, 1, 5), At(2, 1, 8)};
  const std::vector<uint16_t> i = {0, 1, 2, 0, 2, 9, 0, 2, 3, 1};
  ASSERT_TRUE(AddMeshToGrid(*grid, 4, v, i));
  EXPECT_EQ(grid->cells[grid->CellIndex(20, 10)], (std::vector<GridNode>{{4, 6}}));
}

TEST(TerrainGridTest, CellsListTrianglesInInsertionOrder) {
  auto grid = CourseGrid();
  AddTriangle(*grid, 3, At(1, 1, 1), At(5, 1, 1), At(1, 1, 5));
  AddTriangle(*grid, 1, At(2, 1, 2), At(6, 1, 2), At(2, 1, 6));
  EXPECT_EQ(grid->cells[grid->CellIndex(20, 10)], (std::vector<GridNode>{{3, 0}, {1, 0}}));
}

}  // namespace
}  // namespace wz
