#include "engine/files/model_writer.h"

#include <limits>

#include "platform/base/byte_codec.h"
#include "platform/base/char_field.h"
#include "platform/base/files.h"

namespace wz {

namespace {

constexpr size_t kMaxCount = std::numeric_limits<uint16_t>::max();

void WriteColour(ByteWriter& w, const ColourValue& c) {
  w.F32(c.r);
  w.F32(c.g);
  w.F32(c.b);
  w.F32(c.a);
}

void WriteVector(ByteWriter& w, const Vector3& v) {
  w.F32(v.x);
  w.F32(v.y);
  w.F32(v.z);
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
  ByteWriter w;
  w.Bytes(FieldBytes(model.magic));
  w.U16(model.reserved);
  w.U16(static_cast<uint16_t>(model.materials.size()));
  w.U16(static_cast<uint16_t>(model.groups.size()));
  w.U16(static_cast<uint16_t>(model.lights.size()));
  for (const ModelMaterial& m : model.materials) {
    w.Bytes(m.reserved_head);
    WriteColour(w, m.ambient);
    WriteColour(w, m.diffuse);
    WriteColour(w, m.specular);
    w.F32(m.power);
    w.Bytes(m.reserved_tail);
    w.Bytes(FieldBytes(m.texture_name));
  }
  for (const ModelGroup& g : model.groups) {
    w.U16(g.reserved);
    w.Bytes(FieldBytes(g.name));
    w.U16(static_cast<uint16_t>(g.vertices.size()));
    w.U16(static_cast<uint16_t>(g.indices.size()));
    w.U16(g.material);
    for (const ModelVertex& v : g.vertices) {
      WriteVector(w, v.position);
      WriteVector(w, v.normal);
      w.F32(v.tu);
      w.F32(v.tv);
    }
    for (uint16_t index : g.indices) w.U16(index);
  }
  for (const ModelLight& l : model.lights) {
    w.Bytes(l.reserved_head);
    w.I32(l.type);
    WriteVector(w, l.position);
    WriteVector(w, l.direction);
    WriteColour(w, l.colour);
    w.F32(l.spot_inner_cone);
    w.F32(l.spot_outer_cone);
    w.F32(l.spot_falloff);
  }
  return w.Take();
}

bool WriteModelFile(const std::filesystem::path& path, const MeshModel& model) {
  const std::optional<std::vector<uint8_t>> bytes = SerializeModelFile(model);
  return bytes && WriteFileAtomic(path, std::span<const uint8_t>(*bytes));
}

}  // namespace wz
