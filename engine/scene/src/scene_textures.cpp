#include "engine/scene/scene_textures.h"

#include "engine/assets/asset_paths.h"
#include "engine/draw/image_blit.h"
#include "engine/draw/pixel_color.h"
#include "engine/files/palette_image.h"
#include "platform/base/saturate.h"

namespace wz {

namespace {

uint32_t RaiseToPowerOfTwo(uint32_t value) {
  uint32_t p = 1;
  while (p < value) p <<= 1;
  return p;
}

}  // namespace

bool MatchTextureFormat(PixelFormat offered, TextureFormatWanted& wanted) {
  const PixelFormatInfo info = DescribePixelFormat(offered);
  if (info.z_bits != 0 || info.alpha_mask == 0xF000) return false;
  if ((info.alpha_mask != 0) == wanted.alpha && info.bits_per_pixel == 16) {
    wanted.found = offered;
    return true;
  }
  return false;
}

void TextureSizeFor(const DeviceCaps& caps, uint32_t& width, uint32_t& height) {
  if (caps.textures_power_of_two) {
    width = RaiseToPowerOfTwo(width);
    height = RaiseToPowerOfTwo(height);
  }
  if (caps.textures_square_only) width = height = std::max(width, height);
}

std::unique_ptr<Texture3D> CreateTextureFromImage(const Device3D& device,
                                                  const InstallPaths& paths,
                                                  const std::string& image_path, bool keyed) {
  const std::optional<std::filesystem::path> file = paths.Resolve(image_path);
  if (!file) return nullptr;
  PaletteImage image;
  if (LoadImageFile(image, *file, /*keep_coded=*/1) != kImageOk) return nullptr;
  uint32_t width = image.header.width;
  uint32_t height = image.header.height;
  TextureSizeFor(Device3D::Caps(), width, height);

  TextureFormatWanted wanted{keyed, std::nullopt};
  for (PixelFormat offered : Device3D::TextureFormats()) {
    if (MatchTextureFormat(offered, wanted)) break;
  }
  if (!wanted.found) return nullptr;
  std::unique_ptr<Texture3D> texture = device.CreateTexture(width, height, *wanted.found);
  if (!texture) return nullptr;

  Surface& surface = texture->Edit();
  // The key colour has no alpha bits, so a keyed texture starts out transparent; the picture's
  // own pixels are drawn opaque over it.
  const PaletteEntry& key = image.palette[image.header.key_index];
  const uint32_t key_colour = (uint32_t{key.red} << 16) | (uint32_t{key.green} << 8) | key.blue;
  if (surface.Fill(nullptr, ColorToPixel(surface, key_colour)) != 0) return nullptr;
  if (BlitImage(surface, image, 0, 0) < 0) return nullptr;
  return texture;
}

MaterialTextureSource MaterialTexturePath(const ModelMaterial& material, int32_t course,
                                          int32_t hole) {
  const std::string_view name = NameOf(material.texture_name);
  if (!name.empty() && name[0] == 'T') {
    int32_t number = 0;
    for (size_t i = 1; i < 4 && i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
      number = number * 10 + (name[i] - '0');
    }
    return {MakeNatureTexturePath(number), true};
  }
  if (!name.empty() && name[0] == 'B') return {MakeHoleTexturePath(course, hole, name), true};
  return {MakeTexturePath(name), false};
}

uint32_t ReadTexel(Texture3D& texture, float u, float v, uint32_t* alpha_mask) {
  SurfaceLock lock;
  if (texture.LockForRead(lock) != 0) return 0;
  // Values far outside the texture saturate to the 32-bit range before they are wrapped.
  auto wrap = [](float coordinate, uint32_t size) {
    const int64_t whole = SaturatingCast<int32_t>((static_cast<double>(size) - 1.0) * coordinate);
    const int64_t r = whole % int64_t{size};
    return static_cast<uint32_t>(r < 0 ? r + size : r);
  };
  const uint32_t x = wrap(u, lock.width);
  const uint32_t y = wrap(v, lock.height);
  if (alpha_mask != nullptr) *alpha_mask = texture.Info().alpha_mask;
  const uint32_t bytes = texture.Info().bytes_per_pixel;
  const uint32_t texel = ReadPixelValue(lock.bits + size_t{y} * lock.pitch + size_t{x} * bytes, bytes);
  texture.UnlockRead();
  return texel;
}

std::optional<TexelSample> SceneTexels::ReadMaterialTexel(uint16_t material, float u, float v) {
  if (material >= scene_.material_textures.size() || !scene_.material_textures[material]) {
    return std::nullopt;
  }
  TexelSample sample;
  sample.value = ReadTexel(*scene_.material_textures[material], u, v, &sample.alpha_mask);
  return sample;
}

}  // namespace wz
