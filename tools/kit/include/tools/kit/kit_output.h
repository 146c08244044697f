#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/mesh_model.h"
#include "engine/files/palette_image.h"

namespace wz::tools {

// The install folder being written. Paths are relative, with '/' between folders; folders are made
// as needed. The first failure is kept and every later write is skipped, so a full disk ends the
// kit with one clear message instead of a half-written install that looks complete.
class KitOutput {
 public:
  explicit KitOutput(std::filesystem::path root) : root_(std::move(root)) {}

  void WriteBytes(std::string_view relative, std::span<const uint8_t> bytes);
  void WriteText(std::string_view relative, const std::string& text);
  void WriteImage(std::string_view relative, const PaletteImage& image);
  void WriteModel(std::string_view relative, const MeshModel& model);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void Fail(std::string_view relative, std::string_view why);

  std::filesystem::path root_;
  std::string error_;
};

}  // namespace wz::tools
