#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/files/mesh_model.h"
#include "engine/files/model_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  wz::MeshModel model;
  if (wz::ParseModelFile(std::span<const uint8_t>(data, size), model) != wz::ModelFileError::kNone) {
    if (!(model == wz::MeshModel{})) __builtin_trap();
    return 0;
  }
  for (const wz::ModelGroup& group : model.groups) {
    if (group.indices.size() % 3 != 0) __builtin_trap();
    for (uint16_t index : group.indices) {
      if (index >= group.vertices.size()) __builtin_trap();
    }
    if (group.material >= model.materials.size() && group.material != wz::kNoMaterial) {
      __builtin_trap();
    }
  }
  // A model that was read is written back and reads again as the same bytes.
  const std::optional<std::vector<uint8_t>> bytes = wz::SerializeModelFile(model);
  if (!bytes) __builtin_trap();
  wz::MeshModel again;
  if (wz::ParseModelFile(*bytes, again) != wz::ModelFileError::kNone) __builtin_trap();
  // Compared as bytes: a material or light may hold a NaN, which never equals itself.
  if (wz::SerializeModelFile(again) != bytes) __builtin_trap();
  return 0;
}
