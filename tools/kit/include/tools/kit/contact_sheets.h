#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/text/text_renderer.h"
#include "tools/kit/canvas.h"

namespace wz::tools {

// A picture on a contact sheet with its label.
struct SheetTile {
  std::string label;
  Canvas picture;
};

// The tiles packed row by row on a sheet `width` pixels wide, each with its label under it and a
// checkered ground behind it that shows which pixels are transparent.
Canvas PackSheet(const std::vector<SheetTile>& tiles, TextRenderer& renderer, int32_t width = 1600);
// False when the file cannot be written.
bool WriteCanvasPng(const Canvas& canvas, const std::filesystem::path& path);

// Writes PNG sheets of a written kit so its art can be looked at: every HUD picture, the gauge
// frames, the textures and skies, a top view of every hole with its surfaces coloured, the
// golfers' swing strips and the lobby client's pictures of each folder. The pictures are read back
// from the kit with the game's readers.
Status WriteContactSheets(const std::filesystem::path& kit, const std::filesystem::path& sheets);

}  // namespace wz::tools
