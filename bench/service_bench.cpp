// Relayed frames per second and one-way latency through gameservice, side by side with the same
// message size and pattern through redis-server publish/subscribe. Everything runs on loopback.
//
// Pattern: connections are paired; each keeps kWindow messages in flight to its partner, and every
// message received makes its receiver send one more, until kMessages are delivered or kMaxSeconds
// pass. A message carries its send time, so each delivery gives a latency sample.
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
#include "service_harness/service_process.h"

extern char** environ;

namespace wz {
namespace {

constexpr size_t kPayloadBytes = 64;  // a relay frame of 11 + 12 + 64 bytes
constexpr size_t kWindow = 4;
constexpr size_t kMessages = 200000;
constexpr double kMaxSeconds = 5.0;

using Steady = std::chrono::steady_clock;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch())
      .count();
}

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

bool SendAll(int fd, std::span<const uint8_t> bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// The same 64-byte payload for both systems: a room relay head, then the send time.
std::vector<uint8_t> Payload(int64_t sent_ns) {
  ByteWriter out(kPayloadBytes);
  out.I32(20110).U16(0).U32(static_cast<uint32_t>(sent_ns)).U32(
      static_cast<uint32_t>(static_cast<uint64_t>(sent_ns) >> 32));
  out.Zeros(kPayloadBytes - out.Size());
  return out.Take();
}

int64_t SentTimeOf(std::span<const uint8_t> payload) {
  ByteReader in(payload);
  in.Skip(6);
  const uint64_t low = in.U32();
  const uint64_t high = in.U32();
  return static_cast<int64_t>((high << 32) | low);
}

struct Results {
  size_t delivered = 0;
  double seconds = 0;
  std::vector<int64_t> latencies_ns;
};

void Report(benchmark::State& state, Results& results) {
  state.SetIterationTime(results.seconds);
  std::sort(results.latencies_ns.begin(), results.latencies_ns.end());
  auto percentile = [&](double p) {
    if (results.latencies_ns.empty()) return 0.0;
    const size_t index = std::min(results.latencies_ns.size() - 1,
                                  static_cast<size_t>(p * static_cast<double>(results.latencies_ns.size())));
    return static_cast<double>(results.latencies_ns[index]) / 1000.0;
  };
  state.counters["frames_per_s"] = static_cast<double>(results.delivered) / results.seconds;
  state.counters["p50_us"] = percentile(0.50);
  state.counters["p99_us"] = percentile(0.99);
  state.counters["messages"] = static_cast<double>(results.delivered);
}

// Drives the load over a set of receiving descriptors. `extract` pulls whole messages out of the
// bytes read from one descriptor and returns the payloads; `send` sends one payload from a
// logical client to its partner.
template <typename Extract, typename Send>
Results RunLoad(const std::vector<int>& receive_fds, Extract extract, Send send) {
  const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
  for (size_t i = 0; i < receive_fds.size(); ++i) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = i;
    ::epoll_ctl(epoll, EPOLL_CTL_ADD, receive_fds[i], &event);
  }
  Results results;
  results.latencies_ns.reserve(kMessages);
  const auto start = Steady::now();
  for (size_t client = 0; client < receive_fds.size(); ++client) {
    for (size_t k = 0; k < kWindow; ++k) send(client, Payload(NowNs()));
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
      for (const std::vector<uint8_t>& payload : extract(client, std::span(buffer, static_cast<size_t>(n)))) {
        results.latencies_ns.push_back(NowNs() - SentTimeOf(payload));
        ++results.delivered;
        send(client, Payload(NowNs()));
      }
    }
  }
  results.seconds = std::chrono::duration<double>(Steady::now() - start).count();
  ::close(epoll);
  return results;
}

ServiceProcess* Service() {
  static std::optional<ServiceProcess> service = ServiceProcess::Start(GAMESERVICE_PROGRAM);
  return service ? &*service : nullptr;
}

