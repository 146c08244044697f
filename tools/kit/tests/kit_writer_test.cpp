#include <gtest/gtest.h>

#include "game/testing/temp_install.h"
#include "platform/base/files.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/hole_layout.h"
#include "tools/kit/hole_model.h"
#include "tools/kit/kit_writer.h"

namespace wz::tools {
namespace {

constexpr KitScope kOneHole = {1, 1, 1};

TEST(KitWriter, AnotherSeedLaysOutAnotherHole) {
  const HolePlan& plan = KitClubs()[0].holes[3];
  const HoleLayout a = PlanHole(plan, false, KitRandom(5));
  const HoleLayout b = PlanHole(plan, false, KitRandom(6));
  EXPECT_EQ(a.plan.length_yards, b.plan.length_yards);
  EXPECT_NE(BuildHoleModel(a), BuildHoleModel(b));
}

TEST(KitWriter, AFolderThatCannotBeWrittenIsReported) {
  testing::TempInstall install;
  // A file where the kit needs a folder: the kit stops there and names it.
  ASSERT_TRUE(WriteFileAtomic(install.Root() / "Info", std::string("not a folder")));
  const Status written = WriteKit(install.Root(), 1, kOneHole);
  ASSERT_FALSE(written);
  EXPECT_NE(written.Error().find("Info/"), std::string::npos) << written.Error();
}

}  // namespace
}  // namespace wz::tools
