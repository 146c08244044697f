#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/files/palette_image.h"

namespace wz {

// Run-length codes a width x height picture of palette indices: skip runs for the key index and
// literal runs for everything else, alternating from a skip run, continuing across rows.
std::vector<uint8_t> EncodeRunLength(std::span<const uint8_t> pixels, uint8_t key_index);

// A coded picture (flag 1) from decoded pixels. `palette` holds the file's entries (at most 256);
// `pixels` must hold width x height indices, else nothing is returned.
std::optional<PaletteImage> MakePaletteImage(uint16_t width, uint16_t height, uint8_t key_index,
                                             std::span<const PaletteEntry> palette,
                                             std::span<const uint8_t> pixels);

// The bytes of an image file for the record, coded or decoded (decoded pixels are coded first).
// The header's palette count says how many entries are written (entries past the table are zero).
std::vector<uint8_t> SerializeImageFile(const PaletteImage& image);

bool WriteImageFile(const std::filesystem::path& path, const PaletteImage& image);

}  // namespace wz
