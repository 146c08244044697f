#include "address_quota.h"

namespace wz::service {

bool AddressQuota::Open(const std::string& address) {
  Count& count = counts_[address];
  if (count.connections >= limits_.connections || count.unfinished >= limits_.unfinished_logins) {
    if (count.connections == 0) counts_.erase(address);
    return false;
  }
  ++count.connections;
  ++count.unfinished;
  return true;
}

void AddressQuota::LoggedIn(const std::string& address) {
  const auto found = counts_.find(address);
  if (found != counts_.end() && found->second.unfinished > 0) --found->second.unfinished;
}

void AddressQuota::Closed(const std::string& address, bool logged_in) {
  const auto found = counts_.find(address);
  if (found == counts_.end()) return;
  if (found->second.connections > 0) --found->second.connections;
  if (!logged_in && found->second.unfinished > 0) --found->second.unfinished;
  if (found->second.connections == 0) counts_.erase(found);
}

}  // namespace wz::service
