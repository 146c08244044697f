#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wz::service {

// The cost of the password hashes. A throw-away database of a test run uses the lowest cost so
// thousands of test logins stay quick; a kept database uses a cost fit for stored passwords.
enum class HashCost { kStored, kThrowAway };

// These take tens of milliseconds at the stored cost and touch nothing shared, so any thread may
// run them.

// The libsodium password hash string of a password; empty when hashing fails (out of memory).
std::optional<std::string> HashPassword(std::string_view password, HashCost cost);
// True when the password is the one the stored hash string was made from.
bool PasswordMatches(const std::string& stored_hash, std::string_view password);

}  // namespace wz::service
