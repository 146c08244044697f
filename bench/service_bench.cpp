// Relayed frames per second and one-way latency through gameservice, side by side with the same
// message size and pattern through redis-server publish/subscribe, and what each server process
// spends in CPU per message. Everything runs on loopback.
//
// The service carries a room relay only between members of one room, so its connections are
// paired into rooms first, as lobby clients join them (a host creates, the joiner asks, the host
// accepts), and every pair must relay before anything is timed. Pattern: each connection keeps
// kWindow game messages in flight to its partner, and every message received makes its receiver
// send one more, until kMessages are delivered or kMaxSeconds pass. A message carries its send
// time, so each delivery gives a latency sample.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/byte_codec.h"
#include "protocol/frame/frame.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/lobby/login_records.h"
#include "service_clients.h"
#include "service_harness/service_process.h"

extern char** environ;

namespace wz {
namespace {

constexpr size_t kWindow = 4;
constexpr size_t kMessages = 200000;
constexpr double kMaxSeconds = 5.0;

using Steady = std::chrono::steady_clock;

// prefix followed by the decimal n (built by appending, which keeps GCC 12's -Wrestrict quiet).
std::string Numbered(std::string_view prefix, size_t n) {
  std::string text(prefix);
  text.append(std::to_string(n));
  return text;
}

void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

size_t DescriptorLimit() {
  rlimit limit{};
  return getrlimit(RLIMIT_NOFILE, &limit) == 0 ? static_cast<size_t>(limit.rlim_cur) : 0;
}

int ConnectLoopback(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // A server that stops answering ends the run instead of hanging it.
  const timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  return fd;
}

struct Results {
  size_t delivered = 0;
  double seconds = 0;
  double server_cpu_seconds = 0;
  std::vector<int64_t> latencies_ns;
};

void Report(benchmark::State& state, Results& results) {
  state.SetIterationTime(results.seconds);
  const double delivered = static_cast<double>(results.delivered);
  state.counters["frames_per_s"] = delivered / results.seconds;
  state.counters["p50_us"] = PercentileMs(results.latencies_ns, 0.50) * 1000.0;
  state.counters["p99_us"] = PercentileMs(results.latencies_ns, 0.99) * 1000.0;
  state.counters["messages"] = delivered;
  state.counters["server_cpu_us_per_msg"] =
      delivered > 0 ? results.server_cpu_seconds * 1e6 / delivered : 0;
}

// Drives the load over a set of receiving descriptors. `extract` pulls whole messages out of the
// bytes read from one descriptor and returns their send times; `send` sends one message stamped
// with the given time from a logical client to its partner. The server's CPU is read around it.
template <typename Extract, typename Send>
Results RunLoad(pid_t server, const std::vector<int>& receive_fds, Extract extract, Send send) {
  const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
  for (size_t i = 0; i < receive_fds.size(); ++i) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = i;
    ::epoll_ctl(epoll, EPOLL_CTL_ADD, receive_fds[i], &event);
  }
  Results results;
  results.latencies_ns.reserve(kMessages);
  const double cpu_before = UsageOf(server).cpu_seconds;
  const auto start = Steady::now();
  for (size_t client = 0; client < receive_fds.size(); ++client) {
    for (size_t k = 0; k < kWindow; ++k) send(client, SteadyNowNs());
  }
  std::vector<epoll_event> events(256);
  uint8_t buffer[65536];
  while (results.delivered < kMessages &&
         std::chrono::duration<double>(Steady::now() - start).count() < kMaxSeconds) {
    const int ready = ::epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 100);
    for (int e = 0; e < ready; ++e) {
      const size_t client = events[static_cast<size_t>(e)].data.u64;
      const ssize_t n = ::recv(receive_fds[client], buffer, sizeof buffer, MSG_DONTWAIT);
      if (n <= 0) continue;
      for (const int64_t sent : extract(client, std::span(buffer, static_cast<size_t>(n)))) {
        results.latencies_ns.push_back(SteadyNowNs() - sent);
        ++results.delivered;
        send(client, SteadyNowNs());
      }
    }
  }
  results.seconds = std::chrono::duration<double>(Steady::now() - start).count();
  results.server_cpu_seconds = UsageOf(server).cpu_seconds - cpu_before;
  ::close(epoll);
  return results;
}

ServiceProcess* Service() {
  static std::optional<ServiceProcess> service = ServiceProcess::Start(GAMESERVICE_PROGRAM);
  return service ? &*service : nullptr;
}

// The relayed game messages in the bytes a client read, as their send times.
std::vector<int64_t> RelayedTimes(FrameSplitter& splitter, std::span<const uint8_t> bytes) {
  std::vector<int64_t> times;
  splitter.Append(bytes);
  while (const auto body = splitter.Next()) {
    if (const auto relay = DecodeRelay(*body)) {
      if (const std::optional<int64_t> sent = SentTimeOf(relay->payload)) times.push_back(*sent);
    }
  }
  return times;
}

