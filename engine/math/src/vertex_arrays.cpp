#include <algorithm>

#include "engine/math/matrix4.h"
#include "engine/math/model_vertex.h"

namespace wz {

void CopyVerticesOffset(std::span<const ModelVertex> src, std::span<ModelVertex> dst, float dx,
                        float dy, float dz) {
  const Vector3 offset(dx, dy, dz);
  const size_t n = std::min(src.size(), dst.size());
  for (size_t i = 0; i < n; ++i) {
    dst[i] = src[i];
    dst[i].position = src[i].position + offset;
  }
}

void OffsetVertices(std::span<ModelVertex> vertices, float dx, float dy, float dz) {
  const Vector3 offset(dx, dy, dz);
  for (ModelVertex& v : vertices) v.position += offset;
}

void RotateVerticesY(std::span<ModelVertex> vertices, float angle) {
  RotateVerticesYCopy(vertices, vertices, angle);
}

void RotateVerticesYCopy(std::span<const ModelVertex> src, std::span<ModelVertex> dst, float angle) {
  const size_t n = std::min(src.size(), dst.size());
  for (size_t i = 0; i < n; ++i) {
    const ModelVertex v = src[i];
    dst[i] = v;
    dst[i].position = RotateVector(v.position, 0.0f, angle, 0.0f);
    dst[i].normal = RotateVector(v.normal, 0.0f, angle, 0.0f);
  }
}

}  // namespace wz
