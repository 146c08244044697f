#include "service_clients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/link/game_message_codes.h"
#include "protocol/link/link_envelope.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"
#include "protocol/room/game_payloads.h"
#include "protocol/room/room_records.h"

namespace wz {
namespace {

// How long one step of setting up may take before it counts as the service failing.
constexpr int kStepLimitMs = 30000;

std::optional<int32_t> RelaySubCode(std::span<const uint8_t> body) {
  if (PacketCodeOf(body) != PKT_RELAY) return std::nullopt;
  const std::optional<RelayView> relay = DecodeRelay(body);
  if (!relay) return std::nullopt;
  const std::optional<TRoomRelayHeader> head = ReadRoomHeader(relay->payload);
  return head ? std::optional(head->SubCode) : std::nullopt;
}

TPlayerSlot SlotOf(const TUserKey& key) {
  TPlayerSlot slot;
  slot.Key = key;
  slot.Sex = 'M';
  return slot;
}

}  // namespace

int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string LoopbackAddress(size_t n) {
  return "127.0." + std::to_string(100 + n / 250) + "." + std::to_string(1 + n % 250);
}

int ConnectFrom(const std::string& local, uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in from{};
  from.sin_family = AF_INET;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (inet_pton(AF_INET, local.c_str(), &from.sin_addr) != 1 ||
      ::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return -1;
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return fd;
}

bool SendAll(int fd, std::span<const uint8_t> bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

bool SendBody(int fd, const std::vector<uint8_t>& body) {
  const std::optional<std::vector<uint8_t>> frame = EncodeFrame(body);
  return frame && SendAll(fd, *frame);
}

std::optional<std::vector<uint8_t>> ReadUntil(RawClient& client, const BodyPick& wanted,
                                              int timeout_ms) {
  const int64_t deadline = SteadyNowNs() + int64_t{timeout_ms} * 1000000;
  while (true) {
    while (const std::optional<std::span<const uint8_t>> body = client.splitter.Next()) {
      if (wanted(*body)) return std::vector<uint8_t>(body->begin(), body->end());
    }
    const int64_t left_ms = std::max<int64_t>(0, (deadline - SteadyNowNs()) / 1000000);
    pollfd waiting{client.fd, POLLIN, 0};
    if (::poll(&waiting, 1, static_cast<int>(left_ms)) <= 0) {
      if (left_ms == 0) return std::nullopt;
      continue;
    }
    uint8_t buffer[16384];
    const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, 0);
    if (n <= 0) return std::nullopt;
    client.splitter.Append(std::span(buffer, static_cast<size_t>(n)));
  }
}

Status LoginClients(uint16_t game_port, size_t count, const std::string& prefix,
                    std::vector<RawClient>& clients) {
  constexpr size_t kPerAddress = 16;
  clients = std::vector<RawClient>(count);
  for (size_t i = 0; i < count; ++i) {
    clients[i].fd = ConnectFrom(LoopbackAddress(i / kPerAddress), game_port);
    LoginRequest login;
    login.key.UserID = prefix + std::to_string(i);
    login.password = *ScramblePassword("pw", login.key.UserID);
    if (clients[i].fd < 0 || !SendBody(clients[i].fd, EncodeLoginRequest(login))) {
      return Status::Failure("connection " + std::to_string(i) + " could not be opened");
    }
  }
  for (size_t i = 0; i < count; ++i) {
    const std::optional<std::vector<uint8_t>> body = ReadUntil(
        clients[i], [](auto body) { return PacketCodeOf(body) == PKT_LOGIN; }, kStepLimitMs);
    const std::optional<LoginAnswer> answer = body ? DecodeLoginAnswer(*body) : std::nullopt;
    if (!answer || answer->result != 0) {
      return Status::Failure("login " + std::to_string(i) +
                             (answer ? " refused with result " + std::to_string(answer->result)
                                     : " not answered"));
    }
    clients[i].key = answer->key;
  }
  return Status::Success();
}

Result<std::vector<uint16_t>> JoinPairs(std::vector<RawClient>& clients) {
  using Rooms = Result<std::vector<uint16_t>>;
  std::vector<uint16_t> rooms;
  for (size_t k = 0; k + 1 < clients.size(); k += 2) {
    RawClient& host = clients[k];
    RawClient& joiner = clients[k + 1];
    RoomCreateRequest create;
    create.observers_allowed = 1;
    create.room.RoomName = "Bench " + std::to_string(k / 2);
    create.room.MaxPlayers = 2;
    create.room.PlayerCount = 1;
    create.room.State = ROOMSTATE_WAITING;
    create.room.Club = 1;
    create.room.PlayerKeys[0] = host.key;
    SendBody(host.fd, EncodeRoomCreateRequest(create));
    const std::optional<std::vector<uint8_t>> created = ReadUntil(
        host, [](auto body) { return PacketCodeOf(body) == PKT_ROOM_CREATE; }, kStepLimitMs);
    if (!created) {
      return Rooms::Failure("no room for pair " + std::to_string(k / 2));
    }
    ByteReader in{std::span(*created).subspan(4)};
    const uint16_t number = in.U16();

    TJoinRequest request;
    request.RoomNumber = number;
    request.Joiner = joiner.key;
    request.Slot = SlotOf(joiner.key);
    SendBody(joiner.fd, RelayBody(host.key.ConnNo, EncodeJoinRequest(request)));
    if (!ReadUntil(host, [](auto body) { return RelaySubCode(body) == ROOM_JOIN_REQUEST; },
                   kStepLimitMs)) {
      return Rooms::Failure("the join request of pair " + std::to_string(k / 2) +
                            " did not reach its host");
    }
    TJoinAnswer answer;
    answer.RoomNumber = number;
    answer.Room.RoomNumber = number;
    answer.Room.RoomName = create.room.RoomName;
    answer.Room.MaxPlayers = 2;
    answer.Room.PlayerCount = 2;
    answer.Room.State = ROOMSTATE_WAITING;
    answer.Room.Club = 1;
    answer.Room.ObserversAllowed = 1;
    answer.Room.Players[0] = SlotOf(host.key);
    answer.Room.Players[1] = SlotOf(joiner.key);
    answer.Result = JOIN_ACCEPTED;
    SendBody(host.fd, RelayBody(joiner.key.ConnNo, EncodeJoinAnswer(answer)));
    if (!ReadUntil(joiner, [](auto body) { return RelaySubCode(body) == ROOM_JOIN_ANSWER; },
                   kStepLimitMs)) {
      return Rooms::Failure("the join answer of pair " + std::to_string(k / 2) +
                            " did not reach its joiner");
    }
    rooms.push_back(number);
  }
  return rooms;
}

void ReportRooms(const std::vector<RawClient>& clients, const std::vector<uint16_t>& rooms) {
  for (size_t k = 0; k < rooms.size() && 2 * k + 1 < clients.size(); ++k) {
    RoomUpdate update;
    update.room_number = rooms[k];
    update.state = ROOMSTATE_WAITING;
    update.observers_allowed = 1;
    update.room.RoomNumber = rooms[k];
    update.room.RoomName = "Bench " + std::to_string(k);
    update.room.MaxPlayers = 2;
    update.room.PlayerCount = 2;
    update.room.Club = 1;
    update.room.State = ROOMSTATE_WAITING;
    update.room.ObserversAllowed = 1;
    update.room.PlayerKeys[0] = clients[2 * k].key;
    update.room.PlayerKeys[1] = clients[2 * k + 1].key;
    SendBody(clients[2 * k].fd, EncodeRoomUpdate(update));
  }
}

std::vector<uint8_t> TimedGameMessage(uint16_t room, const std::string& sender, int64_t sent_ns) {
  LinkEnvelope envelope;
  envelope.sender = MakeEnvelopeId(sender);
  ByteWriter game(16);
  game.I32(GM_AIM).U32(static_cast<uint32_t>(sent_ns)).U32(
      static_cast<uint32_t>(static_cast<uint64_t>(sent_ns) >> 32));
  game.Zeros(4);
  envelope.payload = game.Take();
  return EncodeGameMessagePayload(room, EncodeEnvelope(envelope));
}

std::optional<int64_t> SentTimeOf(std::span<const uint8_t> relay_payload) {
  const std::optional<GameMessagePayload> message = ReadGameMessagePayload(relay_payload);
  const std::optional<LinkEnvelope> envelope =
      message ? DecodeEnvelope(message->envelope) : std::nullopt;
  if (!envelope || envelope->Code() != GM_AIM) return std::nullopt;
  ByteReader in(envelope->Body());
  const uint64_t low = in.U32();
  const uint64_t high = in.U32();
  return in.Ok() ? std::optional(static_cast<int64_t>((high << 32) | low)) : std::nullopt;
}

std::vector<uint8_t> RelayBody(int32_t to, const std::vector<uint8_t>& payload) {
  return EncodeRelay(to, payload).value_or(std::vector<uint8_t>{});
}

ProcessUsage UsageOf(pid_t pid) {
  ProcessUsage usage;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command name, which may hold blanks, start after its closing bracket.
  const size_t close = line.rfind(')');
  if (close != std::string::npos) {
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14 || i == 15) ticks += std::stod(field);
    }
    usage.cpu_seconds = ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
  }
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) usage.resident_mb = std::stod(line.substr(6)) / 1024.0;
  }
  return usage;
}

namespace {
bool any_failed = false;
}  // namespace

void Fail(benchmark::State& state, const std::string& reason) {
  any_failed = true;
  state.SkipWithError(reason.c_str());
}

bool AnyBenchmarkFailed() { return any_failed; }

double PercentileMs(std::vector<int64_t>& samples_ns, double p) {
  if (samples_ns.empty()) return 0;
  std::sort(samples_ns.begin(), samples_ns.end());
  const size_t index = std::min(samples_ns.size() - 1,
                                static_cast<size_t>(p * static_cast<double>(samples_ns.size())));
  return static_cast<double>(samples_ns[index]) / 1e6;
}

}  // namespace wz
