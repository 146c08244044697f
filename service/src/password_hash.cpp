#include "password_hash.h"

#include <sodium.h>

namespace wz::service {

std::optional<std::string> HashPassword(std::string_view password, HashCost cost) {
  const bool throw_away = cost == HashCost::kThrowAway;
  // Argon2id at 19 MiB and two passes for kept passwords; the minimum for throw-away ones.
  const unsigned long long ops = throw_away ? crypto_pwhash_OPSLIMIT_MIN : 2;
  const size_t memory = throw_away ? crypto_pwhash_MEMLIMIT_MIN : size_t{19} << 20;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, password.data(), password.size(), ops, memory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  std::string text(hash);
  sodium_memzero(hash, sizeof hash);
  return text;
}

bool PasswordMatches(const std::string& stored_hash, std::string_view password) {
  return crypto_pwhash_str_verify(stored_hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace wz::service
