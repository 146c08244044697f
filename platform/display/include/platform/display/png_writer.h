#pragma once

#include <filesystem>

#include "platform/display/surface.h"

namespace wz {

// Writes the surface as an 8-bit RGB PNG (depth formats as grey), through a temporary file and a
// rename. False when the surface is lost or empty or the file cannot be written.
bool WriteSurfacePng(const Surface& surface, const std::filesystem::path& path);

}  // namespace wz
