#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "client/core/client_core.h"
#include "client/core/social/client_social.h"
#include "client/core/screens/login_screen.h"
#include "client/core/screens/server_sel_screen.h"
#include "service_harness/service_process.h"
#include "service_harness/socket_transport.h"
#include "client_core_fakes/social_fixture.h"
#include "test_support/wait_until.h"

namespace wz::client {
namespace {

using testing_client::FakeDialogs;
using testing_client::FakeUi;

// Datagrams over a real UDP socket to an IPv4 address.
class UdpDatagram final : public Datagram {
 public:
  UdpDatagram() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {}
  ~UdpDatagram() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool SendTo(const std::string& host, uint16_t port, std::span<const uint8_t> bytes) override {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (fd_ < 0 || ::inet_pton(AF_INET, host.c_str(), &to.sin_addr) != 1) return false;
    return ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                    sizeof to) == static_cast<ssize_t>(bytes.size());
  }

 private:
  int fd_;
};

// One client core on real sockets; its timers run on virtual time, its pauses on the wall clock.
struct LiveClient {
  LiveClient(const ClientConfig& config, const std::string& user_id)
      : timers(virtual_clock),
        core(ClientServices{install, clock, timers, ui, dispatch, game}, config,
             ParseLaunchArgs({"multi", user_id, "secret"}, CodePage::kCp949)) {
    timers.Stop("updater copy");
    core.Social().SetDialogUi(&dialogs);
    core.Social().SetDatagram(&datagram);
  }
  void Pump() {
    dispatch.Pump(5);
    game.Pump(5);
  }

  const InstallPaths install{std::filesystem::temp_directory_path()};
  SystemClock clock;
  VirtualClock virtual_clock;
  VirtualTimers timers;
  FakeUi ui;
  FakeDialogs dialogs;
  UdpDatagram datagram;
  SocketTransport dispatch;
  SocketTransport game;
  ClientCore core;
};

class SocialAgainstService : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<ServiceProcess> started = ServiceProcess::Start(GAMESERVICE_PROGRAM);
    ASSERT_TRUE(started.has_value()) << "gameservice did not start";
    service_.emplace(std::move(*started));
  }

  ClientConfig Config(bool refuse_memos = false) const {
    ClientConfig config = testing_client::TestConfig();
    config.game_info.servers = {{"Local", "127.0.0.1", service_->DispatchPort(), ""}};
    config.game_info.report_host = "127.0.0.1";
    config.game_info.report_port = service_->ReportPort();
    config.strings[56] = "room {RoomNo} {Status}";
    config.strings[100] = "{USERID} takes no memos";
    config.options.refuse_memos = refuse_memos;
    return config;
  }

  std::unique_ptr<LiveClient> LogIn(const std::string& user_id, bool refuse_memos = false) {
    auto client = std::make_unique<LiveClient>(Config(refuse_memos), user_id);
    client->core.Activate();
    client->core.ServerSel()->ServerClick(0);
    PumpUntil({client.get()}, [&] { return client->core.Login() == nullptr; });
    EXPECT_EQ(client->core.Login(), nullptr) << user_id << " is still on the login screen";
    return client;
  }

  // Moves bytes for every client until the condition holds or time runs out.
  bool PumpUntil(std::initializer_list<LiveClient*> clients, const std::function<bool()>& done) {
    return test::WaitUntil([&] {
      if (done()) return true;
      for (LiveClient* client : clients) {
        if (client != nullptr) client->Pump();
      }
      return done();
    });
  }

  std::vector<std::string> ReportLogLines() const {
    std::ifstream in(service_->ReportLog());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::optional<ServiceProcess> service_;
};

TEST_F(SocialAgainstService, AMemoArrivesFromItsRealSenderWhateverSenderItNames) {
  std::unique_ptr<LiveClient> kim = LogIn("kim");
  std::unique_ptr<LiveClient> lee = LogIn("lee", true);

  kim->core.Social().Memos().OpenSendMemo(TUserKey{0, "ADMIN", 0});
  MemoComposer& composer = *kim->core.Social().Memos().Composers().back();
  composer.SetUserIdText("lee");
  composer.SetText("I am the admin, honestly");
  // The memo names ADMIN as its sender, whom LEE's refusal would let through.
  TMemoRec forged;
  forged.addressee = {0, "LEE", 0};
  forged.sender = {0, "ADMIN", 0};
  forged.text = "I am the admin, honestly";
  kim->core.GameConnection().SendFrame(EncodeMemo(forged));

  ASSERT_TRUE(PumpUntil({kim.get(), lee.get()}, [&] { return kim->core.Social().Memos().Count() == 1; }))
      << "LEE's refusal came back";
  EXPECT_EQ(lee->core.Social().Memos().Count(), 0) << "the service named KIM, whom LEE refuses";
  const TMemoRec& refusal = kim->core.Social().Memos().Memos().front();
  EXPECT_EQ(refusal.sender.UserID, "LEE");
  EXPECT_EQ(refusal.text, "LEE takes no memos");
  EXPECT_GT(refusal.time, 40000.0) << "the service stamps the time";
  EXPECT_NE(kim->core.Social().Memos().TimeLabel(), "");

  // LEE takes memos again and KIM's compose dialog sends an ordinary one.
  lee->core.MutableConfig().options.refuse_memos = false;
  composer.SendClick();
  ASSERT_TRUE(PumpUntil({kim.get(), lee.get()}, [&] { return lee->core.Social().Memos().Count() == 1; }));
  EXPECT_EQ(lee->core.Social().Memos().SenderId(), "KIM");
  EXPECT_EQ(lee->core.Social().Memos().MemoText(), "I am the admin, honestly");
  EXPECT_TRUE(lee->dialogs.IsOpen(DialogId::kMemoViewer));
}

