#include "engine/files/mesh_model.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "platform/base/byte_codec.h"
#include "platform/base/files.h"

namespace wz {

namespace {

bool ReadColour(LittleEndianReader& r, ColourValue& c) {
  return r.ReadF32(c.r) && r.ReadF32(c.g) && r.ReadF32(c.b) && r.ReadF32(c.a);
}

bool ReadVector(LittleEndianReader& r, Vector3& v) {
  return r.ReadF32(v.x) && r.ReadF32(v.y) && r.ReadF32(v.z);
}

bool ReadMaterial(LittleEndianReader& r, ModelMaterial& m) {
  return r.ReadBytes(m.reserved_head) && ReadColour(r, m.ambient) && ReadColour(r, m.diffuse) &&
         ReadColour(r, m.specular) && r.ReadF32(m.power) && r.ReadBytes(m.reserved_tail) &&
         r.ReadChars(m.texture_name);
}

bool ReadLight(LittleEndianReader& r, ModelLight& l) {
  return r.ReadBytes(l.reserved_head) && r.ReadI32(l.type) && ReadVector(r, l.position) &&
         ReadVector(r, l.direction) && ReadColour(r, l.colour) && r.ReadF32(l.spot_inner_cone) &&
         r.ReadF32(l.spot_outer_cone) && r.ReadF32(l.spot_falloff);
}

bool IsFinite(const ModelVertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
         std::isfinite(v.position.z) && std::isfinite(v.normal.x) && std::isfinite(v.normal.y) &&
         std::isfinite(v.normal.z) && std::isfinite(v.tu) && std::isfinite(v.tv);
}

ModelFileError ReadGroup(LittleEndianReader& r, size_t material_count, ModelGroup& group) {
  uint16_t vertex_count = 0;
  uint16_t index_count = 0;
  if (!(r.ReadU16(group.reserved) && r.ReadChars(group.name) && r.ReadU16(vertex_count) &&
        r.ReadU16(index_count) && r.ReadU16(group.material))) {
    return ModelFileError::kTruncated;
  }
  if (group.material >= material_count) group.material = kNoMaterial;
  if (size_t{vertex_count} * kVertexRecordBytes + size_t{index_count} * 2 > r.Remaining()) {
    return ModelFileError::kTruncated;
  }
  if (index_count % 3 != 0) return ModelFileError::kIndexCountNotTriangles;
  group.vertices.resize(vertex_count);
  for (ModelVertex& v : group.vertices) {
    ReadVector(r, v.position);
    ReadVector(r, v.normal);
    r.ReadF32(v.tu);
    r.ReadF32(v.tv);
    if (!IsFinite(v)) return ModelFileError::kVertexNotFinite;
  }
  group.indices.resize(index_count);
  for (uint16_t& index : group.indices) {
    r.ReadU16(index);
    if (index >= vertex_count) return ModelFileError::kIndexOutOfRange;
  }
  return ModelFileError::kNone;
}

ModelFileError ParseInto(std::span<const uint8_t> bytes, MeshModel& model) {
  LittleEndianReader r(bytes);
  uint16_t material_count = 0;
  uint16_t group_count = 0;
  uint16_t light_count = 0;
  if (!r.ReadChars(model.magic)) return ModelFileError::kBadMagic;
  if (model.magic != kModelMagic) return ModelFileError::kBadMagic;
  if (!(r.ReadU16(model.reserved) && r.ReadU16(material_count) && r.ReadU16(group_count) &&
        r.ReadU16(light_count))) {
    return ModelFileError::kTruncated;
  }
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
