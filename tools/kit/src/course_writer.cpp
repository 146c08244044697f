#include "tools/kit/course_writer.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "game/records/hole_record.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/course_textures.h"
#include "tools/kit/hole_layout.h"
#include "tools/kit/hole_model.h"
#include "tools/kit/palette_quantizer.h"

namespace wz::tools {

namespace {

// A ball as a latitude-longitude sphere; both ball models share the vertex count and the index
// list, only their size differs.
MeshModel BallModel(float radius) {
  constexpr int kRings = 8;
  constexpr int kSegments = 12;
  MeshModel model;
  ModelMaterial white;
  white.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  white.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
  model.materials.push_back(white);
  ModelGroup group;
  group.name = MakeModelName("BALL");
  group.material = 0;
  for (int r = 0; r <= kRings; ++r) {
    const double polar = std::numbers::pi * r / kRings;
    for (int s = 0; s <= kSegments; ++s) {
      const double azimuth = 2 * std::numbers::pi * s / kSegments;
      const Vector3 n(static_cast<float>(std::sin(polar) * std::cos(azimuth)),
                      static_cast<float>(std::cos(polar)),
                      static_cast<float>(std::sin(polar) * std::sin(azimuth)));
      group.vertices.push_back({Vector3(n.x * radius, n.y * radius, n.z * radius), n,
                                float(s) / kSegments, float(r) / kRings});
    }
  }
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      const auto at = [&](int rr, int ss) { return static_cast<uint16_t>(rr * (kSegments + 1) + ss); };
      // Clockwise seen from outside.
      for (uint16_t i : {at(r, s), at(r, s + 1), at(r + 1, s), at(r + 1, s), at(r, s + 1),
                         at(r + 1, s + 1)}) {
        group.indices.push_back(i);
      }
    }
  }
  model.groups.push_back(std::move(group));
  return model;
}

HoleRecord MakeHoleRecord(const HoleLayout& layout) {
  HoleRecord record;
  const std::string_view name = layout.plan.name;
  for (size_t i = 0; i < name.size() && i + 1 < record.name.size(); ++i) record.name[i] = name[i];
  record.length_yards = layout.plan.length_yards;
  record.tee_x = 0.0f;
  record.tee_z = 0.0f;
  record.aim_x = static_cast<float>(layout.aim_x);
  record.aim_z = static_cast<float>(layout.aim_z);
  record.green_x = static_cast<float>(layout.green_x);
  record.green_z = static_cast<float>(layout.green_z);
  record.par = layout.plan.par;
  return record;
}

}  // namespace

std::string HoleFolder(int32_t club, int32_t hole) {
  char text[40];
  std::snprintf(text, sizeof text, "Map/Club_%02d/Hole_%02d/", club, hole);
  return text;
}

void WriteCourseArt(KitOutput& out, const KitRandom& random) {
  for (const auto& [name, canvas] : GroundTextures(random.Fork(1))) {
    out.WriteImage("Texture/" + name + ".qli", ToPaletteImage(canvas));
  }
  for (const auto& [name, canvas] : NatureTextures(random.Fork(2))) {
    out.WriteImage("Nature/" + name + ".qli", ToPaletteImage(canvas));
  }
  // The game shows the picture numbered one above the pin's sky index: Sky01 .. Sky04.
  for (int32_t n = 0; n < kSkyCount; ++n) {
    char name[24];
    std::snprintf(name, sizeof name, "Sky/Sky%02d.qli", n + 1);
    out.WriteImage(name, ToPaletteImage(SkyPicture(random.Fork(100 + n), n)));
  }
  // About twice a real ball's size, so it stays visible from the cameras behind it.
  out.WriteModel("Image/Ball.qlx", BallModel(0.05f));
  out.WriteModel("Image/SBall.qlx", BallModel(0.025f));
}

void WriteCourses(KitOutput& out, const KitRandom& random, const KitScope& scope) {
  const auto& clubs = KitClubs();
  for (int32_t c = 0; c < scope.clubs && c < kKitClubCount; ++c) {
    for (int32_t h = 0; h < scope.holes_per_club && h < kHolesPerClub; ++h) {
      const KitRandom hole_random = random.Fork(static_cast<uint64_t>(1000 + c * 100 + h));
      const ClubPlan& club = clubs[static_cast<size_t>(c)];
      const HoleLayout layout =
          PlanHole(club.holes[static_cast<size_t>(h)], club.links, hole_random.Fork(1));
      const std::string folder = HoleFolder(c, h);
      out.WriteBytes(folder + "Hole.ini", WriteHoleRecord(MakeHoleRecord(layout)));
      out.WriteModel(folder + "HoleData.qlx", BuildHoleModel(layout));
      out.WriteImage(folder + "BHills.qli",
                     ToPaletteImage(HillsBackdrop(hole_random.Fork(2), club.links ? 0.8 : 0.2)));
    }
  }
}

}  // namespace wz::tools
