#include "login_limits.h"

#include <algorithm>

namespace wz::service {
namespace {

std::string PairKey(const std::string& user_id, const std::string& address) {
  // IDs never hold a NUL, so the pair cannot be read two ways.
  std::string key = user_id;
  key.push_back('\0');
  key.append(address);
  return key;
}

}  // namespace

LoginLimits::LoginLimits(LoginLimitSettings settings)
    : settings_(settings),
      pairs_(settings.remembered),
      addresses_(settings.remembered),
      ids_(settings.remembered),
      known_(settings.remembered) {}

uint32_t LoginLimits::WaitAfter(uint32_t failures) const {
  if (failures < settings_.free_failures) return 0;
  const uint32_t doublings = std::min<uint32_t>(failures - settings_.free_failures, 31);
  const uint64_t wait = uint64_t{settings_.first_wait_ms} << doublings;
  return static_cast<uint32_t>(std::min<uint64_t>(wait, settings_.longest_wait_ms));
}

bool LoginLimits::Known(const std::string& user_id, const std::string& address) {
  const std::vector<std::string>* addresses = known_.Find(user_id);
  return addresses != nullptr &&
         std::find(addresses->begin(), addresses->end(), address) != addresses->end();
}

void LoginLimits::Forget(TimeStamp now) {
  pairs_.ForgetOldest(
      [&](const Failures& failures) {
        return HasElapsed(now, failures.last, settings_.forget_failures_ms);
      });
  addresses_.ForgetOldest([&](TokenBucket& bucket) { return bucket.Full(now); });
  ids_.ForgetOldest([&](TokenBucket& bucket) { return bucket.Full(now); });
}

LoginLimits::Admission LoginLimits::Admit(const std::string& user_id, const std::string& address,
                                          TimeStamp now) {
  Forget(now);
  Failures& failures = pairs_.Touch(PairKey(user_id, address), [] { return Failures{}; });
  if (failures.count > 0 && !HasElapsed(now, failures.last, WaitAfter(failures.count))) return {};
  Admission admission{true, false};
  if (!Known(user_id, address)) {
    const auto fresh = [&](uint32_t burst, uint32_t per_minute) {
      return [=] { return TokenBucket(burst, per_minute, now); };
    };
    TokenBucket& by_address = addresses_.Touch(
        address, fresh(settings_.address_failure_burst, settings_.address_failures_per_minute));
    if (!by_address.Take(now)) return {};
    TokenBucket& by_id =
        ids_.Touch(user_id, fresh(settings_.id_failure_burst, settings_.id_failures_per_minute));
    if (!by_id.Take(now)) {
      if (TokenBucket* again = addresses_.Find(address)) again->Return(now);
      return {};
    }
    admission.charged = true;
  }
  ++failures.count;
  failures.last = now;
  return admission;
}

void LoginLimits::GiveBack(const std::string& user_id, const std::string& address,
                           TimeStamp now) {
  if (TokenBucket* bucket = addresses_.Find(address)) bucket->Return(now);
  if (TokenBucket* bucket = ids_.Find(user_id)) bucket->Return(now);
}

void LoginLimits::Checked(const std::string& user_id, const std::string& address,
                          Admission admission, bool right, TimeStamp now) {
  if (!admission.check) return;
  if (!right) {
    // The wait runs from the verdict, however long the check waited for its turn.
    pairs_.Touch(PairKey(user_id, address), [] { return Failures{}; }).last = now;
    return;
  }
  pairs_.Erase(PairKey(user_id, address));
  if (admission.charged) GiveBack(user_id, address, now);
  std::vector<std::string>& addresses =
      known_.Touch(user_id, [] { return std::vector<std::string>{}; });
  const auto found = std::find(addresses.begin(), addresses.end(), address);
  if (found != addresses.end()) addresses.erase(found);
  if (addresses.size() >= settings_.known_addresses_per_id) addresses.erase(addresses.begin());
  addresses.push_back(address);
}

void LoginLimits::Dropped(const std::string& user_id, const std::string& address,
                          Admission admission, TimeStamp now) {
  if (!admission.check) return;
  if (Failures* failures = pairs_.Find(PairKey(user_id, address))) {
    if (failures->count > 0) --failures->count;
  }
  if (admission.charged) GiveBack(user_id, address, now);
}

}  // namespace wz::service