// Each member of each room sends its partner one message and waits for it; a reason for the
// first pair that relays nothing.
std::optional<std::string> EveryPairRelays(std::vector<RawClient>& clients,
                                           const std::vector<uint16_t>& rooms) {
  for (size_t i = 0; i < clients.size(); ++i) {
    RawClient& from = clients[i];
    RawClient& to = clients[i ^ 1];
    SendBody(from.fd, RelayBody(to.key.ConnNo,
                                TimedGameMessage(rooms[i / 2], from.key.UserID, SteadyNowNs())));
    const auto relayed = [](std::span<const uint8_t> body) {
      const std::optional<RelayView> relay = DecodeRelay(body);
      return relay && SentTimeOf(relay->payload).has_value();
    };
    if (!ReadUntil(to, relayed, 10000)) {
      return "room " + std::to_string(rooms[i / 2]) + " relays nothing from " + from.key.UserID +
             " to " + to.key.UserID;
    }
  }
  return std::nullopt;
}

void BM_GameServiceRelay(benchmark::State& state) {
  RaiseDescriptorLimit();
  const size_t count = static_cast<size_t>(state.range(0));
  ServiceProcess* service = Service();
  if (service == nullptr) {
    Fail(state, "gameservice did not start");
    return;
  }
  if (DescriptorLimit() < count + 64) {
    Fail(state, "too few file descriptors for this many connections");
    return;
  }
  static int run = 0;
  ++run;
  std::vector<RawClient> clients;
  const auto close_all = [&] {
    for (const RawClient& client : clients) ::close(client.fd);
  };
  const Status logged_in = LoginClients(
      service->GamePort(), count, Numbered("B", static_cast<size_t>(run)) + "X", clients);
  const Result<std::vector<uint16_t>> paired =
      logged_in ? JoinPairs(clients) : Result<std::vector<uint16_t>>::Failure(logged_in.Error());
  if (!paired) {
    close_all();
    Fail(state, paired.Error());
    return;
  }
  const std::vector<uint16_t>& rooms = *paired;
  ReportRooms(clients, rooms);
  if (const std::optional<std::string> silent = EveryPairRelays(clients, rooms)) {
    close_all();
    Fail(state, *silent);
    return;
  }
  std::vector<int> fds;
  for (const RawClient& client : clients) fds.push_back(client.fd);
  for (auto _ : state) {
    Results results = RunLoad(
        service->Pid(), fds,
        [&](size_t client, std::span<const uint8_t> bytes) {
          return RelayedTimes(clients[client].splitter, bytes);
        },
        [&](size_t client, int64_t sent_ns) {
          const RawClient& from = clients[client];
          SendBody(from.fd, RelayBody(clients[client ^ 1].key.ConnNo,
                                      TimedGameMessage(rooms[client / 2], from.key.UserID, sent_ns)));
        });
    if (results.delivered == 0) {
      Fail(state, "nothing was relayed in the timed run");
      break;
    }
    Report(state, results);
  }
  close_all();
}

// --- redis-server publish/subscribe with the same messages ---

class RedisProcess {
 public:
  static std::optional<RedisProcess> Start() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    const uint16_t port = ntohs(address.sin_port);
    ::close(probe);

