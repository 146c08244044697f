#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/files/mesh_model.h"

namespace wz {

// The bytes of a model file for the model. Nothing when a count does not fit the file's u16
// fields (more than 65535 materials, groups, lights, or vertices or indices in one group).
std::optional<std::vector<uint8_t>> SerializeModelFile(const MeshModel& model);

bool WriteModelFile(const std::filesystem::path& path, const MeshModel& model);

}  // namespace wz
