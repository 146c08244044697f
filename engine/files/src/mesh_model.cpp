#include "engine/files/mesh_model.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "platform/base/byte_codec.h"
#include "platform/base/char_field.h"
#include "platform/base/files.h"

namespace wz {

namespace {

void ReadColour(ByteReader& r, ColourValue& c) {
  c.r = r.F32();
  c.g = r.F32();
  c.b = r.F32();
  c.a = r.F32();
}

void ReadVector(ByteReader& r, Vector3& v) {
  v.x = r.F32();
  v.y = r.F32();
  v.z = r.F32();
}

void ReadMaterial(ByteReader& r, ModelMaterial& m) {
  r.BytesInto(m.reserved_head);
  ReadColour(r, m.ambient);
  ReadColour(r, m.diffuse);
  ReadColour(r, m.specular);
  m.power = r.F32();
  r.BytesInto(m.reserved_tail);
  r.BytesInto(FieldBytes(m.texture_name));
}

void ReadLight(ByteReader& r, ModelLight& l) {
  r.BytesInto(l.reserved_head);
  l.type = r.I32();
  ReadVector(r, l.position);
  ReadVector(r, l.direction);
  ReadColour(r, l.colour);
  l.spot_inner_cone = r.F32();
  l.spot_outer_cone = r.F32();
  l.spot_falloff = r.F32();
}

bool IsFinite(const ModelVertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
         std::isfinite(v.position.z) && std::isfinite(v.normal.x) && std::isfinite(v.normal.y) &&
         std::isfinite(v.normal.z) && std::isfinite(v.tu) && std::isfinite(v.tv);
}

ModelFileError ReadGroup(ByteReader& r, size_t material_count, ModelGroup& group) {
  group.reserved = r.U16();
  r.BytesInto(FieldBytes(group.name));
  const uint16_t vertex_count = r.U16();
  const uint16_t index_count = r.U16();
  group.material = r.U16();
  if (!r.Ok()) return ModelFileError::kTruncated;
  if (group.material >= material_count) group.material = kNoMaterial;
  if (size_t{vertex_count} * kVertexRecordBytes + size_t{index_count} * 2 > r.Remaining()) {
    return ModelFileError::kTruncated;
  }
  if (index_count % 3 != 0) return ModelFileError::kIndexCountNotTriangles;
  group.vertices.resize(vertex_count);
  for (ModelVertex& v : group.vertices) {
    ReadVector(r, v.position);
    ReadVector(r, v.normal);
    v.tu = r.F32();
    v.tv = r.F32();
    if (!IsFinite(v)) return ModelFileError::kVertexNotFinite;
  }
  group.indices.resize(index_count);
  for (uint16_t& index : group.indices) {
    index = r.U16();
    if (index >= vertex_count) return ModelFileError::kIndexOutOfRange;
  }
  return ModelFileError::kNone;
}

ModelFileError ParseInto(std::span<const uint8_t> bytes, MeshModel& model) {
  ByteReader r(bytes);
  r.BytesInto(FieldBytes(model.magic));
  if (!r.Ok() || model.magic != kModelMagic) return ModelFileError::kBadMagic;
  model.reserved = r.U16();
  const uint16_t material_count = r.U16();
  const uint16_t group_count = r.U16();
  const uint16_t light_count = r.U16();
  if (!r.Ok()) return ModelFileError::kTruncated;
  // Every count is checked against the bytes left before anything is allocated for it.
  if (size_t{material_count} * kMaterialRecordBytes > r.Remaining()) {
    return ModelFileError::kTruncated;
  }
  model.materials.resize(material_count);
  for (ModelMaterial& m : model.materials) ReadMaterial(r, m);

  if (size_t{group_count} * kGroupHeaderBytes > r.Remaining()) return ModelFileError::kTruncated;
  model.groups.resize(group_count);
  for (ModelGroup& group : model.groups) {
    const ModelFileError error = ReadGroup(r, material_count, group);
    if (error != ModelFileError::kNone) return error;
  }

  if (size_t{light_count} * kLightRecordBytes > r.Remaining()) return ModelFileError::kTruncated;
  model.lights.resize(light_count);
  for (ModelLight& l : model.lights) ReadLight(r, l);
  return ModelFileError::kNone;
}

}  // namespace

std::string_view NameOf(const ModelName& name) {
  const auto end = std::find(name.begin(), name.end(), '\0');
  return {name.data(), static_cast<size_t>(end - name.begin())};
}

ModelName MakeModelName(std::string_view text) {
  ModelName name = {};
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  return name;
}

ModelFileError ParseModelFile(std::span<const uint8_t> bytes, MeshModel& model) {
  try {
    MeshModel read;
    const ModelFileError error = ParseInto(bytes, read);
    if (error == ModelFileError::kNone) model = std::move(read);
    return error;
  } catch (const std::bad_alloc&) {
    return ModelFileError::kOutOfMemory;
  }
}

ModelFileError ReadModelFileChecked(const std::filesystem::path& path,
                                    std::unique_ptr<MeshModel>& holder) {
  holder.reset();
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
  if (!bytes) return ModelFileError::kCannotOpen;
  std::unique_ptr<MeshModel> model(new (std::nothrow) MeshModel);
  if (!model) return ModelFileError::kOutOfMemory;
  const ModelFileError error = ParseModelFile(*bytes, *model);
  if (error == ModelFileError::kNone) holder = std::move(model);
  return error;
}

bool ReadModelFile(const std::filesystem::path& path, std::unique_ptr<MeshModel>& holder) {
  return ReadModelFileChecked(path, holder) == ModelFileError::kNone;
}

bool FreeModel(std::unique_ptr<MeshModel>& holder) {
  holder.reset();
  return true;
}

}  // namespace wz
