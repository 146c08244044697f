#include "tools/kit/hole_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "tools/kit/numbered_name.h"

namespace wz::tools {

namespace {

// A group's vertex and index counts are 16-bit in the file.
constexpr size_t kMaxGroupVertices = 60000;
constexpr size_t kMaxGroupIndices = 65535;

struct GroundMaterial {
  SurfaceKind kind;
  std::string_view group_prefix;
  std::string_view texture;
  double tile_yards;  // one texture repeat
};

// Indexed by SurfaceKind. The texture names must not begin with "T" or "B": the scene reads
// those from Nature\ and from the hole's folder.
constexpr std::array<GroundMaterial, kSurfaceKindCount> kGround = {{
    {SURFACE_TEE, "TEE", "GrassTee.bmp", 6},
    {SURFACE_FAIRWAY, "FWY", "Fairway.bmp", 16},
    {SURFACE_GREEN, "GRE", "Green.bmp", 10},
    {SURFACE_ROUGH, "ROU", "Rough.bmp", 10},
    {SURFACE_BUNKER, "BNK", "Sand.bmp", 8},
    {SURFACE_WAY, "WAY", "CartWay.bmp", 6},
    {SURFACE_WATER, "WTR", "Water.bmp", 20},
    {SURFACE_OUT_OF_BOUNDS, "OOB", "OutRough.bmp", 12},
    {SURFACE_OTHER_GREEN, "OGR", "Green.bmp", 10},
}};
static_assert(kGround.size() == kSurfaceKindCount);

constexpr uint16_t kBackdropMaterial = kSurfaceKindCount;
constexpr uint16_t kFirstTreeMaterial = kBackdropMaterial + 1;
constexpr float kBackdropTopV = 2.0f / 128.0f;  // the backdrop picture is 128 rows high
constexpr float kBackdropFootV = 127.5f / 128.0f;  // the middle of its bottom row
constexpr double kBackdropClearance = 40;  // yards between the ground's corners and the hills
constexpr double kBackdropBeyondGreen = 260;  // yards from the ground's middle, past its ends
constexpr double kBackdropFarthest = 760;  // from either end of the course, within the views' depth
constexpr double kBackdropHeight = 70;
// Deep enough that a camera high over the course, looking past its edge, still meets the skirt.
constexpr double kBackdropSkirtBottom = -400;
// The ground's own normals shade it; trees only nod toward their side, so that a tree seen against
// the sun (a billboard turned toward the camera, or the shaded side of a cross) is still lit.
constexpr double kTreeSideShading = 0.4;
constexpr int32_t kTreeTextures = 5;  // Nature\T001 .. T005

ModelMaterial MakeMaterial(std::string_view texture) {
  ModelMaterial m;
  m.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  m.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
  m.texture_name = MakeModelName(texture);
  return m;
}

Vector3 V(double x, double y, double z) {
  return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// Builds the ground groups of one kind, sharing vertices inside a group.
class GroundGroups {
 public:
  GroundGroups(const GroundMaterial& material, uint16_t material_index)
      : material_(material), material_index_(material_index) {}

  void AddTriangle(const GroundTriangle& triangle, const HoleLayout& layout) {
    if (groups_.empty() || groups_.back().vertices.size() + 3 > kMaxGroupVertices ||
        groups_.back().indices.size() + 3 > kMaxGroupIndices) {
      groups_.emplace_back();
      groups_.back().name = MakeModelName(NumberedName(material_.group_prefix, int(groups_.size()), ""));
      groups_.back().material = material_index_;
      index_.clear();
    }
    ModelGroup& group = groups_.back();
    for (const GroundPoint& corner : triangle.corners) {
      auto found = index_.find(corner);
      if (found == index_.end()) {
        const double x = corner.x;
        const double z = corner.z;
        const bool water = material_.kind == SURFACE_WATER;
        const double y = water ? layout.water_level : layout.HeightAt(x, z);
        const double e = 0.5;
        const double dx = water ? 0 : layout.HeightAt(x + e, z) - layout.HeightAt(x - e, z);
        const double dz = water ? 0 : layout.HeightAt(x, z + e) - layout.HeightAt(x, z - e);
        const double n = std::sqrt(dx * dx + dz * dz + 4 * e * e);
        ModelVertex v;
        v.position = V(x, y, z);
        v.normal = V(-dx / n, 2 * e / n, -dz / n);
        v.tu = static_cast<float>(x / material_.tile_yards);
        v.tv = static_cast<float>(-z / material_.tile_yards);
        found = index_.emplace(corner, static_cast<uint16_t>(group.vertices.size())).first;
        group.vertices.push_back(v);
      }
      group.indices.push_back(found->second);
    }
  }

  std::vector<ModelGroup> Take() { return std::move(groups_); }

 private:
  GroundMaterial material_;
  uint16_t material_index_;
  std::vector<ModelGroup> groups_;
  std::map<GroundPoint, uint16_t> index_;
};

// A quad of four corners given clockwise as the viewer sees its front: top-left, top-right,
// bottom-left, bottom-right, like the flag picture.
void AddQuad(ModelGroup& group, const Vector3& tl, const Vector3& tr, const Vector3& bl,
             const Vector3& br, const Vector3& normal, float u_repeat, float v_top = 0.0f,
             float v_bottom = 1.0f) {
  const auto base = static_cast<uint16_t>(group.vertices.size());
  group.vertices.push_back({tl, normal, 0.0f, v_top});
  group.vertices.push_back({tr, normal, u_repeat, v_top});
  group.vertices.push_back({bl, normal, 0.0f, v_bottom});
  group.vertices.push_back({br, normal, u_repeat, v_bottom});
  for (uint16_t i : {0, 1, 2, 2, 1, 3}) group.indices.push_back(static_cast<uint16_t>(base + i));
}

void AddGround(MeshModel& model, const HoleLayout& layout) {
  std::vector<GroundGroups> kinds;
  for (size_t k = 0; k < kGround.size(); ++k) kinds.emplace_back(kGround[k], uint16_t(k));
  for (const GroundTriangle& t : BuildGroundTriangles(layout)) {
    kinds[static_cast<size_t>(t.kind)].AddTriangle(t, layout);
  }
  for (GroundGroups& kind : kinds) {
    for (ModelGroup& g : kind.Take()) model.groups.push_back(std::move(g));
  }
}

// Hills on an oval ring around the hole, facing inward; their picture is keyed above the skyline.
// The ring reaches well beyond the green, but never so far that a camera at the other end of
// the course sees its far side cut off by the views' 800-yard depth; at the corners of the ground
// it keeps a clearance. A skirt in the colour of the hills' foot hangs far below the ground, so
// that no sky shows between the course's edge and the hills.
void AddBackdrop(MeshModel& model, const HoleLayout& layout) {
  ModelGroup group;
  group.name = MakeModelName("BAK01");
  group.material = kBackdropMaterial;
  const GroundExtent ground = GroundExtentOf(layout);
  const double cx = (ground.x0 + ground.x1) / 2;
  const double cz = (ground.z0 + ground.z1) / 2;
  const double half_x = (ground.x1 - ground.x0) / 2;
  const double half_z = (ground.z1 - ground.z0) / 2;
  const double reach_z = std::min(half_z + kBackdropBeyondGreen, kBackdropFarthest - half_z);
  // Wide enough that the ground's corners lie the clearance inside the oval.
  const double corner_z = half_z / (reach_z - kBackdropClearance);
  const double reach_x = half_x / std::sqrt(1 - corner_z * corner_z) + kBackdropClearance;
  // Where the oval must come nearer to the ends of a long hole, the hills are lower, so that they
  // do not tower over its green.
  const double height = kBackdropHeight * std::min(1.0, (reach_z - half_z) / kBackdropBeyondGreen + 0.3);
  const int segments = 24;
  for (int s = 0; s < segments; ++s) {
    const double a0 = 2 * std::numbers::pi * s / segments;
    const double a1 = 2 * std::numbers::pi * (s + 1) / segments;
    const Vector3 left = V(cx + reach_x * std::sin(a0), 1, cz + reach_z * std::cos(a0));
    const Vector3 right = V(cx + reach_x * std::sin(a1), 1, cz + reach_z * std::cos(a1));
    const double mid = (a0 + a1) / 2;
    const Vector3 inward = V(-std::sin(mid), 0, -std::cos(mid));
    // Seen from the middle, a larger angle lies further to the right. The top starts two texel
    // rows into the keyed sky of the picture and the foot ends in the middle of its bottom row,
    // so that linear filtering never wraps one edge over the other as a line across the view.
    AddQuad(group, V(left.x, height, left.z), V(right.x, height, right.z), left, right, inward, 2.0f,
            kBackdropTopV, kBackdropFootV);
    AddQuad(group, left, right, V(left.x, kBackdropSkirtBottom, left.z),
            V(right.x, kBackdropSkirtBottom, right.z), inward, 2.0f, kBackdropFootV, kBackdropFootV);
  }
  model.groups.push_back(std::move(group));
}

// Mostly up, a little toward the side the quad faces (x, z).
Vector3 TreeNormal(double x, double z) {
  const double n = std::sqrt(1 + kTreeSideShading * kTreeSideShading * (x * x + z * z));
  return V(kTreeSideShading * x / n, 1 / n, kTreeSideShading * z / n);
}

void AddTrees(MeshModel& model, const HoleLayout& layout) {
  int number = 0;
  for (const TreeSpot& tree : layout.trees) {
    ++number;
    ModelGroup group;
    group.material = static_cast<uint16_t>(kFirstTreeMaterial + tree.texture - 1);
    const double base = layout.HeightAt(tree.x, tree.z) - 0.3;
    const double half = tree.height * 0.36;
    const double top = base + tree.height;
    if (tree.turning) {
      // A billboard facing -z; the game turns it toward the camera about its centre.
      group.name = MakeModelName(NumberedName("RST", number, "T"));
      AddQuad(group, V(tree.x - half, top, tree.z), V(tree.x + half, top, tree.z),
              V(tree.x - half, base, tree.z), V(tree.x + half, base, tree.z), TreeNormal(0, -1), 1.0f);
    } else {
      // Two crossed quads, each with a front on both sides.
      group.name = MakeModelName(NumberedName("SST", number, "T"));
      const std::array<std::pair<double, double>, 4> directions = {
          {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
      for (const auto& [dx, dz] : directions) {
        const Vector3 normal = TreeNormal(dz, -dx);
        AddQuad(group, V(tree.x - dx * half, top, tree.z - dz * half),
                V(tree.x + dx * half, top, tree.z + dz * half),
                V(tree.x - dx * half, base, tree.z - dz * half),
                V(tree.x + dx * half, base, tree.z + dz * half), normal, 1.0f);
      }
    }
    model.groups.push_back(std::move(group));
  }
}

ModelLight Directional(Vector3 direction, ColourValue colour) {
  ModelLight light;
  light.type = kLightDirectional;
  light.direction = direction;
  light.colour = colour;
  return light;
}

}  // namespace

MeshModel BuildHoleModel(const HoleLayout& layout) {
  MeshModel model;
  for (const GroundMaterial& g : kGround) model.materials.push_back(MakeMaterial(g.texture));
  model.materials.push_back(MakeMaterial(kHoleBackdropTexture));
  for (int t = 1; t <= kTreeTextures; ++t) {
    char name[16];
    std::snprintf(name, sizeof name, "T%03d.bmp", t);
    model.materials.push_back(MakeMaterial(name));
  }
  AddGround(model, layout);
  AddBackdrop(model, layout);
  AddTrees(model, layout);
  model.lights.push_back(Directional(Vector3(0.38f, -0.78f, 0.5f), {1.0f, 0.97f, 0.9f, 1.0f}));
  model.lights.push_back(Directional(Vector3(-0.5f, -0.45f, -0.74f), {0.38f, 0.4f, 0.46f, 1.0f}));
  return model;
}

}  // namespace wz::tools
