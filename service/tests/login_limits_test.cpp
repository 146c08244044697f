#include "login_limits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wz::service {
namespace {

constexpr uint32_t kMinute = 60000;

// One login attempt: its ID and address, the time it comes (ms after the start), whether the
// password is checked, and whether it is right when it is.
struct Attempt {
  std::string id;
  std::string address;
  uint32_t at = 0;
  bool checked = false;
  bool right = false;
};

struct Case {
  const char* what;
  std::vector<std::string> known;  // addresses VICTIM logged in from before
  std::vector<Attempt> attempts;
};

std::vector<Attempt> Repeat(int count, const std::string& id, const std::string& address,
                            uint32_t at, bool checked) {
  return std::vector<Attempt>(static_cast<size_t>(count), Attempt{id, address, at, checked, false});
}

std::vector<Attempt> Join(std::vector<std::vector<Attempt>> parts) {
  std::vector<Attempt> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(LoginLimitsTest, GuessesWaitLongerAndLongerWhileTheOwnerStillLogsIn) {
  const LoginLimitSettings s;
  std::vector<Attempt> many_addresses;
  for (uint32_t i = 0; i < s.id_failure_burst; ++i) {
    many_addresses.push_back({"VICTIM", "10.0.0." + std::to_string(i), 0, true, false});
  }
  std::vector<Attempt> many_ids;
  for (uint32_t i = 0; i < s.address_failure_burst; ++i) {
    many_ids.push_back({"ID" + std::to_string(i), "10.1.1.1", 0, true, false});
  }
  const std::vector<Case> cases = {
      {"one ID from one address: the free failures, then doubling waits",
       {},
       Join({Repeat(5, "VICTIM", "A", 0, true),
             {{"VICTIM", "A", 29999, false}, {"VICTIM", "A", 30000, true},
              {"VICTIM", "A", 30000 + 59999, false}, {"VICTIM", "A", 30000 + 60000, true}},
             // The owner elsewhere is not held up, and the right password clears the failures.
             {{"VICTIM", "B", 1000, true, true}}})},
      {"a right password clears the failures of its address",
       {},
       Join({Repeat(4, "VICTIM", "A", 0, true), {{"VICTIM", "A", 0, true, true}},
             Repeat(5, "VICTIM", "A", 0, true), {{"VICTIM", "A", 0, false}}})},
      {"one ID from many addresses: strangers wait, the owner's known address does not",
       {"HOME"},
       Join({many_addresses,
             {{"VICTIM", "10.9.9.9", 0, false}, {"VICTIM", "HOME", 0, true, true},
              {"VICTIM", "10.9.9.9", kMinute, true}}})},
      {"one address over many IDs: it waits, an ID known there does not",
       {"10.1.1.1"},
       Join({many_ids,
             {{"OTHER", "10.1.1.1", 0, false}, {"VICTIM", "10.1.1.1", 0, true, true},
              {"OTHER", "10.1.1.1", kMinute, true}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginLimits limits(s);
    for (const std::string& address : c.known) {
      const LoginLimits::Admission admission = limits.Admit("VICTIM", address, 0);
      limits.Checked("VICTIM", address, admission, true, 0);
    }
    for (size_t i = 0; i < c.attempts.size(); ++i) {
      const Attempt& a = c.attempts[i];
      const LoginLimits::Admission admission = limits.Admit(a.id, a.address, a.at);
      EXPECT_EQ(admission.check, a.checked) << "attempt " << i << " of " << a.id << " at " << a.at;
      limits.Checked(a.id, a.address, admission, a.right, a.at);
    }
  }
}

TEST(LoginLimitsTest, ChecksSentAtOnceCountBeforeTheyAreDoneAndDroppedOnesAreGivenBack) {
  LoginLimits limits{LoginLimitSettings{}};
  std::vector<LoginLimits::Admission> in_flight;
  for (int i = 0; i < 5; ++i) in_flight.push_back(limits.Admit("VICTIM", "A", 0));
  EXPECT_FALSE(limits.Admit("VICTIM", "A", 0).check);
  for (const LoginLimits::Admission& admission : in_flight) {
    limits.Dropped("VICTIM", "A", admission, 0);
  }
  EXPECT_TRUE(limits.Admit("VICTIM", "A", 0).check);
}

}  // namespace
}  // namespace wz::service
