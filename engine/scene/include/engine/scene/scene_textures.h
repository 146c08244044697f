#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry/obstacles.h"
#include "engine/scene/hole_scene.h"
#include "platform/base/install_paths.h"
#include "platform/display/device3d/device3d.h"

namespace wz {

// What the texture-format search wants: a 16-bit format with alpha bits exactly when `alpha`.
struct TextureFormatWanted {
  bool alpha = false;
  std::optional<PixelFormat> found;
};

// One step of the search over the device's texture formats: true stops it (a format was taken).
// 4-4-4-4 is never taken.
bool MatchTextureFormat(PixelFormat offered, TextureFormatWanted& wanted);

// The size a picture's texture gets under the device's capabilities.
void TextureSizeFor(const DeviceCaps& caps, uint32_t& width, uint32_t& height);

// A texture made from the picture at `image_path` (an install name): keyed pictures get a format
// with alpha and their key index transparent. None when the picture cannot be read or no format
// or texture can be had.
std::unique_ptr<Texture3D> CreateTextureFromImage(const Device3D& device,
                                                  const InstallPaths& paths,
                                                  const std::string& image_path, bool keyed);

// Where course material `material`'s texture comes from, by the first letter of its name: 'T'
// Nature\T<nnn>.qli (keyed), 'B' the hole's folder (keyed), else Texture\ (not keyed).
struct MaterialTextureSource {
  std::string path;
  bool keyed = false;
};
MaterialTextureSource MaterialTexturePath(const ModelMaterial& material, int32_t course,
                                          int32_t hole);

// The texel at (u, v): column trunc((width - 1) * u) and row trunc((height - 1) * v), wrapped into
// the texture; 0 when it cannot be locked. alpha_mask receives the format's alpha bits.
uint32_t ReadTexel(Texture3D& texture, float u, float v, uint32_t* alpha_mask = nullptr);

// Serves the obstacle test's texel reads from the scene's material textures.
class SceneTexels final : public MaterialTexels {
 public:
  explicit SceneTexels(HoleScene& scene) : scene_(scene) {}
  std::optional<TexelSample> ReadMaterialTexel(uint16_t material, float u, float v) override;

 private:
  HoleScene& scene_;
};

}  // namespace wz
