#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/base/clock.h"
#include "protocol/lobby/login_records.h"
#include "service_core.h"

namespace {

class NullOutbox final : public wz::service::Outbox {
 public:
  void Send(int32_t, std::vector<uint8_t>) override {}
  void Close(int32_t) override {}
};

}  // namespace

// Two logged-in connections and one that is not; the input is cut into bodies (a length byte,
// then that many bytes, the first byte picking the sending connection) and handed to the service.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh store for every input, so a finding reproduces from its own input alone.
  wz::Result<std::unique_ptr<wz::service::AccountStore>> opened =
      wz::service::AccountStore::Open(":memory:", wz::service::HashCost::kThrowAway, 1000);
  if (!opened) __builtin_trap();
  const std::unique_ptr<wz::service::AccountStore> accounts = std::move(opened.Value());
  NullOutbox outbox;
  wz::VirtualClock clock;
  wz::service::ServiceCore core(*accounts, outbox, clock, [] { return 0.0; }, wz::service::ServiceSettings{});
  for (int32_t conn = 1; conn <= 3; ++conn) core.OnOpened(conn);
  for (int32_t conn = 1; conn <= 2; ++conn) {
    wz::LoginRequest login;
    login.key.UserID = conn == 1 ? "FUZZA" : "FUZZB";
    login.password = *wz::ScramblePassword("pw", login.key.UserID);
    core.OnBody(conn, wz::EncodeLoginRequest(login));
  }
  const std::span<const uint8_t> input(data, size);
  size_t pos = 0;
  while (pos + 2 <= input.size()) {
    const int32_t conn = 1 + input[pos] % 3;
    const size_t length = std::min<size_t>(input[pos + 1] * 8u, input.size() - pos - 2);
    core.OnBody(conn, input.subspan(pos + 2, length));
    pos += 2 + length;
    clock.Advance(1000);
    core.ExpireRooms();
  }
  for (int32_t conn = 1; conn <= 3; ++conn) core.OnClosed(conn);
  return 0;
}
