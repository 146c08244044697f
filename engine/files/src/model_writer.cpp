#include "engine/files/model_writer.h"

#include <limits>

#include "platform/base/byte_codec.h"
#include "platform/base/files.h"

namespace wz {

namespace {

constexpr size_t kMaxCount = std::numeric_limits<uint16_t>::max();

void WriteColour(LittleEndianWriter& w, const ColourValue& c) {
  w.WriteF32(c.r);
  w.WriteF32(c.g);
  w.WriteF32(c.b);
  w.WriteF32(c.a);
}

void WriteVector(LittleEndianWriter& w, const Vector3& v) {
  w.WriteF32(v.x);
  w.WriteF32(v.y);
  w.WriteF32(v.z);
}

bool CountsFit(const MeshModel& model) {
  if (model.materials.size() > kMaxCount || model.groups.size() > kMaxCount ||
      model.lights.size() > kMaxCount) {
    return false;
  }
  for (const ModelGroup& group : model.groups) {
    if (group.vertices.size() > kMaxCount || group.indices.size() > kMaxCount) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> SerializeModelFile(const MeshModel& model) {
  if (!CountsFit(model)) return std::nullopt;
  std::vector<uint8_t> out;
  LittleEndianWriter w(out);
  w.WriteChars(model.magic);
  w.WriteU16(model.reserved);
  w.WriteU16(static_cast<uint16_t>(model.materials.size()));
  w.WriteU16(static_cast<uint16_t>(model.groups.size()));
  w.WriteU16(static_cast<uint16_t>(model.lights.size()));
  for (const ModelMaterial& m : model.materials) {
    w.WriteBytes(m.reserved_head);
    WriteColour(w, m.ambient);
    WriteColour(w, m.diffuse);
    WriteColour(w, m.specular);
    w.WriteF32(m.power);
    w.WriteBytes(m.reserved_tail);
    w.WriteChars(m.texture_name);
  }
  for (const ModelGroup& g : model.groups) {
    w.WriteU16(g.reserved);
    w.WriteChars(g.name);
    w.WriteU16(static_cast<uint16_t>(g.vertices.size()));
    w.WriteU16(static_cast<uint16_t>(g.indices.size()));
    w.WriteU16(g.material);
    for (const ModelVertex& v : g.vertices) {
      WriteVector(w, v.position);
      WriteVector(w, v.normal);
      w.WriteF32(v.tu);
      w.WriteF32(v.tv);
    }
    for (uint16_t index : g.indices) w.WriteU16(index);
  }
  for (const ModelLight& l : model.lights) {
    w.WriteBytes(l.reserved_head);
    w.WriteI32(l.type);
    WriteVector(w, l.position);
    WriteVector(w, l.direction);
    WriteColour(w, l.colour);
    w.WriteF32(l.spot_inner_cone);
    w.WriteF32(l.spot_outer_cone);
    w.WriteF32(l.spot_falloff);
  }
  return out;
}

bool WriteModelFile(const std::filesystem::path& path, const MeshModel& model) {
  const std::optional<std::vector<uint8_t>> bytes = SerializeModelFile(model);
  return bytes && WriteFileAtomic(path, std::span<const uint8_t>(*bytes));
}

}  // namespace wz
