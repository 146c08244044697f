#include "engine/files/mesh_model.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/files/model_writer.h"
#include "platform/base/files.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

ModelVertex Vertex(float x, float y, float z) { return {{x, y, z}, {0.0f, 1.0f, 0.0f}, 0.5f, 0.25f}; }

MeshModel SampleModel() {
  MeshModel model;
  model.reserved = 0xBEEF;
  ModelMaterial material;
  material.reserved_head[0] = 0x11;
  material.reserved_head[18] = 0x22;
  material.ambient = {0.1f, 0.2f, 0.3f, 0.4f};
  material.diffuse = {1.0f, 0.5f, 0.25f, 1.0f};
  material.specular = {0.0f, 0.0f, 1.0f, 0.0f};
  material.power = 8.0f;
  material.reserved_tail[7] = 0x33;
  material.texture_name = MakeModelName("T012abc.bmp");
  model.materials = {material, material};

  ModelGroup ground;
  ground.reserved = 7;
  ground.name = MakeModelName("GRE_green");
  ground.material = 1;
  ground.vertices = {Vertex(0, 0, 0), Vertex(10, 0, 0), Vertex(0, 0, 10), Vertex(10, 1, 10)};
  ground.indices = {0, 1, 2, 2, 1, 3};
  ModelGroup empty;
  empty.name = MakeModelName("BAK");
  empty.material = kNoMaterial;
  model.groups = {ground, empty};

  ModelLight light;
  light.reserved_head[3] = 9;
  light.type = kLightSpot;
  light.position = {1.0f, 2.0f, 3.0f};
  light.direction = {0.0f, -1.0f, 0.0f};
  light.colour = {1.0f, 1.0f, 0.5f, 0.0f};
  light.spot_inner_cone = 0.5f;
  light.spot_outer_cone = 1.0f;
  light.spot_falloff = 2.0f;
  model.lights = {light};
  return model;
}

std::vector<uint8_t> Bytes(const MeshModel& model) { return *SerializeModelFile(model); }

TEST(MeshModelTest, RecordSizesMatchTheFile) {
  const MeshModel model = SampleModel();
  EXPECT_EQ(Bytes(model).size(), kModelHeaderBytes + 2 * kMaterialRecordBytes +
                                     2 * kGroupHeaderBytes + 4 * kVertexRecordBytes + 6 * 2 +
                                     kLightRecordBytes);
}

TEST(MeshModelTest, FileRoundTripKeepsEveryField) {
  const MeshModel model = SampleModel();
  const test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "mesh_model_test.qlx";
  ASSERT_TRUE(WriteModelFile(path, model));
  std::unique_ptr<MeshModel> holder;
  ASSERT_TRUE(ReadModelFile(path, holder));
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(*holder, model);
  EXPECT_EQ(NameOf(holder->groups[0].name), "GRE_green");
  EXPECT_EQ(Bytes(*holder), *ReadFileBytes(path));
  EXPECT_TRUE(FreeModel(holder));
  EXPECT_EQ(holder, nullptr);
  EXPECT_TRUE(FreeModel(holder));
}

TEST(MeshModelTest, EmptyModelAndEmptyGroupRead) {
  MeshModel empty;
  MeshModel read = SampleModel();
  ASSERT_EQ(ParseModelFile(Bytes(empty), read), ModelFileError::kNone);
  EXPECT_TRUE(read.materials.empty());
  EXPECT_TRUE(read.groups.empty());
  EXPECT_TRUE(read.lights.empty());

  MeshModel one_empty_group;
  one_empty_group.groups.resize(1);
  ASSERT_EQ(ParseModelFile(Bytes(one_empty_group), read), ModelFileError::kNone);
  ASSERT_EQ(read.groups.size(), 1u);
  EXPECT_TRUE(read.groups[0].vertices.empty());
  EXPECT_TRUE(read.groups[0].indices.empty());
}

TEST(MeshModelTest, MaterialNumberPastTheMaterialsIsNoMaterial) {
  MeshModel model = SampleModel();
  model.groups[0].material = 2;  // two materials: 0 and 1
  model.groups[1].material = kNoMaterial;
  MeshModel read;
  ASSERT_EQ(ParseModelFile(Bytes(model), read), ModelFileError::kNone);
  EXPECT_EQ(read.groups[0].material, kNoMaterial);
  EXPECT_EQ(read.groups[1].material, kNoMaterial);
  model.groups[0].material = 1;
  ASSERT_EQ(ParseModelFile(Bytes(model), read), ModelFileError::kNone);
  EXPECT_EQ(read.groups[0].material, 1);
}

TEST(MeshModelTest, NameWithoutNulEndsAtItsField) {
  MeshModel model = SampleModel();
  model.groups[0].name = MakeModelName("RST_abcdefghijklmnopq");  // longer than the field
  MeshModel read;
  ASSERT_EQ(ParseModelFile(Bytes(model), read), ModelFileError::kNone);
  EXPECT_EQ(NameOf(read.groups[0].name), "RST_abcdefghijklm");
  EXPECT_EQ(NameOf(read.groups[0].name).size(), kModelNameBytes);
}

