// Whether the service stays available under a storm: rooms play on (each player sends its
// partner a game message every 20 ms) and a logged-in player asks for its own record every 20 ms,
// first with the service idle, then while it takes one of three storms:
// - 2000 honest logins at once from 250 addresses, after a restart: the accounts were made by an
//   earlier run of the service on the same database, and each password is checked at the cost of
//   kept passwords;
// - wrong passwords for the players' own IDs from 20 addresses, as fast as they are answered;
// - connections from one address that never log in, as fast as they can be opened.
// Reported beside the idle figures: the relays' and the answers' p50 and p99, the storm's time,
// the service's CPU (in cores) and its largest resident memory. Goals: relays' p99 under 50 ms in
// every storm; the 2000 logins answered in under 15 s on 8 cores.
#include <poll.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/lobby/login_records.h"
#include "service/login_result.h"
#include "service_clients.h"
#include "service_harness/service_process.h"

namespace wz {
namespace {

constexpr size_t kRoomPlayers = 100;
constexpr int64_t kSendEveryNs = 20'000'000;
constexpr int64_t kReportEveryNs = 5'000'000'000;  // as a host's client reports its room
constexpr auto kIdleTime = std::chrono::seconds(3);
constexpr size_t kStormLogins = 2000;
constexpr size_t kStormLoginsPerAddress = 8;
constexpr auto kFloodTime = std::chrono::seconds(5);
constexpr size_t kGuessAddresses = 20;
constexpr size_t kGuessersPerAddress = 16;
constexpr size_t kFloodConnectionsAtMost = 20000;

using Steady = std::chrono::steady_clock;

void RaiseDescriptors() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// The rooms' traffic and the asking player, on a thread of their own, and the service's largest
// resident memory, looked at every 100 ms.
class RoomTraffic {
 public:
  struct Samples {
    std::vector<int64_t> relay_ns;
    std::vector<int64_t> answer_ns;
    size_t relays_sent = 0;
    double largest_resident_mb = 0;
  };

  RoomTraffic(std::vector<RawClient>& players, const std::vector<uint16_t>& rooms,
              RawClient& asker, pid_t service)
      : players_(players), rooms_(rooms), asker_(asker), service_(service) {
    thread_ = std::thread([this] { Run(); });
  }
  ~RoomTraffic() {
    stop_ = true;
    thread_.join();
  }

  // What was measured since the last call.
  Samples Take() {
    std::lock_guard lock(mutex_);
    Samples taken = std::move(samples_);
    samples_ = {};
    return taken;
  }

 private:
  void Run() {
    const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
    for (size_t i = 0; i <= players_.size(); ++i) {
      epoll_event event{};
      event.events = EPOLLIN;
      event.data.u64 = i;
      ::epoll_ctl(epoll, EPOLL_CTL_ADD, i < players_.size() ? players_[i].fd : asker_.fd, &event);
    }
    std::vector<int64_t> next_send(players_.size());
    const int64_t start = SteadyNowNs();
    // The players' sends are spread over the period, as real rooms are not in step.
    for (size_t i = 0; i < players_.size(); ++i) {
      next_send[i] = start + kSendEveryNs * static_cast<int64_t>(i) /
                                 static_cast<int64_t>(players_.size());
    }
    int64_t next_report = start;
    int64_t next_ask = start;
    int64_t asked_at = 0;
    int64_t next_look = start;
    epoll_event events[64];
    uint8_t buffer[65536];
    while (!stop_) {
      size_t sent = 0;
      for (size_t i = 0; i < players_.size(); ++i) {
        const int64_t now = SteadyNowNs();
        if (now < next_send[i]) continue;
        next_send[i] += kSendEveryNs;
        const RawClient& from = players_[i];
        SendBody(from.fd, RelayBody(players_[i ^ 1].key.ConnNo,
                                    TimedGameMessage(rooms_[i / 2], from.key.UserID, now)));
        ++sent;
      }
      const int64_t now = SteadyNowNs();
      if (now >= next_report) {
        next_report = now + kReportEveryNs;
        ReportRooms(players_, rooms_);
      }
      if (sent > 0) {
        std::lock_guard lock(mutex_);
        samples_.relays_sent += sent;
      }
      if (asked_at == 0 && now >= next_ask) {
        asked_at = now;
        next_ask = now + kSendEveryNs;
        SendBody(asker_.fd, EncodeKeyRequest(PKT_MY_INFO, asker_.key));
      }
      if (now >= next_look) {
        next_look = now + 100'000'000;
        const double resident = UsageOf(service_).resident_mb;
        std::lock_guard lock(mutex_);
        samples_.largest_resident_mb = std::max(samples_.largest_resident_mb, resident);
      }
      const int ready = ::epoll_wait(epoll, events, 64, 1);
      for (int e = 0; e < ready; ++e) {
        const size_t index = events[e].data.u64;
        RawClient& client = index < players_.size() ? players_[index] : asker_;
        const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) continue;
        client.splitter.Append(std::span(buffer, static_cast<size_t>(n)));
        const int64_t received = SteadyNowNs();
        std::lock_guard lock(mutex_);
        while (const auto body = client.splitter.Next()) {
          if (index == players_.size()) {
            if (PacketCodeOf(*body) == PKT_MY_INFO && asked_at != 0) {
              samples_.answer_ns.push_back(received - asked_at);
              asked_at = 0;
            }
          } else if (const std::optional<RelayView> relay = DecodeRelay(*body)) {
            if (const std::optional<int64_t> sent = SentTimeOf(relay->payload)) {
              samples_.relay_ns.push_back(received - *sent);
            }
          }
        }
      }
    }
    ::close(epoll);
  }

