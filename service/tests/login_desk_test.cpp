#include <gtest/gtest.h>

#include "service_fixture.h"

namespace wz::service {
namespace {

using LoginDeskTest = ServiceCoreTest;

TEST_F(LoginDeskTest, ASecondLoginTakesOverAndTheOldConnectionsEndLeavesItAlone) {
  const TUserKey first = Login(1, "A");
  RoomWith({first});
  const TUserKey second = Login(2, "A");
  EXPECT_EQ(second.ConnNo, 2);
  EXPECT_EQ(outbox_.closed, std::vector<int32_t>{1});
  EXPECT_EQ(outbox_.Take(1, PKT_NOTICE).size(), 1u);
  EXPECT_EQ(core_->Rooms().Count(), 0u);

  core_->OnClosed(1);
  EXPECT_TRUE(core_->IsLoggedIn(2));
  EXPECT_EQ(core_->SendToUsers(EncodeNotice(NOTICE_RESTRICT), "A"), 1u);
  EXPECT_EQ(outbox_.Take(2, PKT_NOTICE).size(), 1u);
}

}  // namespace
}  // namespace wz::service