// Byte offsets into the serialized SampleModel.
constexpr size_t kGroup0 = kModelHeaderBytes + 2 * kMaterialRecordBytes;
constexpr size_t kGroup0Vertices = kGroup0 + kGroupHeaderBytes;
constexpr size_t kGroup0Indices = kGroup0Vertices + 4 * kVertexRecordBytes;
constexpr size_t kGroup1 = kGroup0Indices + 6 * 2;
constexpr size_t kLights = kGroup1 + kGroupHeaderBytes;

std::vector<uint8_t> Cut(size_t size) {
  std::vector<uint8_t> bytes = Bytes(SampleModel());
  bytes.resize(size);
  return bytes;
}

std::vector<uint8_t> Patched(size_t offset, std::vector<uint8_t> patch) {
  std::vector<uint8_t> bytes = Bytes(SampleModel());
  std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  return bytes;
}

std::vector<uint8_t> FloatBytes(float f) {
  std::vector<uint8_t> b(4);
  std::memcpy(b.data(), &f, 4);
  return b;
}

struct BrokenModel {
  const char* name;
  std::vector<uint8_t> bytes;
  ModelFileError expected;
};

void PrintTo(const BrokenModel& c, std::ostream* os) { *os << c.name; }

class BrokenModelTest : public ::testing::TestWithParam<BrokenModel> {};

TEST_P(BrokenModelTest, IsRefusedAndTheModelUntouched) {
  MeshModel model;
  model.reserved = 77;
  EXPECT_EQ(ParseModelFile(GetParam().bytes, model), GetParam().expected);
  EXPECT_EQ(model.reserved, 77);
  EXPECT_TRUE(model.groups.empty());
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenModelTest,
    ::testing::Values(
        BrokenModel{"Empty", {}, ModelFileError::kBadMagic},
        BrokenModel{"WrongMagic", Patched(0, {'Q', 'L', 'I', 'B', 'M', 'P'}),
                    ModelFileError::kBadMagic},
        BrokenModel{"HeaderCut", Cut(13), ModelFileError::kTruncated},
        BrokenModel{"MaterialsCut", Cut(kGroup0 - 1), ModelFileError::kTruncated},
        BrokenModel{"GroupHeaderCut", Cut(kGroup0 + 24), ModelFileError::kTruncated},
        BrokenModel{"VerticesCut", Cut(kGroup0Indices - 1), ModelFileError::kTruncated},
        BrokenModel{"IndicesCut", Cut(kGroup1 - 1), ModelFileError::kTruncated},
        BrokenModel{"LightsCut", Cut(kLights + kLightRecordBytes - 1), ModelFileError::kTruncated},
        BrokenModel{"GroupCountTooLarge", Patched(10, {0xFF, 0xFF}), ModelFileError::kTruncated},
        BrokenModel{"VertexCountTooLarge", Patched(kGroup0 + 19, {0xFF, 0xFF}),
                    ModelFileError::kTruncated},
        BrokenModel{"IndexCountNotTriangles", Patched(kGroup0 + 21, {5, 0}),
                    ModelFileError::kIndexCountNotTriangles},
        BrokenModel{"IndexPastVertices", Patched(kGroup0Indices + 10, {4, 0}),
                    ModelFileError::kIndexOutOfRange},
        BrokenModel{"PositionNaN", Patched(kGroup0Vertices + 4, FloatBytes(kNaN)),
                    ModelFileError::kVertexNotFinite},
        BrokenModel{"NormalInfinite", Patched(kGroup0Vertices + 32 + 16, FloatBytes(kInf)),
                    ModelFileError::kVertexNotFinite},
        BrokenModel{"TextureCoordinateNaN", Patched(kGroup0Vertices + 96 + 28, FloatBytes(kNaN)),
                    ModelFileError::kVertexNotFinite}),
    [](const auto& info) { return info.param.name; });

TEST(MeshModelTest, MissingOrBrokenFileLeavesTheHolderEmpty) {
  std::unique_ptr<MeshModel> holder = std::make_unique<MeshModel>();
  EXPECT_FALSE(ReadModelFile("/nonexistent/HoleData.qlx", holder));
  EXPECT_EQ(holder, nullptr);
  EXPECT_EQ(ReadModelFileChecked("/nonexistent/HoleData.qlx", holder),
            ModelFileError::kCannotOpen);

  const test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "mesh_model_broken.qlx";
  ASSERT_TRUE(WriteFileAtomic(path, std::span<const uint8_t>(Cut(kLights))));
  holder = std::make_unique<MeshModel>();
  EXPECT_EQ(ReadModelFileChecked(path, holder), ModelFileError::kTruncated);
  EXPECT_EQ(holder, nullptr);
}

TEST(MeshModelTest, WriterRefusesCountsPastTheFileFields) {
  MeshModel model;
  model.groups.resize(1);
  model.groups[0].vertices.resize(65536);
  EXPECT_FALSE(SerializeModelFile(model).has_value());
}

}  // namespace
}  // namespace wz
