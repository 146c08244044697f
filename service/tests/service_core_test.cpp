#include "service_core.h"

#include <gtest/gtest.h>

#include "service_fixture.h"

namespace wz::service {
namespace {

TEST_F(ServiceCoreTest, LoggingOutFreesTheIdAndLeavesTheRoom) {
  const TUserKey a = Login(1, "A");
  const uint16_t room = RoomWith({a});
  core_->OnClosed(1);
  EXPECT_EQ(core_->Rooms().Find(room), nullptr);
  EXPECT_EQ(core_->OnlineCount(), 0u);
  EXPECT_EQ(Login(2, "A").ConnNo, 2);
}

}  // namespace
}  // namespace wz::service
