#include <gtest/gtest.h>

#include <vector>

#include "engine/math/matrix4.h"
#include "engine/math/model_vertex.h"

namespace wz {
namespace {

std::vector<ModelVertex> Sample() {
  return {{{1.0f, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f}, 0.25f, 0.75f},
          {{-4.0f, 0.5f, 9.0f}, {0.0f, 0.0f, 1.0f}, 1.0f, 0.0f}};
}

TEST(VertexArraysTest, OffsetMovesPositionsOnly) {
  auto v = Sample();
  OffsetVertices(v, 1.0f, -2.0f, 0.5f);
  EXPECT_EQ(v[0].position, Vector3(2.0f, 0.0f, 3.5f));
  EXPECT_EQ(v[1].position, Vector3(-3.0f, -1.5f, 9.5f));
  EXPECT_EQ(v[0].normal, Sample()[0].normal);
  EXPECT_EQ(v[1].tu, 1.0f);

  std::vector<ModelVertex> copy(2);
  CopyVerticesOffset(Sample(), copy, 1.0f, -2.0f, 0.5f);
  EXPECT_EQ(copy, v);
}

TEST(VertexArraysTest, RotationTurnsPositionAndNormal) {
  auto v = Sample();
  std::vector<ModelVertex> copy(2);
  RotateVerticesYCopy(v, copy, 0.8f);
  RotateVerticesY(v, 0.8f);
  EXPECT_EQ(copy, v);
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].position, RotateVector(Sample()[i].position, 0.0f, 0.8f, 0.0f));
    EXPECT_EQ(v[i].normal, RotateVector(Sample()[i].normal, 0.0f, 0.8f, 0.0f));
    EXPECT_EQ(v[i].tu, Sample()[i].tu);
    EXPECT_EQ(v[i].tv, Sample()[i].tv);
  }
}

}  // namespace
}  // namespace wz