void BM_GameServiceRelay(benchmark::State& state) {
  RaiseDescriptorLimit();
  const size_t count = static_cast<size_t>(state.range(0));
  ServiceProcess* service = Service();
  if (service == nullptr) {
    state.SkipWithError("gameservice did not start");
    return;
  }
  if (DescriptorLimit() < count + 64) {
    state.SkipWithError("too few file descriptors for this many connections");
    return;
  }
  static int run = 0;
  ++run;
  std::vector<int> fds;
  std::vector<int32_t> conn_numbers;
  std::vector<FrameSplitter> splitters(count);
  for (size_t i = 0; i < count; ++i) {
    const int fd = ConnectLoopback(service->GamePort());
    if (fd < 0) break;
    fds.push_back(fd);
    LoginRequest login;
    login.key.UserID = Numbered(Numbered("B", static_cast<size_t>(run)).append("X"), i);
    login.password = *ScramblePassword("pw", login.key.UserID);
    SendAll(fd, *EncodeFrame(EncodeLoginRequest(login)));
  }
  // Collect every login answer for the connection numbers.
  conn_numbers.assign(fds.size(), 0);
  for (size_t i = 0; i < fds.size(); ++i) {
    uint8_t buffer[512];
    while (conn_numbers[i] == 0) {
      const ssize_t n = ::recv(fds[i], buffer, sizeof buffer, 0);
      if (n <= 0) break;
      splitters[i].Append(std::span(buffer, static_cast<size_t>(n)));
      if (const auto body = splitters[i].Next()) {
        const auto answer = DecodeLoginAnswer(*body);
        if (answer && answer->result == 0) conn_numbers[i] = answer->key.ConnNo;
      }
    }
  }
  if (fds.size() < count || std::count(conn_numbers.begin(), conn_numbers.end(), 0) > 0) {
    for (const int fd : fds) ::close(fd);
    state.SkipWithError("could not log all connections in");
    return;
  }
  for (auto _ : state) {
    Results results = RunLoad(
        fds,
        [&](size_t client, std::span<const uint8_t> bytes) {
          std::vector<std::vector<uint8_t>> payloads;
          splitters[client].Append(bytes);
          while (const auto body = splitters[client].Next()) {
            if (const auto relay = DecodeRelay(*body)) {
              payloads.emplace_back(relay->payload.begin(), relay->payload.end());
            }
          }
          return payloads;
        },
        [&](size_t client, const std::vector<uint8_t>& payload) {
          SendAll(fds[client], *EncodeFrame(*EncodeRelay(conn_numbers[client ^ 1], payload)));
        });
    Report(state, results);
  }
  for (const int fd : fds) ::close(fd);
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
    state.SkipWithError("redis-server is not installed or did not start; comparison skipped");
    return;
  }
  if (DescriptorLimit() < 2 * count + 64) {
    state.SkipWithError("too few file descriptors for this many connections");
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
    state.SkipWithError("could not open all redis connections");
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
  for (auto _ : state) {
    Results results = RunLoad(
        subscribers,
        [&](size_t client, std::span<const uint8_t> bytes) {
          std::vector<std::vector<uint8_t>> payloads;
          for (std::vector<uint8_t>& message : readers[client].Take(bytes)) {
            // The published message is the whole frame, as the service would carry it.
            if (message.size() >= TFrameHeader::kSize + TRelayHeader::kSize + kPayloadBytes) {
              payloads.emplace_back(message.begin() + TFrameHeader::kSize + TRelayHeader::kSize,
                                    message.end());
            }
          }
          return payloads;
        },
        [&](size_t client, const std::vector<uint8_t>& payload) {
          const std::vector<uint8_t> frame = *EncodeFrame(*EncodeRelay(0, payload));
          const std::string command = Command(
              {"PUBLISH", channels[client],
               std::string_view(reinterpret_cast<const char*>(frame.data()), frame.size())});
          SendAll(publishers[client],
                  std::span(reinterpret_cast<const uint8_t*>(command.data()), command.size()));
          char discard[4096];
          while (::recv(publishers[client], discard, sizeof discard, MSG_DONTWAIT) > 0) {
          }
        });
    Report(state, results);
  }
  close_all();
}

BENCHMARK(BM_GameServiceRelay)->Arg(2)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedisPubSub)->Arg(2)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wz
