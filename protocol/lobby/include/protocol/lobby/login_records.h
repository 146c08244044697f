#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/lobby/user_records.h"

namespace wz {

// PKT_DISPATCH: the dispatch server names the game server.
struct DispatchAnswer {
  static constexpr size_t kSize = 33;
  static constexpr size_t kHostWidth = 25;

  std::string host;
  int32_t port = 0;
};
static_assert(4 + DispatchAnswer::kHostWidth + 4 == DispatchAnswer::kSize);

std::vector<uint8_t> EncodeDispatch(const DispatchAnswer& answer);
// Empty when the body is short or the port is outside 0..65535.
std::optional<DispatchAnswer> DecodeDispatch(std::span<const uint8_t> body);

// The 25-byte password field of a login request.
using ScrambledPassword = std::array<uint8_t, 25>;
inline constexpr size_t kMaxPasswordLength = 12;

// Scrambles a password with a generator seeded by the first character of the user ID: byte 0 is
// the length, then one uint16 (character + draw) per character. Empty when the password is longer
// than the field holds.
std::optional<ScrambledPassword> ScramblePassword(std::string_view password,
                                                  std::string_view user_id);
// The reverse; empty when the field is not a valid scrambled password for that user ID.
std::optional<std::string> UnscramblePassword(const ScrambledPassword& field,
                                              std::string_view user_id);

// PKT_LOGIN, client to service.
struct LoginRequest {
  static constexpr size_t kSize = 63;

  TUserKey key;
  ScrambledPassword password{};
  uint8_t web = 0;
  std::string version;    // char[11]
  std::string site_code;  // char[3]
};
static_assert(4 + TUserKey::kSize + 25 + 1 + 1 + 11 + 3 == LoginRequest::kSize);

std::vector<uint8_t> EncodeLoginRequest(const LoginRequest& request);
std::optional<LoginRequest> DecodeLoginRequest(std::span<const uint8_t> body);

// PKT_LOGIN, service to client.
struct LoginAnswer {
  static constexpr size_t kSize = 31;

  TUserKey key;
  uint16_t server_index = 0;
  std::string account_class;  // char[2]
  std::string member_class;   // char[2]
  uint8_t restricted = 0;
  uint16_t result = 0;
};
static_assert(4 + TUserKey::kSize + 2 + 2 + 2 + 1 + 2 == LoginAnswer::kSize);

std::vector<uint8_t> EncodeLoginAnswer(const LoginAnswer& answer);
std::optional<LoginAnswer> DecodeLoginAnswer(std::span<const uint8_t> body);

// Requests that carry only the code and a user key (PKT_MY_INFO, PKT_USER_INFO, PKT_FRIEND_LIST).
inline constexpr size_t kKeyRequestSize = 4 + TUserKey::kSize;
std::vector<uint8_t> EncodeKeyRequest(int32_t code, const TUserKey& key);
std::optional<TUserKey> DecodeKeyRequest(std::span<const uint8_t> body);

}  // namespace wz
