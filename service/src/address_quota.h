#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace wz::service {

struct AddressLimits {
  size_t connections = 256;        // a household or an office behind one address
  size_t unfinished_logins = 32;   // connections not logged in yet
};

// Counts the game connections of each address, so that one address cannot take the service's
// descriptors, nor fill it with connections that never log in.
class AddressQuota {
 public:
  explicit AddressQuota(AddressLimits limits) : limits_(limits) {}

  // Counts a new connection as not logged in; false, counting nothing, when the address has
  // reached either limit.
  bool Open(const std::string& address);
  void LoggedIn(const std::string& address);
  void Closed(const std::string& address, bool logged_in);

 private:
  struct Count {
    size_t connections = 0;
    size_t unfinished = 0;
  };
  AddressLimits limits_;
  std::map<std::string, Count, std::less<>> counts_;
};

}  // namespace wz::service
