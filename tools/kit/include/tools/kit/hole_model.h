#pragma once

#include <string>

#include "engine/files/mesh_model.h"
#include "tools/kit/ground_mesh.h"
#include "tools/kit/hole_layout.h"

namespace wz::tools {

// The name of the hole's own background picture ("B..." names are read from the hole's folder).
inline constexpr std::string_view kHoleBackdropTexture = "BHills.bmp";

// The course model of a hole: the ground as one group per surface kind (split where a group
// would outgrow the file's vertex count), the background ring, the trees, their materials and the
// sun with a soft fill light.
MeshModel BuildHoleModel(const HoleLayout& layout);

}  // namespace wz::tools
