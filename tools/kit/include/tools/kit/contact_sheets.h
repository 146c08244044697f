#pragma once

#include <filesystem>
#include <string>

namespace wz {

// Writes PNG sheets of a written kit so its art can be looked at: every HUD picture, the gauge
// frames, the textures and skies, a top view of every hole with its surfaces coloured, and the
// golfers' swing strips. The pictures are read back from the kit with the game's readers. Returns
// an empty text, or what went wrong.
std::string WriteContactSheets(const std::filesystem::path& kit, const std::filesystem::path& sheets);

}  // namespace wz
