#include "engine/assets/asset_paths.h"

#include "engine/assets/text_utils.h"

namespace wz {

namespace {

// Model texture names carry a four-character extension; the stem keeps at most 59 bytes.
constexpr size_t kTextureStemBytes = 59;

std::string TextureFileName(std::string_view texture_name) {
  std::string_view stem = texture_name;
  if (stem.size() >= 4) stem.remove_suffix(4);
  std::string name(CutToBytes(CodePage::kCp949, stem, kTextureStemBytes));
  name += ".qli";
  return name;
}

std::string BoundedPath(std::string path) {
  return std::string(CutToBytes(CodePage::kCp949, path, kMaxPathBytes));
}

}  // namespace

std::string MakeAssetPath(AssetFolder folder, std::string_view file_name) {
  std::string path(kAssetFolders[static_cast<size_t>(folder)]);
  path += file_name;
  return BoundedPath(std::move(path));
}

std::string MakeHolePath(int course, int hole, std::string_view file_name) {
  return BoundedPath(FormatText("%sClub_%02d\\Hole_%02d\\", kAssetFolders[3].data(), course, hole) +
                     std::string(file_name));
}

std::string MakeHoleTexturePath(int course, int hole, std::string_view texture_name) {
  return MakeHolePath(course, hole, TextureFileName(texture_name));
}

std::string MakeTexturePath(std::string_view texture_name) {
  return BoundedPath(std::string(kAssetFolders[static_cast<size_t>(AssetFolder::kTexture)]) +
                     TextureFileName(texture_name));
}

std::string MakeNatureTexturePath(int texture_number) {
  return FormatText("%sT%03d.qli", kAssetFolders[static_cast<size_t>(AssetFolder::kNature)].data(),
                    texture_number);
}

std::string MakeLanguagePath(std::string_view folder, std::string_view file_name,
                             std::string_view language) {
  std::string path(folder);
  path += '\\';
  path += language;
  path += '\\';
  path += file_name;
  return BoundedPath(std::move(path));
}

}  // namespace wz