  std::vector<RawClient>& players_;
  const std::vector<uint16_t>& rooms_;
  RawClient& asker_;
  pid_t service_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  Samples samples_;
  std::thread thread_;
};

// What a storm did, for its counters, and a reason when it did not do its work.
struct StormOutcome {
  std::map<std::string, double> counters;
  std::string failure;
};

void CloseAll(std::vector<RawClient>& clients) {
  for (RawClient& client : clients) {
    if (client.fd >= 0) ::close(client.fd);
    client.fd = -1;
  }
}

StormOutcome LoginStorm(const ServiceProcess& service) {
  StormOutcome outcome;
  std::vector<RawClient> clients(kStormLogins);
  for (size_t i = 0; i < clients.size(); ++i) {
    clients[i].fd = ConnectFrom(LoopbackAddress(1000 + i / kStormLoginsPerAddress),
                                service.GamePort());
    LoginRequest login;
    login.key.UserID = "STORM" + std::to_string(i);
    login.password = *ScramblePassword("storm", login.key.UserID);
    if (clients[i].fd < 0 || !SendBody(clients[i].fd, EncodeLoginRequest(login))) {
      outcome.failure = "storm connection " + std::to_string(i) + " could not log in";
      CloseAll(clients);
      return outcome;
    }
  }
  size_t accepted = 0;
  std::map<int, size_t> refused;  // by result; -1 for no answer
  // A limit only a hung service reaches, however loaded the machine.
  const int64_t deadline = SteadyNowNs() + 600'000'000'000;
  for (RawClient& client : clients) {
    const int64_t left_ms = std::max<int64_t>(0, (deadline - SteadyNowNs()) / 1'000'000);
    const auto body = ReadUntil(
        client, [](auto body) { return PacketCodeOf(body) == PKT_LOGIN; },
        static_cast<int>(left_ms));
    const std::optional<LoginAnswer> answer = body ? DecodeLoginAnswer(*body) : std::nullopt;
    if (answer && answer->result == service::LOGIN_ACCEPTED) {
      ++accepted;
    } else {
      ++refused[answer ? answer->result : -1];
    }
  }
  CloseAll(clients);
  outcome.counters["logins_accepted"] = static_cast<double>(accepted);
  if (accepted != kStormLogins) {
    // Built by appending, which keeps GCC 12's -Wrestrict quiet.
    outcome.failure = std::to_string(kStormLogins - accepted);
    outcome.failure.append(" logins of the storm failed:");
    for (const auto& [result, count] : refused) {
      outcome.failure.append(" ").append(std::to_string(count));
      if (result < 0) {
        outcome.failure.append(" unanswered");
      } else {
        outcome.failure.append(" with result ").append(std::to_string(result));
      }
    }
  }
  return outcome;
}

StormOutcome WrongPasswordFlood(const ServiceProcess& service,
                                const std::vector<RawClient>& victims) {
  StormOutcome outcome;
  std::map<uint16_t, size_t> results;
  std::vector<RawClient> guessers(kGuessAddresses * kGuessersPerAddress);
  size_t guesses = 0;
  const auto end = Steady::now() + kFloodTime;
  // Each guesser keeps one login in flight: a new connection and a new guess for each answer.
  const auto guess = [&](size_t i) {
    RawClient& guesser = guessers[i];
    if (guesser.fd >= 0) ::close(guesser.fd);
    guesser = RawClient{};
    guesser.fd = ConnectFrom(LoopbackAddress(3000 + i / kGuessersPerAddress), service.GamePort());
    LoginRequest login;
    login.key.UserID = victims[guesses % victims.size()].key.UserID;
    login.password = *ScramblePassword("guess" + std::to_string(guesses), login.key.UserID);
    ++guesses;
    SendBody(guesser.fd, EncodeLoginRequest(login));
  };
  for (size_t i = 0; i < guessers.size(); ++i) guess(i);
  std::vector<pollfd> waiting(guessers.size());
  while (Steady::now() < end) {
    for (size_t i = 0; i < guessers.size(); ++i) waiting[i] = {guessers[i].fd, POLLIN, 0};
    if (::poll(waiting.data(), waiting.size(), 10) <= 0) continue;
    for (size_t i = 0; i < guessers.size(); ++i) {
      if ((waiting[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      const auto body = ReadUntil(
          guessers[i], [](auto body) { return PacketCodeOf(body) == PKT_LOGIN; }, 0);
      const std::optional<LoginAnswer> answer = body ? DecodeLoginAnswer(*body) : std::nullopt;
      ++results[answer ? answer->result : 0xFFFF];
      if (Steady::now() < end) guess(i);
    }
  }
  CloseAll(guessers);
  size_t answered = 0;
  for (const auto& [result, count] : results) {
    if (result != 0xFFFF) answered += count;
  }
  outcome.counters["guesses_sent"] = static_cast<double>(guesses);
  outcome.counters["guesses_checked"] =
      static_cast<double>(results[service::LOGIN_BAD_ID_OR_PASSWORD]);
  outcome.counters["guesses_told_later"] =
      static_cast<double>(results[service::LOGIN_TRY_LATER]);
  outcome.counters["guesses_told_busy"] =
      static_cast<double>(results[service::LOGIN_SERVER_BUSY]);
  outcome.counters["guesses_accepted"] =
      static_cast<double>(results[service::LOGIN_ACCEPTED]);
  if (answered == 0) outcome.failure = "no guess was answered";
  if (results[service::LOGIN_ACCEPTED] > 0) outcome.failure = "a wrong password was accepted";
  return outcome;
}

StormOutcome ConnectionFlood(const ServiceProcess& service) {
  StormOutcome outcome;
  std::vector<int> open;
  size_t opened = 0;
  size_t turned_away = 0;
  const auto end = Steady::now() + kFloodTime;
  const auto sweep = [&] {
    std::vector<int> kept;
    // A connection turned away is told so, then closed: it reads to its end.
    for (const int fd : open) {
      char bytes[256];
      ssize_t n = 0;
      while ((n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
      }
      if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        ::close(fd);
        ++turned_away;
      } else {
        kept.push_back(fd);
      }
    }
    open = std::move(kept);
  };
  while (Steady::now() < end && opened < kFloodConnectionsAtMost) {
    const int fd = ConnectFrom(LoopbackAddress(5000), service.GamePort());
    if (fd >= 0) {
      open.push_back(fd);
      ++opened;
    }
    if (open.size() >= 512 || fd < 0) sweep();
  }
  // The service has had time to take each one; what it still keeps open is what it allows.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  sweep();
  outcome.counters["connections_opened"] = static_cast<double>(opened);
  outcome.counters["connections_kept"] = static_cast<double>(open.size());
  outcome.counters["connections_turned_away"] = static_cast<double>(turned_away);
  for (const int fd : open) ::close(fd);
  if (opened == 0) outcome.failure = "no connection could be opened";
  return outcome;
}

enum class Storm { kLogins, kWrongPasswords, kConnections };

void BM_ServiceUnderStorm(benchmark::State& state) {
  RaiseDescriptors();
  const Storm storm = static_cast<Storm>(state.range(0));
  // A database file, so that passwords are hashed at the cost of kept ones.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bench-storm-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<std::string> args{"--db", (folder / "accounts.db").string()};
  // In a session of its own, as the system starts it.
  const ServiceProcess::Launch launch{{}, 0, true};
  std::optional<ServiceProcess> service = ServiceProcess::Start(GAMESERVICE_PROGRAM, args, launch);
  if (service && storm == Storm::kLogins) {
    // The storm's accounts exist before the restart the storm follows.
    const StormOutcome made = LoginStorm(*service);
    if (!made.failure.empty()) {
      Fail(state, "the storm's accounts could not be made: " + made.failure);
      return;
    }
    service.reset();
    if (std::optional<ServiceProcess> restarted =
            ServiceProcess::Start(GAMESERVICE_PROGRAM, args, launch)) {
      service.emplace(std::move(*restarted));
    }
  }
  if (!service) {
    Fail(state, "gameservice did not start");
    return;
  }
  std::vector<RawClient> players;
  std::vector<RawClient> askers;
  const Status players_in = LoginClients(service->GamePort(), kRoomPlayers, "PLAYER", players);
  Result<std::vector<uint16_t>> paired =
      players_in ? JoinPairs(players) : Result<std::vector<uint16_t>>::Failure(players_in.Error());
  const Status asker_in = paired ? LoginClients(service->GamePort(), 1, "ASKER", askers)
                                 : Status::FailureOf(paired);
  if (!asker_in) {
    Fail(state, asker_in.Error());
    CloseAll(players);
    CloseAll(askers);
    return;
  }
  std::vector<uint16_t> rooms = std::move(paired.Value());
  for (auto _ : state) {
    RoomTraffic traffic(players, rooms, askers[0], service->Pid());
    std::this_thread::sleep_for(kIdleTime);
    RoomTraffic::Samples idle = traffic.Take();
    const ProcessUsage before = UsageOf(service->Pid());
    const auto started = Steady::now();
    StormOutcome outcome;
    switch (storm) {
      case Storm::kLogins: outcome = LoginStorm(*service); break;
      case Storm::kWrongPasswords: outcome = WrongPasswordFlood(*service, players); break;
      case Storm::kConnections: outcome = ConnectionFlood(*service); break;
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - started).count();
    const ProcessUsage after = UsageOf(service->Pid());
    RoomTraffic::Samples during = traffic.Take();
    state.SetIterationTime(seconds);
    if (!outcome.failure.empty()) {
      Fail(state, outcome.failure);
      break;
    }
    if (idle.relay_ns.empty() || during.relay_ns.empty() || during.answer_ns.empty()) {
      Fail(state, "the rooms relayed nothing or the player got no answer");
      break;
    }
    // A few relays are on their way when the samples are taken; more missing were lost.
    if (during.relay_ns.size() + kRoomPlayers * 4 < during.relays_sent) {
      Fail(state, "relays were lost: " + std::to_string(during.relays_sent) + " sent, " +
                      std::to_string(during.relay_ns.size()) + " arrived");
      break;
    }
    for (const auto& [name, value] : outcome.counters) state.counters[name] = value;
    state.counters["storm_s"] = seconds;
    state.counters["relay_p50_ms_idle"] = PercentileMs(idle.relay_ns, 0.5);
    state.counters["relay_p99_ms_idle"] = PercentileMs(idle.relay_ns, 0.99);
    state.counters["relay_p50_ms"] = PercentileMs(during.relay_ns, 0.5);
    state.counters["relay_p99_ms"] = PercentileMs(during.relay_ns, 0.99);
    state.counters["answer_p50_ms_idle"] = PercentileMs(idle.answer_ns, 0.5);
    state.counters["answer_p99_ms_idle"] = PercentileMs(idle.answer_ns, 0.99);
    state.counters["answer_p50_ms"] = PercentileMs(during.answer_ns, 0.5);
    state.counters["answer_p99_ms"] = PercentileMs(during.answer_ns, 0.99);
    state.counters["service_cpu_cores"] = (after.cpu_seconds - before.cpu_seconds) / seconds;
    state.counters["service_rss_mb_idle"] = idle.largest_resident_mb;
    state.counters["service_rss_mb_max"] = during.largest_resident_mb;
    state.counters["relays"] = static_cast<double>(during.relay_ns.size());
    // Below the rooms' 5000 a second, the benchmark's own sender lacked the processor.
    state.counters["relays_sent_per_s"] = static_cast<double>(during.relays_sent) / seconds;
  }
  CloseAll(players);
  CloseAll(askers);
  service.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(BM_ServiceUnderStorm)
    ->ArgName("storm")
    ->Arg(static_cast<int>(Storm::kLogins))
    ->Arg(static_cast<int>(Storm::kWrongPasswords))
    ->Arg(static_cast<int>(Storm::kConnections))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wz
