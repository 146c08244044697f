#include "game/shell/hud_pictures.h"

#include <string>

#include "engine/assets/asset_paths.h"
#include "engine/files/palette_image.h"

namespace wz {

void LoadHudImages(HudPictures& pictures, const InstallPaths& files) {
  for (size_t i = 0; i < kHudButtonCount; ++i) {
    pictures.buttons[i] = {};
    const std::string name = MakeAssetPath(AssetFolder::kImage, std::string(kHudButtons[i].picture) + ".qli");
    const auto path = files.Resolve(name);
    if (!path) continue;
    PaletteImage image;
    if (ReadImageFile(image, *path) != kImageOk) continue;
    pictures.buttons[i] = {image.header.width, image.header.height};
  }
}

void FreeHudImages(HudPictures& pictures) { pictures = {}; }

}  // namespace wz
