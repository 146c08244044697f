#include <gtest/gtest.h>

#include <cmath>

#include "tools/kit/course_catalog.h"
#include "tools/kit/hole_layout.h"

namespace wz::tools {
namespace {

// For every hole of the catalogue and a few seeds: the tee stands on the tee box, the aim point
// on the fairway (the green on a par 3), and the pin's whole 5-yard square on the green; the
// ground stays above 0 and the hole fits the course grid.
TEST(HoleLayout, EveryCatalogueHoleIsPlayableForAnySeed) {
  for (uint64_t seed : {1u, 2u, 99u}) {
    for (const ClubPlan& club : KitClubs()) {
      for (const HolePlan& plan : club.holes) {
        SCOPED_TRACE(std::string(plan.name) + " seed " + std::to_string(seed));
        const HoleLayout l = PlanHole(plan, club.links, KitRandom(seed));
        EXPECT_EQ(l.SurfaceAt(0, 0), SURFACE_TEE);
        EXPECT_EQ(l.SurfaceAt(l.aim_x, l.aim_z), plan.par == 3 ? SURFACE_GREEN : SURFACE_FAIRWAY);
        for (double dx = -5; dx <= 5; dx += 1) {
          for (double dz = -5; dz <= 5; dz += 1) {
            ASSERT_EQ(l.SurfaceAt(l.green_x + dx, l.green_z + dz), SURFACE_GREEN) << dx << "," << dz;
          }
        }
        EXPECT_LT(l.green_z + 80, 700);
        EXPECT_LT(std::abs(l.green_x) + l.bounds, 200);
        for (double z = -50; z < plan.length_yards + 80; z += 7) {
          for (double x = -130; x < 130; x += 7) ASSERT_GT(l.HeightAt(x, z), 0.0);
        }
        const double tilt = std::hypot(l.green_tilt_x, l.green_tilt_z);
        EXPECT_GT(tilt, 0.01);  // a green worth reading
        EXPECT_LT(tilt, 0.06);
      }
    }
  }
}

}  // namespace
}  // namespace wz::tools
