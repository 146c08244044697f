#include "tools/kit/kit_output.h"

#include <system_error>

#include "engine/files/image_writer.h"
#include "engine/files/model_writer.h"
#include "platform/base/files.h"

namespace wz::tools {

void KitOutput::Fail(std::string_view relative, std::string_view why) {
  if (error_.empty()) error_ = std::string(relative) + ": " + std::string(why);
}

void KitOutput::WriteBytes(std::string_view relative, std::span<const uint8_t> bytes) {
  if (!ok()) return;
  const std::filesystem::path path = root_ / std::filesystem::path(relative);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return Fail(relative, "cannot make its folder (" + ec.message() + ")");
  if (!WriteFileAtomic(path, bytes)) return Fail(relative, "cannot be written");
}

void KitOutput::WriteText(std::string_view relative, const std::string& text) {
  WriteBytes(relative, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void KitOutput::WriteImage(std::string_view relative, const PaletteImage& image) {
  WriteBytes(relative, SerializeImageFile(image));
}

void KitOutput::WriteModel(std::string_view relative, const MeshModel& model) {
  const auto bytes = SerializeModelFile(model);
  if (!bytes) return Fail(relative, "the model is too large for the file format");
  WriteBytes(relative, *bytes);
}

}  // namespace wz::tools
