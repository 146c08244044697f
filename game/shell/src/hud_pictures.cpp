#include "game/shell/hud_pictures.h"

#include <string>

#include "engine/assets/asset_paths.h"
#include "engine/files/palette_image.h"

namespace wz {

namespace {

// The size of a picture; 0 x 0 when it is missing or broken.
PictureSize SizeOfPicture(const InstallPaths& files, const std::string& name) {
  const auto path = files.Resolve(name);
  if (!path) return {};
  PaletteImage image;
  if (ReadImageFile(image, *path) != kImageOk) return {};
  return {image.header.width, image.header.height};
}

}  // namespace

void LoadHudImages(HudPictures& pictures, const InstallPaths& files, std::string_view language) {
  for (size_t i = 0; i < kHudButtonCount; ++i) {
    pictures.buttons[i] = SizeOfPicture(
        files, MakeAssetPath(AssetFolder::kImage, std::string(kHudButtons[i].picture) + ".qli"));
  }
  pictures.beginner_guide =
      SizeOfPicture(files, MakeLanguagePath("Image", "BeginerGuide0.qli", language));
}

void FreeHudImages(HudPictures& pictures) { pictures = {}; }

}  // namespace wz
