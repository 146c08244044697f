#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace wz {

// The game's data folders inside the install folder. Names use '\' as the data files do; the
// install-folder resolver maps them.
enum class AssetFolder : size_t {
  kGolfer = 0,
  kImage = 1,
  kInfo = 2,
  kMap = 3,
  kNature = 4,
  kSky = 5,
  kSound = 6,
  kTexture = 7,
};

inline constexpr std::array<std::string_view, 8> kAssetFolders = {
    "Golfer\\", "Image\\", "Info\\", "Map\\", "Nature\\", "Sky\\", "Sound\\", "Texture\\"};
static_assert(kAssetFolders.size() == static_cast<size_t>(AssetFolder::kTexture) + 1);

// Paths are cut to this many bytes, the longest path the data files' consumers accept.
inline constexpr size_t kMaxPathBytes = 259;

// Folder prefix followed by the file name, e.g. "Image\" + "Ball.qlx".
std::string MakeAssetPath(AssetFolder folder, std::string_view file_name);

// "Map\Club_03\Hole_07\HoleData.qlx" for course 3, hole 7; numbers of three digits stay whole.
std::string MakeHolePath(int course, int hole, std::string_view file_name);

// As MakeHolePath, with the texture name's last four characters (its extension) replaced by ".qli".
std::string MakeHoleTexturePath(int course, int hole, std::string_view texture_name);

// "Texture\" + the texture name with its extension replaced by ".qli".
std::string MakeTexturePath(std::string_view texture_name);

// "Nature\T012.qli" for texture number 12.
std::string MakeNatureTexturePath(int texture_number);

// folder + "\" + language + "\" + file name, e.g. "Info\KOR\Start.ini".
std::string MakeLanguagePath(std::string_view folder, std::string_view file_name,
                             std::string_view language);

}  // namespace wz
