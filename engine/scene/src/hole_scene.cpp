#include "engine/scene/hole_scene.h"

#include <cstring>

#include "engine/assets/asset_paths.h"
#include "engine/scene/scene_lights.h"
#include "engine/scene/scene_textures.h"

namespace wz {

namespace {

constexpr DeviceColour kPlayerColours[kPlayerColourCount] = {
    {0.0f, 0.0f, 1.0f, 0.0f},  // blue
    {1.0f, 0.0f, 0.0f, 0.0f},  // red
    {0.9f, 0.9f, 0.9f, 0.0f},  // light grey
    {1.0f, 1.0f, 0.0f, 0.0f},  // yellow
};

// A 3 x 3-yard picture standing on y = 0 and facing -z.
void BuildFlagQuad(HoleScene& scene) {
  const Vector3 normal(0.0f, 0.0f, -1.0f);
  scene.flag_quad = {ModelVertex{{-1.5f, 3.0f, 0.0f}, normal, 0.0f, 0.0f},
                     ModelVertex{{1.5f, 3.0f, 0.0f}, normal, 1.0f, 0.0f},
                     ModelVertex{{-1.5f, 0.0f, 0.0f}, normal, 0.0f, 1.0f},
                     ModelVertex{{1.5f, 0.0f, 0.0f}, normal, 1.0f, 1.0f}};
  scene.flag_indices = {0, 1, 2, 2, 1, 3};
  scene.flag_quad_turned = scene.flag_quad;
}

// A ball model is usable when it has a first group to draw.
bool ReadBallModel(const InstallPaths& paths, std::string_view name,
                   std::unique_ptr<MeshModel>& holder) {
  const std::optional<std::filesystem::path> file =
      paths.Resolve(MakeAssetPath(AssetFolder::kImage, name));
  return file && ReadModelFile(*file, holder) && !holder->groups.empty();
}

}  // namespace

DeviceMaterial MakeCourseMaterial(const ModelMaterial& m) {
  DeviceMaterial d;
  d.diffuse = {m.diffuse.r, m.diffuse.g, m.diffuse.b, m.diffuse.a};
  d.ambient = {m.ambient.r, m.ambient.g, m.ambient.b, m.ambient.a};
  d.specular = {m.specular.r, m.specular.g, m.specular.b, m.specular.a};
  d.power = m.power;
  return d;
}

int32_t LoadHoleModels(HoleScene& scene, Device3D& device, const InstallPaths& paths,
                       int32_t course, int32_t hole, const CameraState& camera) {
  FreeHoleModels(scene);
  scene.course = course;
  scene.hole = hole;
  const std::optional<std::filesystem::path> course_file =
      paths.Resolve(MakeHolePath(course, hole, "HoleData.qlx"));
  if (!course_file || !ReadModelFile(*course_file, scene.course_model)) {
    FreeHoleModels(scene);
    return kSceneErrCourseModel;
  }
  if (!ReadBallModel(paths, "Ball.qlx", scene.ball_model)) {
    FreeHoleModels(scene);
    return kSceneErrBallModel;
  }
  if (!ReadBallModel(paths, "SBall.qlx", scene.small_ball_model)) {
    FreeHoleModels(scene);
    return kSceneErrSmallBallModel;
  }
  // Small balls are drawn with the large ball's index list, so both must have as many vertices.
  if (scene.small_ball_model->groups[0].vertices.size() !=
      scene.ball_model->groups[0].vertices.size()) {
    FreeHoleModels(scene);
    return kSceneErrBallModelsDiffer;
  }

  for (size_t i = 0; i < kPlayerColourCount; ++i) {
    scene.player_materials[i] = DeviceMaterial{};
    scene.player_materials[i].diffuse = kPlayerColours[i];
  }
  BuildFlagQuad(scene);
  scene.ball_vertices = scene.ball_model->groups[0].vertices;

  const std::vector<ModelMaterial>& materials = scene.course_model->materials;
  scene.material_textures.resize(materials.size());
  scene.course_materials.reserve(materials.size());
  for (const ModelMaterial& m : materials) scene.course_materials.push_back(MakeCourseMaterial(m));

  DeviceMaterial default_material;
  default_material.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
  default_material.ambient = {1.0f, 1.0f, 1.0f, 0.0f};
  device.SetMaterial(default_material);

  SetupScene(scene, device, paths);
  scene.billboard_heading = 0.0f;
  SetMainCamera(device, camera);
  return 0;
}

void SetupScene(HoleScene& scene, Device3D& device, const InstallPaths& paths) {
  if (!scene.course_model) return;
  const std::vector<ModelMaterial>& materials = scene.course_model->materials;
  scene.material_textures.resize(materials.size());
  scene.unreadable_textures.clear();
  auto note_unreadable = [&scene](const std::unique_ptr<Texture3D>& texture,
                                  const std::string& path) {
    if (!texture) scene.unreadable_textures.push_back(path);
  };
  for (size_t i = 0; i < materials.size(); ++i) {
    const MaterialTextureSource source = MaterialTexturePath(materials[i], scene.course, scene.hole);
    scene.material_textures[i] = CreateTextureFromImage(device, paths, source.path, source.keyed);
    // A material without a texture name asks for no picture.
    if (!NameOf(materials[i].texture_name).empty()) {
      note_unreadable(scene.material_textures[i], source.path);
    }
  }
  for (std::unique_ptr<Texture3D>& texture : scene.numbered_textures) texture.reset();
  for (const size_t number : {kFlagTexture, kFlagFromGreenTexture}) {
    const std::string path = MakeNatureTexturePath(static_cast<int32_t>(number));
    scene.numbered_textures[number] = CreateTextureFromImage(device, paths, path, true);
    note_unreadable(scene.numbered_textures[number], path);
  }

  device.SetRenderState(RenderState::kAmbient, 0);
  device.SetRenderState(RenderState::kZEnable, 1);
  device.SetRenderState(RenderState::kLighting, 1);
  device.SetRenderState(RenderState::kShadeMode, static_cast<uint32_t>(ShadeMode::kGouraud));
  device.SetRenderState(RenderState::kDitherEnable, 1);
  device.SetTextureStageState(TextureStageState::kColorArg1, static_cast<uint32_t>(TextureArg::kTexture));
  device.SetTextureStageState(TextureStageState::kColorArg2, static_cast<uint32_t>(TextureArg::kDiffuse));
  device.SetTextureStageState(TextureStageState::kColorOp, static_cast<uint32_t>(TextureOp::kModulate));
  device.SetTextureStageState(TextureStageState::kAlphaOp, static_cast<uint32_t>(TextureOp::kSelectArg1));
  device.SetTextureStageState(TextureStageState::kAlphaArg1, static_cast<uint32_t>(TextureArg::kTexture));

  const std::vector<ModelLight>& lights = scene.course_model->lights;
  for (size_t i = 0; i < lights.size() && i < Device3D::kMaxLights; ++i) {
    DeviceLight light;
    if (!MakeModelLight(lights[i], light)) continue;
    if (device.SetLight(static_cast<uint32_t>(i), light) == 0) {
      device.LightEnable(static_cast<uint32_t>(i), true);
    }
  }
}

void ReleaseTextures(HoleScene& scene) {
  for (std::unique_ptr<Texture3D>& texture : scene.material_textures) texture.reset();
  for (std::unique_ptr<Texture3D>& texture : scene.numbered_textures) texture.reset();
}

int32_t FreeHoleModels(HoleScene& scene) {
  ReleaseTextures(scene);
  std::vector<std::unique_ptr<Texture3D>>().swap(scene.material_textures);
  std::vector<DeviceMaterial>().swap(scene.course_materials);
  FreeModel(scene.course_model);
  FreeModel(scene.ball_model);
  FreeModel(scene.small_ball_model);
  std::vector<ModelVertex>().swap(scene.ball_vertices);
  scene.sky = SkyPicture{};
  return 0;
}

int32_t DrawModelVertices(HoleScene& scene, Device3D& device,
                          std::span<const ModelVertex> vertices, std::span<const uint16_t> indices) {
  static_assert(sizeof(DeviceVertex) == sizeof(ModelVertex));
  scene.draw_buffer.resize(vertices.size());
  if (!vertices.empty()) {
    std::memcpy(static_cast<void*>(scene.draw_buffer.data()), vertices.data(), vertices.size() * sizeof(ModelVertex));
  }
  return device.DrawIndexedTriangleList(scene.draw_buffer, indices);
}

}  // namespace wz
