#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "recent_map.h"
#include "token_bucket.h"

namespace wz::service {

// How many wrong passwords the service checks before it makes the guesser wait.
//
// Three bounds, each of which an attacker can spend only on himself:
// - one ID from one address: a few failures free, then a wait that doubles with each further
//   failure. It holds the guessing address only; the owner's other addresses are not touched.
// - one address over all IDs (one password tried on many accounts): a small burst, then a steady
//   trickle. It never bars an ID at an address where that ID has logged in before.
// - one ID over all addresses it has never logged in from (guesses spread over many addresses):
//   a small burst, then a trickle. Only strangers' addresses wait: the owner still logs in from
//   any address where he has logged in before, and from any address once the attack stops.
// A check is charged before the hash runs, so that logins sent at once cannot pass together, and
// given back when the password was right.
struct LoginLimitSettings {
  uint32_t free_failures = 5;
  uint32_t first_wait_ms = 30000;
  uint32_t longest_wait_ms = 15 * 60000;
  uint32_t address_failure_burst = 30;
  uint32_t address_failures_per_minute = 1;
  uint32_t id_failure_burst = 20;
  uint32_t id_failures_per_minute = 1;
  size_t known_addresses_per_id = 8;
  uint32_t forget_failures_ms = 24 * 3600 * 1000;
  size_t remembered = 100000;  // entries of each kind kept at most
};

class LoginLimits {
 public:
  explicit LoginLimits(LoginLimitSettings settings);

  // What a login may do: check its password now, or be told to come back later. A check that
  // was charged against the address's and the ID's allowances says so, so that the charge can be
  // given back.
  struct Admission {
    bool check = false;
    bool charged = false;
  };
  Admission Admit(const std::string& user_id, const std::string& address, TimeStamp now);
  // The password was checked: right ones clear the failures of the ID at the address and make
  // the address one the ID is known at; wrong ones stay counted.
  void Checked(const std::string& user_id, const std::string& address, Admission admission,
               bool right, TimeStamp now);
  // The check was admitted but never made (the service could not take it on).
  void Dropped(const std::string& user_id, const std::string& address, Admission admission,
               TimeStamp now);

 private:
  struct Failures {
    uint32_t count = 0;
    TimeStamp last = 0;
  };

  bool Known(const std::string& user_id, const std::string& address);
  uint32_t WaitAfter(uint32_t failures) const;
  void GiveBack(const std::string& user_id, const std::string& address, TimeStamp now);
  void Forget(TimeStamp now);

  LoginLimitSettings settings_;
  RecentMap<Failures> pairs_;            // ID and address
  RecentMap<TokenBucket> addresses_;     // failures from an address over all IDs
  RecentMap<TokenBucket> ids_;           // failures for an ID from unknown addresses
  RecentMap<std::vector<std::string>> known_;  // addresses an ID has logged in from, newest last
};

}  // namespace wz::service
