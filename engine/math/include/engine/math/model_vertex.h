#pragma once

#include <cstddef>
#include <span>

#include "engine/math/vector3.h"

namespace wz {

// The 32-byte vertex of the model files and of the 3D device's triangle lists.
struct ModelVertex {
  Vector3 position;
  Vector3 normal;
  float tu = 0.0f;
  float tv = 0.0f;

  friend bool operator==(const ModelVertex&, const ModelVertex&) = default;
};

static_assert(sizeof(ModelVertex) == 32);

// dst[i] = src[i] moved by (dx, dy, dz); normal and texture coordinates copied. dst must hold at
// least as many vertices as src.
void CopyVerticesOffset(std::span<const ModelVertex> src, std::span<ModelVertex> dst, float dx,
                        float dy, float dz);
void OffsetVertices(std::span<ModelVertex> vertices, float dx, float dy, float dz);
// Position and normal turned by RotateVector(.., 0, angle, 0).
void RotateVerticesY(std::span<ModelVertex> vertices, float angle);
void RotateVerticesYCopy(std::span<const ModelVertex> src, std::span<ModelVertex> dst, float angle);

}  // namespace wz
