#include "protocol/lobby/login_records.h"

#include "protocol/frame/packet_codes.h"

namespace wz {
namespace {

// The generator of the password scramble: a 32-bit linear congruential state; each draw advances
// it and scales it into [0, range).
class ScrambleGenerator {
 public:
  explicit ScrambleGenerator(uint32_t seed) : state_(seed) {}
  uint32_t Draw(uint32_t range) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(state_) * range) >> 32);
  }

 private:
  uint32_t state_;
};

constexpr uint32_t kScrambleRange = 255;

uint32_t ScrambleSeed(std::string_view user_id) {
  return user_id.empty() ? 0u : static_cast<unsigned char>(user_id.front());
}

}  // namespace

std::optional<ScrambledPassword> ScramblePassword(std::string_view password,
                                                  std::string_view user_id) {
  if (password.size() > kMaxPasswordLength) return std::nullopt;
  ScrambledPassword field{};
  ScrambleGenerator generator(ScrambleSeed(user_id));
  field[0] = static_cast<uint8_t>(password.size());
  for (size_t i = 0; i < password.size(); ++i) {
    const uint32_t value = static_cast<unsigned char>(password[i]) + generator.Draw(kScrambleRange);
    field[1 + 2 * i] = static_cast<uint8_t>(value);
    field[2 + 2 * i] = static_cast<uint8_t>(value >> 8);
  }
  return field;
}

std::optional<std::string> UnscramblePassword(const ScrambledPassword& field,
                                              std::string_view user_id) {
  const size_t length = field[0];
  if (length > kMaxPasswordLength) return std::nullopt;
  ScrambleGenerator generator(ScrambleSeed(user_id));
  std::string password;
  for (size_t i = 0; i < length; ++i) {
    const uint32_t value = field[1 + 2 * i] | (field[2 + 2 * i] << 8);
    const uint32_t draw = generator.Draw(kScrambleRange);
    if (value < draw || value - draw > 255 || value - draw == 0) return std::nullopt;
    password.push_back(static_cast<char>(value - draw));
  }
  for (size_t i = 1 + 2 * length; i < field.size(); ++i) {
    if (field[i] != 0) return std::nullopt;
  }
  return password;
}

std::vector<uint8_t> EncodeDispatch(const DispatchAnswer& answer) {
  ByteWriter out(DispatchAnswer::kSize);
  out.I32(PKT_DISPATCH).Chars(answer.host, DispatchAnswer::kHostWidth).I32(answer.port);
  return out.Take();
}

std::optional<DispatchAnswer> DecodeDispatch(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  DispatchAnswer answer;
  answer.host = in.Chars(DispatchAnswer::kHostWidth);
  answer.port = in.I32();
  if (!in.Ok() || answer.port < 0 || answer.port > 65535) return std::nullopt;
  return answer;
}

std::vector<uint8_t> EncodeLoginRequest(const LoginRequest& request) {
  ByteWriter out(LoginRequest::kSize);
  out.I32(PKT_LOGIN);
  WriteUserKey(out, request.key);
  out.Bytes(request.password).U8(0).U8(request.web).Chars(request.version, 11).Chars(
      request.site_code, 3);
  return out.Take();
}

std::optional<LoginRequest> DecodeLoginRequest(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  LoginRequest request;
  request.key = ReadUserKey(in);
  const std::span<const uint8_t> password = in.Bytes(request.password.size());
  in.Skip(1);
  request.web = in.U8();
  request.version = in.Chars(11);
  request.site_code = in.Chars(3);
  if (!in.Ok()) return std::nullopt;
  std::copy(password.begin(), password.end(), request.password.begin());
  return request;
}

std::vector<uint8_t> EncodeLoginAnswer(const LoginAnswer& answer) {
  ByteWriter out(LoginAnswer::kSize);
  out.I32(PKT_LOGIN);
  WriteUserKey(out, answer.key);
  out.U16(answer.server_index).Chars(answer.account_class, 2).Chars(answer.member_class, 2);
  out.U8(answer.restricted).U16(answer.result);
  return out.Take();
}

std::optional<LoginAnswer> DecodeLoginAnswer(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  LoginAnswer answer;
  answer.key = ReadUserKey(in);
  answer.server_index = in.U16();
  answer.account_class = in.Chars(2);
  answer.member_class = in.Chars(2);
  answer.restricted = in.U8();
  answer.result = in.U16();
  if (!in.Ok()) return std::nullopt;
  return answer;
}

std::vector<uint8_t> EncodeKeyRequest(int32_t code, const TUserKey& key) {
  ByteWriter out(kKeyRequestSize);
  out.I32(code);
  WriteUserKey(out, key);
  return out.Take();
}

std::optional<TUserKey> DecodeKeyRequest(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  TUserKey key = ReadUserKey(in);
  if (!in.Ok()) return std::nullopt;
  return key;
}

}  // namespace wz