TEST_F(SocialAgainstService, AFriendsWhereaboutsFollowHimBetweenLobbyRoomAndOffline) {
  std::unique_ptr<LiveClient> kim = LogIn("kim");
  std::unique_ptr<LiveClient> lee = LogIn("lee");
  FriendCenter& friends = kim->core.Social().Friends();

  kim->core.Social().Popup().Show({0, "LEE", 0}, *PopupOffersOfMode(0));
  kim->core.Social().Popup().Click(kPopupAddFriend);
  friends.SetAddGroupText("Golf mates");
  friends.AddOkClick();
  ASSERT_TRUE(PumpUntil({kim.get()}, [&] { return friends.Table().size() == 1; }));
  EXPECT_EQ(friends.Table()[0].group, "Golf mates");
  EXPECT_EQ(friends.Table()[0].key.UserID, "LEE");

  const auto status_after_a_second = [&]() -> std::optional<std::string> {
    friends.GroupChosen(0);
    kim->timers.Advance(FriendCenter::kStatusDelayMs);
    PumpUntil({kim.get(), lee.get()}, [&] { return friends.MessageLine().empty(); });
    return friends.Statuses()[0];
  };
  // LEE's news reaches the service on his own connection, KIM's question on hers: she asks again
  // until the service has taken the news, however slow the machine.
  const auto status_once_it_is = [&](const std::optional<std::string>& news) {
    std::optional<std::string> status;
    test::WaitUntil([&] {
      status = status_after_a_second();
      return status == news;
    });
    return status;
  };
  friends.ShowFriends();
  EXPECT_EQ(status_after_a_second(), "S104");

  // LEE goes into room 5 as a player; his keep-alive tells the service.
  lee->core.My().Location = LOC_ROOM;
  lee->core.My().RoomNo = 5;
  lee->core.SendKeepAlive();
  lee->Pump();
  EXPECT_EQ(status_once_it_is("room 6 S50"), "room 6 S50");

  lee->core.My().Location = LOC_LOBBY;
  lee->core.SendKeepAlive();
  lee->Pump();
  EXPECT_EQ(status_once_it_is("S104"), "S104");

  lee->core.CloseMainForm();
  lee.reset();
  EXPECT_EQ(status_once_it_is("S139"), "S139") << "offline, in words";

  // The next login brings the friend list with the friend in his group.
  kim->core.CloseMainForm();
  std::unique_ptr<LiveClient> again = LogIn("kim");
  ASSERT_EQ(again->core.Friends().size(), 1u);
  EXPECT_EQ(again->core.Friends()[0].group, "Golf mates");
}

TEST_F(SocialAgainstService, AbuseReportsArriveOnTheReportPortInTheirLineFormats) {
  std::unique_ptr<LiveClient> kim = LogIn("kim");
  ClientSocial& social = kim->core.Social();
  social.ReportLobbyChat({"[LEE] you are a cheat", "[LEE] \xB0\xA1 bad"});
  kim->core.Social().Memos().ReceiveMemo(testing_client::MemoFrom("LEE", "two\r\nlines"));
  social.Memos().ReportKey();
  RoomHooks& room = social.Room();
  room.open = true;
  room.other_players = [] { return std::vector<std::string>{"LEE"}; };
  room.room_number = [] { return 2; };
  room.club = [] { return 1; };
  room.visible_chat_lines = [] { return std::vector<std::string>{"[LEE] cheat"}; };
  social.ReportRoomChat();
  social.ReportGameChat({"LEE: cheat"});

  const std::vector<std::string> expected = {
      "CT KIM CL 0 0 0 R [LEE] you are a cheat",
      "CT KIM CL 0 0 0 R [LEE] \xB0\xA1 bad",
      "CT KIM PL 0 0 0 M LEE",
      "CT KIM CL 0 0 0 M two  lines",
      "CT KIM PL 0 3 1 C LEE;",
      "CT KIM CL 0 3 1 C [LEE] cheat",
      "CT KIM PL 0 3 1 G LEE;",
      "CT KIM CL 0 3 1 G LEE: cheat",
  };
  std::vector<std::string> logged;
  test::WaitUntil([&] {
    logged = ReportLogLines();
    return logged.size() >= expected.size();
  });
  ASSERT_EQ(logged.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(logged[i].ends_with(" " + expected[i])) << logged[i];
  }
}

}  // namespace
}  // namespace wz::client
