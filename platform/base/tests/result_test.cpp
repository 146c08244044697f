#include "platform/base/result.h"

#include <gtest/gtest.h>

#include <string>

namespace wz {
namespace {

Result<int> Half(int value) {
  if (value % 2 != 0) return Result<int>::Failure(std::to_string(value) + " is odd");
  return value / 2;
}

TEST(ResultTest, HoldsTheValueOrWhyThereIsNone) {
  const Result<int> half = Half(8);
  ASSERT_TRUE(half);
  EXPECT_EQ(*half, 4);
  EXPECT_EQ(half.Error(), "");
  const Result<int> odd = Half(7);
  EXPECT_FALSE(odd);
  EXPECT_EQ(odd.Error(), "7 is odd");
}

TEST(ResultTest, ATextValueIsNoFailure) {
  const Result<std::string> text = std::string("fine");
  ASSERT_TRUE(text.Ok());
  EXPECT_EQ(*text, "fine");
  const auto failed = Result<std::string>::Failure("broken");
  EXPECT_FALSE(failed.Ok());
  EXPECT_EQ(failed.Error(), "broken");
}

Status Check(int value) {
  if (value < 0) return Status::Failure("below zero");
  return Status::Success();
}

TEST(StatusTest, SaysWhetherWorkSucceededAndWhyNot) {
  EXPECT_TRUE(Check(3));
  EXPECT_EQ(Check(3).Error(), "");
  EXPECT_FALSE(Check(-1));
  EXPECT_EQ(Check(-1).Error(), "below zero");
}

TEST(StatusTest, PassesOnTheFailureOfWorkWithAValue) {
  EXPECT_TRUE(Status::FailureOf(Half(8)));
  const Status odd = Status::FailureOf(Half(7));
  EXPECT_FALSE(odd);
  EXPECT_EQ(odd.Error(), "7 is odd");
}

}  // namespace
}  // namespace wz
