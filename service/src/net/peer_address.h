#pragma once

#include <asio.hpp>

#include <cstdio>
#include <string>

namespace wz::service {

// The sender a connection counts for in the limits per address: an IPv4 address, or the /64
// network of an IPv6 address (one subscriber's share, which he can spread over at will).
inline std::string PeerAddressKey(const asio::ip::address& address) {
  if (address.is_v4()) return address.to_v4().to_string();
  const asio::ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  const asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
  char text[40];
  std::snprintf(text, sizeof text, "%02x%02x:%02x%02x:%02x%02x:%02x%02x::/64", bytes[0], bytes[1],
                bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]);
  return text;
}

}  // namespace wz::service
