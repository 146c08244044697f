#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/model_vertex.h"

namespace wz {

// The model file (.qlx): a 14-byte header, the materials, the groups (each a 25-byte header with
// its vertices and triangle-list indices) and the lights. Fields the game never interprets are
// kept as read, so a model written back is the file it came from.
inline constexpr std::array<char, 6> kModelMagic = {'Q', 'L', 'X', '3', 'D', 'F'};
inline constexpr size_t kModelHeaderBytes = 14;
inline constexpr size_t kMaterialRecordBytes = 96;
inline constexpr size_t kGroupHeaderBytes = 25;
inline constexpr size_t kVertexRecordBytes = 32;
inline constexpr size_t kLightRecordBytes = 75;
inline constexpr size_t kModelNameBytes = 17;
// The material number of a group drawn without a material.
inline constexpr uint16_t kNoMaterial = 5000;

static_assert(sizeof(ModelVertex) == kVertexRecordBytes);

// A char[17] of the file. A name that fills its field without a NUL ends at the field's end.
using ModelName = std::array<char, kModelNameBytes>;
std::string_view NameOf(const ModelName& name);
ModelName MakeModelName(std::string_view text);

struct ColourValue {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  friend bool operator==(const ColourValue&, const ColourValue&) = default;
};

struct ModelMaterial {
  std::array<uint8_t, 19> reserved_head = {};  // kept as read
  ColourValue ambient;
  ColourValue diffuse;
  ColourValue specular;
  float power = 0.0f;
  std::array<uint8_t, 8> reserved_tail = {};  // kept as read
  ModelName texture_name = {};

  friend bool operator==(const ModelMaterial&, const ModelMaterial&) = default;
};

// A group's header with its own vertex and index lists. The file's vertex and index counts are the
// sizes of the lists.
struct ModelGroup {
  uint16_t reserved = 0;  // kept as read
  ModelName name = {};
  uint16_t material = kNoMaterial;  // index into the materials, or kNoMaterial
  std::vector<ModelVertex> vertices;
  std::vector<uint16_t> indices;  // three per triangle

  friend bool operator==(const ModelGroup&, const ModelGroup&) = default;
};

enum ModelLightType : int32_t {
  kLightPoint = 1,
  kLightSpot = 2,
  kLightDirectional = 3,
};

struct ModelLight {
  std::array<uint8_t, 19> reserved_head = {};  // kept as read
  int32_t type = 0;
  Vector3 position;
  Vector3 direction;
  ColourValue colour;
  float spot_inner_cone = 0.0f;  // radians
  float spot_outer_cone = 0.0f;  // radians
  float spot_falloff = 0.0f;

  friend bool operator==(const ModelLight&, const ModelLight&) = default;
};

// A model in memory. The header's material, group and light counts are the sizes of the arrays.
struct MeshModel {
  std::array<char, 6> magic = kModelMagic;
  uint16_t reserved = 0;  // kept as read
  std::vector<ModelMaterial> materials;
  std::vector<ModelGroup> groups;
  std::vector<ModelLight> lights;

  friend bool operator==(const MeshModel&, const MeshModel&) = default;
};

enum class ModelFileError {
  kNone,
  kCannotOpen,
  kBadMagic,
  kTruncated,            // shorter than its counts say
  kIndexCountNotTriangles,
  kIndexOutOfRange,      // an index reaches past its group's vertices
  kVertexNotFinite,
  kOutOfMemory,
};

// Parses the bytes of a model file. On failure `model` is left as it was. A material number past
// the materials (other than kNoMaterial) is taken as kNoMaterial. Bytes after the lights are
// ignored.
ModelFileError ParseModelFile(std::span<const uint8_t> bytes, MeshModel& model);

// Reads a model file. True with a new model in `holder`; false with `holder` empty.
bool ReadModelFile(const std::filesystem::path& path, std::unique_ptr<MeshModel>& holder);
// As ReadModelFile, reporting why a file was refused.
ModelFileError ReadModelFileChecked(const std::filesystem::path& path,
                                    std::unique_ptr<MeshModel>& holder);

// Frees the model with every array and leaves the holder empty; an empty holder is allowed.
bool FreeModel(std::unique_ptr<MeshModel>& holder);

}  // namespace wz
