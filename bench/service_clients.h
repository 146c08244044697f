#pragma once

// Clients of gameservice for its benchmarks, over plain sockets: login, rooms joined as the lobby
// client joins them, game messages that carry their send time, and what the service process uses.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/base/result.h"
#include "protocol/frame/frame.h"
#include "protocol/lobby/user_records.h"

namespace wz {

int64_t SteadyNowNs();

// The n-th of the loopback addresses the benchmarks connect from, 127.0.100.1 onwards, so that
// the service sees many machines; its limits per address hold for each of them.
std::string LoopbackAddress(size_t n);

// A blocking TCP connection from `local` to 127.0.0.1:port without Nagle's delay; -1 on failure.
int ConnectFrom(const std::string& local, uint16_t port);
bool SendAll(int fd, std::span<const uint8_t> bytes);
bool SendBody(int fd, const std::vector<uint8_t>& body);

// One client connection of the game port.
struct RawClient {
  int fd = -1;
  FrameSplitter splitter;
  TUserKey key;
};

// The next body that `wanted` picks, reading as needed within the time limit; the others are
// dropped. Empty when none came or the connection closed.
using BodyPick = std::function<bool(std::span<const uint8_t>)>;
std::optional<std::vector<uint8_t>> ReadUntil(RawClient& client, const BodyPick& wanted,
                                              int timeout_ms);

// Connects `count` clients (sixteen per address) and logs each in as prefix + its index with the
// password; all logins are sent before any answer is read. Fails with the reason when one fails;
// the clients opened stay in `clients` to be closed.
Status LoginClients(uint16_t game_port, size_t count, const std::string& prefix,
                    std::vector<RawClient>& clients);

// Pairs the clients (0 with 1, 2 with 3, ...) into rooms as lobby clients do: the first of each
// pair creates a room, the second asks to join, the first accepts. The room numbers by pair.
Result<std::vector<uint16_t>> JoinPairs(std::vector<RawClient>& clients);

// Each pair's host reports its room, as a host's client does every 5 s: a room not reported
// for a while expires, and with it the relays between its members.
void ReportRooms(const std::vector<RawClient>& clients, const std::vector<uint16_t>& rooms);

// A game message of the room from its sender that carries its send time; and the time read back
// from the relayed payload, empty when the payload is no such message.
std::vector<uint8_t> TimedGameMessage(uint16_t room, const std::string& sender, int64_t sent_ns);
std::optional<int64_t> SentTimeOf(std::span<const uint8_t> relay_payload);

// The relay body from a client to the connection `to` with the payload.
std::vector<uint8_t> RelayBody(int32_t to, const std::vector<uint8_t>& payload);

// CPU seconds used so far and resident memory now of a process.
struct ProcessUsage {
  double cpu_seconds = 0;
  double resident_mb = 0;
};
ProcessUsage UsageOf(pid_t pid);

// A benchmark that did not do the work it names: it says why, and the program ends non-zero.
void Fail(benchmark::State& state, const std::string& reason);
bool AnyBenchmarkFailed();

// The p-th fraction of the samples (sorted in place), in milliseconds.
double PercentileMs(std::vector<int64_t>& samples_ns, double p);

}  // namespace wz
