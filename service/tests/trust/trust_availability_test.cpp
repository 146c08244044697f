// Forged clients against the real service: password guessing, login floods and connection floods.
// Other machines are addresses of 127.0.0.0/8, from which the clients' connections leave.
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/login_records.h"
#include "address_quota.h"
#include "service/login_result.h"
#include "trust_fixture.h"

namespace wz::service {
namespace {

std::string Address(int network, int host) {
  return "127.0." + std::to_string(network) + "." + std::to_string(host);
}

// The login result from the address; empty when no answer came.
std::optional<uint16_t> LoginFrom(ServiceProcess& service, const std::string& address,
                                  const std::string& id, const std::string& password) {
  TestClient client(address);
  const std::optional<LoginAnswer> answer = client.Login(service.DispatchPort(), id, password);
  return answer ? std::optional(answer->result) : std::nullopt;
}

// A guessing attack on a victim who has logged in before from 127.0.0.1: true when the right
// password got through at its end.
struct GuessCase {
  const char* what;
  std::function<bool(ServiceProcess&)> right_password_got_through;
  std::string owner_address;  // where the victim logs in afterwards
  int other_accounts = 0;     // SPRAY0, SPRAY1 ...: accounts besides the victim's
};

TEST_F(TrustTest, WrongPasswordsAreBoundedWithoutLockingTheOwnerOut) {
  const std::vector<GuessCase> cases = {
      {"ten wrong passwords for one ID from one address, then the right one",
       [](ServiceProcess& service) {
         for (int i = 0; i < 10; ++i) {
           const std::optional<uint16_t> result =
               LoginFrom(service, Address(5, 1), "VICTIM", "guess" + std::to_string(i));
           EXPECT_EQ(result, i < 5 ? LOGIN_BAD_ID_OR_PASSWORD : LOGIN_TRY_LATER) << i;
         }
         return LoginFrom(service, Address(5, 1), "VICTIM", "victim") == LOGIN_ACCEPTED;
       },
       Address(5, 2)},
      {"one wrong password for one ID from each of thirty addresses, then the right one",
       [](ServiceProcess& service) {
         for (int i = 1; i <= 30; ++i) LoginFrom(service, Address(6, i), "VICTIM", "guess");
         return LoginFrom(service, Address(6, 31), "VICTIM", "victim") == LOGIN_ACCEPTED;
       },
       "127.0.0.1"},
      {"one password tried on forty IDs from one address, then the right one of the last",
       [](ServiceProcess& service) {
         for (int i = 0; i < 40; ++i) {
           LoginFrom(service, Address(7, 1), "SPRAY" + std::to_string(i), "password1");
         }
         return LoginFrom(service, Address(7, 1), "VICTIM", "victim") == LOGIN_ACCEPTED;
       },
       Address(7, 2), 40},
  };
  for (const GuessCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // The victim and the other accounts exist, made from the owners' own address.
    ASSERT_EQ(LoginFrom(*service_, "127.0.0.1", "VICTIM", "victim"), LOGIN_ACCEPTED);
    for (int i = 0; i < c.other_accounts; ++i) {
      ASSERT_EQ(LoginFrom(*service_, "127.0.0.1", "SPRAY" + std::to_string(i), "spray"),
                LOGIN_ACCEPTED);
    }
    EXPECT_FALSE(c.right_password_got_through(*service_));
    EXPECT_EQ(LoginFrom(*service_, c.owner_address, "VICTIM", "victim"), LOGIN_ACCEPTED)
        << "the owner is locked out";
  }
}

// Clients that each open a connection from their address and then, all at once, send a login
// for a new account, whose password the service hashes at the cost of kept passwords.
class LoginFlood {
 public:
  LoginFlood(ServiceProcess& service, std::string name, int networks, int per_network)
      : name_(std::move(name)) {
    for (int n = 0; n < networks; ++n) {
      for (int i = 0; i < per_network; ++i) {
        clients_.push_back(std::make_unique<TestClient>(Address(20 + n / 200, 1 + n % 200)));
        clients_.back()->Connect(service.GamePort());
      }
    }
    results_.resize(clients_.size());
  }
  size_t Size() const { return clients_.size(); }
  void SendLogins() {
    for (size_t i = 0; i < clients_.size(); ++i) {
      EXPECT_TRUE(clients_[i]->SendLoginRequest(name_ + std::to_string(i), "flood"));
    }
  }