    RedisProcess redis;
    redis.port_ = port;
    const std::string port_text = std::to_string(port);
    std::vector<std::string> args{"redis-server", "--port", port_text, "--bind", "127.0.0.1",
                                  "--save", "", "--appendonly", "no", "--maxclients", "10000",
                                  "--loglevel", "warning", "--logfile", "/dev/null"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (::posix_spawnp(&redis.pid_, "redis-server", nullptr, nullptr, argv.data(), environ) != 0) {
      redis.pid_ = -1;
      return std::nullopt;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      const int fd = ConnectLoopback(port);
      if (fd >= 0) {
        ::close(fd);
        return redis;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
  }
  RedisProcess(RedisProcess&& other) noexcept : pid_(other.pid_), port_(other.port_) {
    other.pid_ = -1;
  }
  ~RedisProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  uint16_t Port() const { return port_; }
  pid_t Pid() const { return pid_; }

 private:
  RedisProcess() = default;
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

std::string Command(const std::vector<std::string_view>& words) {
  std::string text(1, '*');
  text.append(std::to_string(words.size())).append("\r\n");
  for (std::string_view word : words) {
    text.append(1, '$').append(std::to_string(word.size())).append("\r\n");
    text.append(word).append("\r\n");
  }
  return text;
}

// Takes whole pushed messages ("message", channel, payload) out of a subscriber's bytes.
class PushReader {
 public:
  std::vector<std::vector<uint8_t>> Take(std::span<const uint8_t> bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    std::vector<std::vector<uint8_t>> payloads;
    size_t pos = 0;
    while (true) {
      std::vector<std::string_view> items;
      const size_t used = ParseArray(pos, items);
      if (used == 0) break;
      pos += used;
      if (items.size() == 3 && items[0] == "message") {
        payloads.emplace_back(items[2].begin(), items[2].end());
      }
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(pos));
    return payloads;
  }

 private:
  // One "*n" array of bulk strings and integers; 0 when incomplete.
  size_t ParseArray(size_t start, std::vector<std::string_view>& items) {
    size_t pos = start;
    auto line = [&](std::string_view& out) {
      const auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(pos);
      const char crlf[] = "\r\n";
      const auto end = std::search(begin, buffer_.end(), crlf, crlf + 2);
      if (end == buffer_.end()) return false;
      out = std::string_view(reinterpret_cast<const char*>(&*begin), static_cast<size_t>(end - begin));
      pos += out.size() + 2;
      return true;
    };
    std::string_view head;
    if (!line(head) || head.empty() || head[0] != '*') return 0;
    const int count = std::atoi(std::string(head.substr(1)).c_str());
    for (int i = 0; i < count; ++i) {
      std::string_view item;
      if (!line(item) || item.empty()) return 0;
      if (item[0] == '$') {
        const size_t length = static_cast<size_t>(std::atoi(std::string(item.substr(1)).c_str()));
        if (buffer_.size() < pos + length + 2) return 0;
        items.emplace_back(reinterpret_cast<const char*>(buffer_.data() + pos), length);
        pos += length + 2;
      } else {
        items.push_back(item.substr(1));
      }
    }
    return pos - start;
  }

  std::vector<uint8_t> buffer_;
};

void BM_RedisPubSub(benchmark::State& state) {
  RaiseDescriptorLimit();
  const size_t count = static_cast<size_t>(state.range(0));
  static std::optional<RedisProcess> redis = RedisProcess::Start();
  if (!redis) {
    // Not the service's fault: its own figures stand, and the missing comparison is said.
    state.SkipWithError("redis-server is not installed or did not start; comparison skipped");
    return;
  }
  if (DescriptorLimit() < 2 * count + 64) {
    Fail(state, "too few file descriptors for this many connections");
    return;
  }
  std::vector<int> subscribers;
  std::vector<int> publishers;
  std::vector<PushReader> readers(count);
  for (size_t i = 0; i < count; ++i) {
    const int sub = ConnectLoopback(redis->Port());
    const int pub = ConnectLoopback(redis->Port());
    if (sub < 0 || pub < 0) break;
    subscribers.push_back(sub);
    publishers.push_back(pub);
    const std::string subscribe = Command({"SUBSCRIBE", Numbered("c", i)});
    SendAll(sub, std::span(reinterpret_cast<const uint8_t*>(subscribe.data()), subscribe.size()));
  }
  auto close_all = [&] {
    for (const int fd : subscribers) ::close(fd);
    for (const int fd : publishers) ::close(fd);
  };
  if (subscribers.size() < count) {
    close_all();
    Fail(state, "could not open all redis connections");
    return;
  }
  // Wait for every subscription confirmation, so no early message is lost.
  for (const int fd : subscribers) {
    char buffer[256];
    ::recv(fd, buffer, sizeof buffer, 0);
  }
  // Replies of the publishers are read and thrown away in the background of the load loop.
  std::vector<std::string> channels(count);
  for (size_t i = 0; i < count; ++i) channels[i] = Numbered("c", i ^ 1);
  // The same message a member of room i / 2 sends through the service, framed as it carries it.
  const auto frame_of = [](size_t client, int64_t sent_ns) {
    return *EncodeFrame(RelayBody(
        0, TimedGameMessage(static_cast<uint16_t>(client / 2), Numbered("R", client), sent_ns)));
  };
  for (auto _ : state) {
    Results results = RunLoad(
        redis->Pid(), subscribers,
        [&](size_t client, std::span<const uint8_t> bytes) {
          std::vector<int64_t> times;
          for (std::vector<uint8_t>& message : readers[client].Take(bytes)) {
            FrameSplitter splitter;
            std::vector<int64_t> found = RelayedTimes(splitter, message);
            times.insert(times.end(), found.begin(), found.end());
          }
          return times;
        },
        [&](size_t client, int64_t sent_ns) {
          const std::vector<uint8_t> frame = frame_of(client, sent_ns);
          const std::string command = Command(
              {"PUBLISH", channels[client],
               std::string_view(reinterpret_cast<const char*>(frame.data()), frame.size())});
          SendAll(publishers[client],
                  std::span(reinterpret_cast<const uint8_t*>(command.data()), command.size()));
          char discard[4096];
          while (::recv(publishers[client], discard, sizeof discard, MSG_DONTWAIT) > 0) {
          }
        });
    if (results.delivered == 0) {
      Fail(state, "redis relayed nothing in the timed run");
      break;
    }
    Report(state, results);
  }
  close_all();
}

BENCHMARK(BM_GameServiceRelay)->Arg(2)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedisPubSub)->Arg(2)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace wz
