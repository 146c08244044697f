#include "session_registry.h"

#include <gtest/gtest.h>

namespace wz::service {
namespace {

TEST(SessionRegistryTest, ALoginOnASecondConnectionTakesTheUserOverAndTheOldOnesCloseKeepsIt) {
  SessionRegistry sessions;
  sessions.Open(1, "10.0.0.1");
  sessions.Open(2, "10.0.0.2");
  EXPECT_EQ(sessions.LoggedIn(1), nullptr);
  sessions.LogIn(1, TUserKey{3, "A", 1});
  EXPECT_EQ(sessions.ConnOfUser("A"), 1);
  EXPECT_EQ(sessions.LoggedIn(1)->location, LOC_LOBBY);

  sessions.LogOut(1);
  sessions.LogIn(2, TUserKey{3, "A", 2});
  EXPECT_EQ(sessions.LoggedIn(1), nullptr);
  EXPECT_TRUE(sessions.Close(1));
  EXPECT_EQ(sessions.ConnOfUser("A"), 2);
  EXPECT_EQ(sessions.Online().size(), 1u);

  EXPECT_TRUE(sessions.Close(2));
  EXPECT_FALSE(sessions.ConnOfUser("A"));
  EXPECT_FALSE(sessions.Close(2));
  EXPECT_EQ(sessions.Find(2), nullptr);
}

}  // namespace
}  // namespace wz::service