  // The logins answered by now.
  size_t Answered() {
    size_t answered = 0;
    for (size_t i = 0; i < clients_.size(); ++i) {
      if (!results_[i]) {
        clients_[i]->Poll();
        Take(i, clients_[i]->TakeReceived(IsLogin));
      }
      answered += results_[i] ? 1 : 0;
    }
    return answered;
  }
  // Waits until the service has answered one of them: it is at work on the flood.
  void WaitForTheFirstAnswer() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(TestClient::kWaitLimitMs);
    while (Answered() == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Waits for every answer: the logins accepted.
  size_t Accepted() {
    size_t accepted = 0;
    for (size_t i = 0; i < clients_.size(); ++i) {
      if (!results_[i]) {
        if (std::optional<std::vector<uint8_t>> body = clients_[i]->WaitFor(PKT_LOGIN)) {
          Take(i, {std::move(*body)});
        }
      }
      accepted += results_[i] == LOGIN_ACCEPTED ? 1 : 0;
    }
    return accepted;
  }

 private:
  static bool IsLogin(std::span<const uint8_t> body) { return PacketCodeOf(body) == PKT_LOGIN; }
  void Take(size_t i, const std::vector<std::vector<uint8_t>>& bodies) {
    if (bodies.empty()) return;
    const std::optional<LoginAnswer> answer = DecodeLoginAnswer(bodies.front());
    results_[i] = answer ? answer->result : uint16_t{0xFFFF};
  }

  std::string name_;
  std::vector<std::unique_ptr<TestClient>> clients_;
  std::vector<std::optional<uint16_t>> results_;
};

struct FloodCase {
  const char* what;
  int networks;
  int per_network;
  bool newcomer_first;  // the flood is one sender's: a newcomer elsewhere goes before it
};

TEST_F(TrustTest, ALoginFloodSlowsOnlyItsSender) {
  const std::vector<FloodCase> cases = {
      {"32 logins from one address", 1, 32, true},
      {"two logins from each of 64 addresses", 64, 2, false},
  };
  int round = 0;
  for (const FloodCase& c : cases) {
    SCOPED_TRACE(c.what);
    TestClient& player = User("PLAYER" + std::to_string(round));
    LoginFlood flood(*service_, "FLOOD" + std::to_string(round) + "X", c.networks, c.per_network);
    TestClient newcomer(Address(9, 1));
    newcomer.Connect(service_->GamePort());
    // The service takes one new connection at each turn of its loop, and each of the player's
    // requests takes a turn: once it has answered as many, every connection of the flood is in.
    for (size_t i = 0; i <= flood.Size(); ++i) Settle(player);
    flood.SendLogins();
    ASSERT_TRUE(newcomer.SendLoginRequest("NEW" + std::to_string(round), "new"));
    // A logged-in player is answered while most of the flood still waits for its answers.
    flood.WaitForTheFirstAnswer();
    Settle(player);
    const size_t answered = flood.Answered();
    EXPECT_LT(answered, flood.Size() / 2) << "the player waited behind the logins";
    if (c.newcomer_first) {
      const std::optional<std::vector<uint8_t>> login = newcomer.WaitFor(PKT_LOGIN);
      ASSERT_TRUE(login.has_value());
      EXPECT_EQ(DecodeLoginAnswer(*login)->result, LOGIN_ACCEPTED);
      EXPECT_LT(flood.Answered(), flood.Size() / 2) << "the newcomer waited behind the flood";
    }
    EXPECT_EQ(flood.Accepted(), flood.Size()) << "logins of the flood were lost";
    ++round;
  }
}

struct ConnectionFloodCase {
  const char* what;
  int addresses;
  int per_address;
};

TEST_F(TrustTest, AnAddressHoldsOnlyAFewConnectionsThatNeverLogIn) {
  const std::vector<ConnectionFloodCase> cases = {
      {"a hundred connections from one address", 1, 100},
      {"forty connections from each of four addresses", 4, 40},
  };
  int round = 0;
  for (const ConnectionFloodCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::unique_ptr<TestClient>> flood;
    for (int a = 0; a < c.addresses; ++a) {
      for (int i = 0; i < c.per_address; ++i) {
        flood.push_back(std::make_unique<TestClient>(Address(10 + round, 1 + a)));
        flood.back()->Connect(service_->GamePort());
        ASSERT_TRUE(flood.back()->IsConnected());
      }
    }
    // Connections are taken in the order they were made: once the player who comes after the
    // flood is answered, the service has dealt with every connection of the flood.
    EXPECT_EQ(LoginFrom(*service_, Address(10 + round, 100), "PLAYER" + std::to_string(round),
                        "player"),
              LOGIN_ACCEPTED);
    size_t open = 0;
    for (auto& client : flood) {
      client->Poll();
      open += client->Closed() ? 0 : 1;
    }
    EXPECT_GT(open, 0u);
    EXPECT_LE(open, static_cast<size_t>(c.addresses) * AddressLimits{}.unfinished_logins);
    ++round;
  }
}

// The service may open 200 descriptors; more clients than that log in at once, from several
// addresses. Each is logged in or turned away (told that the server is busy, or closed), none
// left waiting, and those logged in before go on being answered.
TEST(DescriptorShortageTest, ClientsBeyondTheDescriptorsAreTurnedAwayAndOthersAnswered) {
  std::optional<ServiceProcess> service = ServiceProcess::Start(GAMESERVICE_PROGRAM, {}, ServiceProcess::Launch{{}, 200});
  ASSERT_TRUE(service.has_value());
  TestClient player;
  ASSERT_EQ(player.Login(service->DispatchPort(), "PLAYER", "player")->result, LOGIN_ACCEPTED);

  std::vector<std::unique_ptr<TestClient>> flood;
  for (int a = 0; a < 7; ++a) {
    for (int i = 0; i < 30; ++i) {
      flood.push_back(std::make_unique<TestClient>(Address(30, 1 + a)));
      flood.back()->SendLogin(service->GamePort(), "FILL" + std::to_string(flood.size()), "fill");
    }
  }
  std::vector<bool> settled(flood.size(), false);
  size_t logged_in = 0;
  size_t turned_away = 0;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(TestClient::kWaitLimitMs);
  while (logged_in + turned_away < flood.size() && std::chrono::steady_clock::now() < deadline) {
    for (size_t i = 0; i < flood.size(); ++i) {
      if (settled[i]) continue;
      flood[i]->Poll();
      const std::vector<std::vector<uint8_t>> answers =
          flood[i]->TakeReceived([](auto body) { return PacketCodeOf(body) == PKT_LOGIN; });
      const std::optional<LoginAnswer> answer =
          answers.empty() ? std::nullopt : DecodeLoginAnswer(answers.front());
      if (answer && answer->result == LOGIN_ACCEPTED) {
        settled[i] = true;
        ++logged_in;
      } else if (answer || flood[i]->Closed() || !flood[i]->IsConnected()) {
        // Told that the server is busy, or closed.
        settled[i] = true;
        ++turned_away;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(logged_in + turned_away, flood.size()) << "clients left waiting without an answer";
  EXPECT_GT(turned_away, 0u);
  EXPECT_TRUE(player.Send(EncodeKeyRequest(PKT_MY_INFO, player.Key())));
  EXPECT_TRUE(player.WaitFor(PKT_MY_INFO).has_value());

  // Once the flood has gone, newcomers get in again; the service may still be closing the
  // flood's connections when the first one comes, as a client's own retries allow for.
  flood.clear();
  bool newcomer_in = false;
  for (int attempt = 0; attempt < 5 && !newcomer_in; ++attempt) {
    newcomer_in = LoginFrom(*service, Address(31, 1), "NEWCOMER", "newcomer") == LOGIN_ACCEPTED;
  }
  EXPECT_TRUE(newcomer_in);
}

// The web port holds each request open until its head has come: a few per address at once.
TEST(WebPortTest, AnAddressHoldsOnlyAFewPageRequestsOpen) {
  const std::filesystem::path pages = std::filesystem::temp_directory_path() / "gameservice-pages";
  std::filesystem::create_directories(pages);
  std::optional<ServiceProcess> service =
      ServiceProcess::Start(GAMESERVICE_PROGRAM, {"--web", pages.string()});
  ASSERT_TRUE(service.has_value());
  std::vector<std::unique_ptr<TestClient>> flood;
  for (int i = 0; i < 50; ++i) {
    flood.push_back(std::make_unique<TestClient>(Address(12, 1)));
    flood.back()->Connect(service->WebPort());
    ASSERT_TRUE(flood.back()->IsConnected());
  }
  // Taken after the flood's connections, a request from elsewhere is answered and closed.
  TestClient reader(Address(12, 2));
  reader.Connect(service->WebPort());
  const std::string request = "GET /nothing.html HTTP/1.0\r\n\r\n";
  reader.SendRaw(std::span(reinterpret_cast<const uint8_t*>(request.data()), request.size()));
  EXPECT_TRUE(reader.WaitForClose());
  size_t open = 0;
  for (auto& client : flood) {
    client->Poll();
    open += client->Closed() ? 0 : 1;
  }
  EXPECT_GT(open, 0u);
  EXPECT_LE(open, 8u);
  flood.clear();
  service.reset();
  std::filesystem::remove_all(pages);
}

}  // namespace
}  // namespace wz::service
