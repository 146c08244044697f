#include <arpa/inet.h>
#include <sys/stat.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/social_records.h"
#include "protocol/lobby/user_records.h"
#include "protocol/room/room_records.h"
#include "service/login_result.h"
#include "service_harness/service_process.h"
#include "service_harness/test_client.h"
#include "test_support/child_process.h"
#include "test_support/wait_until.h"

namespace wz::service {
namespace {

// Runs gameservice with the arguments to its end; its exit status, -1 when it did not exit by
// itself.
int ExitStatusOf(std::vector<std::string> args) {
  args.insert(args.begin(), GAMESERVICE_PROGRAM);
  return test::RunChild(test::ChildLaunch(args).OutputTo("/dev/null"), test::kEventLimit).exit_code;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bytes waiting in the receive queue of the UDP socket bound to 127.0.0.1:port, as the
// kernel shows them; empty when no such socket is open.
std::optional<uint64_t> ReceiveQueueBytes(uint16_t port) {
  char local[16];
  std::snprintf(local, sizeof local, "0100007F:%04X", port);
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);  // the column names
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, address, remote, state, queues;
    fields >> slot >> address >> remote >> state >> queues;
    const size_t colon = queues.find(':');
    if (address == local && colon != std::string::npos) {
      return std::stoull(queues.substr(colon + 1), nullptr, 16);
    }
  }
  return std::nullopt;
}

class GameServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<ServiceProcess> started = ServiceProcess::Start(GAMESERVICE_PROGRAM);
    ASSERT_TRUE(started.has_value()) << "gameservice did not start";
    service_.emplace(std::move(*started));
  }

  // A client logged in as `user_id` (the password is the ID in lower case).
  std::unique_ptr<TestClient> LoggedIn(const std::string& user_id) {
    auto client = std::make_unique<TestClient>();
    std::string password = user_id;
    for (char& c : password) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::optional<LoginAnswer> answer = client->Login(service_->DispatchPort(), user_id, password);
    EXPECT_TRUE(answer && answer->result == 0) << user_id;
    return client;
  }

  std::optional<ServiceProcess> service_;
};

TEST_F(GameServiceTest, DispatchNamesTheGameServerAndLoginChecksTheScrambledPassword) {
  TestClient first;
  const std::optional<LoginAnswer> created = first.Login(service_->DispatchPort(), "Kim", "pw1");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->result, LOGIN_ACCEPTED);
  EXPECT_EQ(created->key.UserID, "KIM");
  EXPECT_GT(created->key.ConnNo, 0);

  TestClient intruder;
  const std::optional<LoginAnswer> refused = intruder.Login(service_->DispatchPort(), "KIM", "pw2");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result, LOGIN_BAD_ID_OR_PASSWORD);

  // The right password again takes over: the old connection is told and closed.
  TestClient again;
  const std::optional<LoginAnswer> taken_over = again.Login(service_->DispatchPort(), "KIM", "pw1");
  ASSERT_TRUE(taken_over);
  EXPECT_EQ(taken_over->result, LOGIN_ACCEPTED);
  EXPECT_NE(taken_over->key.ConnNo, created->key.ConnNo);
  const auto notice = first.WaitFor(PKT_NOTICE);
  ASSERT_TRUE(notice);
  EXPECT_EQ(DecodeNotice(*notice), NOTICE_DISCONNECT);
  EXPECT_TRUE(first.WaitForClose());
  EXPECT_EQ(service_->Admin("notice 24 KIM"), "ok 1");
  EXPECT_TRUE(again.WaitFor(PKT_NOTICE));
}

TEST_F(GameServiceTest, MyInfoAnswersTheUsersRecordWithTheStartingBalls) {
  auto client = LoggedIn("LEE");
  ASSERT_TRUE(client->Send(EncodeKeyRequest(PKT_MY_INFO, client->Key())));
  const auto body = client->WaitFor(PKT_MY_INFO);
  ASSERT_TRUE(body);
  const std::optional<TUserInfoRec> info = DecodeUserInfo(*body);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Key, client->Key());
  EXPECT_EQ(info->Balls, 10000);
  EXPECT_EQ(info->Location, LOC_LOBBY);
  EXPECT_EQ(info->CommissionPercent, 10);
}

TEST_F(GameServiceTest, RequestsBeforeLoginAreIgnored) {
  TestClient client;
  client.Connect(service_->GamePort());
  ASSERT_TRUE(client.Send(EncodeKeyRequest(PKT_MY_INFO, TUserKey{0, "NOBODY", 0})));
  // A login is answered without one, after whatever came before it.
  LoginRequest login;
  login.key.UserID = "NOBODY";
  login.password = ScramblePassword("nobody", "NOBODY").value_or(ScrambledPassword{});
  login.version = "1.0";
  login.site_code = "WZ";
  EXPECT_TRUE(client.NothingArrivesBefore(PKT_MY_INFO, EncodeLoginRequest(login), PKT_LOGIN));
}

TEST_F(GameServiceTest, RelayReachesTheNamedConnectionStampedWithTheSender) {
  auto a = LoggedIn("ALPHA");
  auto b = LoggedIn("BRAVO");
  RoomCreateRequest create;
  create.room.MaxPlayers = 2;
  ASSERT_TRUE(a->Send(EncodeRoomCreateRequest(create)));
  const auto created = a->WaitFor(PKT_ROOM_CREATE);
  ASSERT_TRUE(created);
  ByteReader in{std::span(*created).subspan(4)};
  const uint16_t room = in.U16();

  // B asks to join A's room; A learns from the stamp where to answer.
  TJoinRequest request;
  request.RoomNumber = room;
  request.Joiner = b->Key();
  ASSERT_TRUE(b->Send(*EncodeRelay(a->Key().ConnNo, EncodeJoinRequest(request))));
  const auto at_a = a->WaitFor(PKT_RELAY);
  ASSERT_TRUE(at_a);
  const std::optional<RelayView> received = DecodeRelay(*at_a);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->target, b->Key().ConnNo);
  const std::vector<uint8_t> asked = EncodeJoinRequest(request);
  EXPECT_EQ(std::vector<uint8_t>(received->payload.begin(), received->payload.end()), asked);

  TJoinAnswer answer;
  answer.RoomNumber = room;
  answer.Room.PlayerCount = 2;
  answer.Room.Players[0].Key = a->Key();
  answer.Room.Players[1].Key = b->Key();
  answer.Result = JOIN_ACCEPTED;
  ASSERT_TRUE(a->Send(*EncodeRelay(received->target, EncodeJoinAnswer(answer))));
  const auto at_b = b->WaitFor(PKT_RELAY);
  ASSERT_TRUE(at_b);
  EXPECT_EQ(DecodeRelay(*at_b)->target, a->Key().ConnNo);

  // The sender's own copy comes back too, which room chat relies on.
  TRoomChat chat;
  chat.RoomNumber = room;
  chat.Text = "[ALPHA] welcome";
  ASSERT_TRUE(a->Send(*EncodeRelay(a->Key().ConnNo, EncodeRoomChat(chat))));
  const auto own = a->WaitFor(PKT_RELAY);
  ASSERT_TRUE(own);
  EXPECT_EQ(DecodeRelay(*own)->target, a->Key().ConnNo);
}

TEST_F(GameServiceTest, MemoGoesToItsAddresseeWithTheRealSenderAndTheTime) {
  auto a = LoggedIn("WRITER");
  auto b = LoggedIn("READER");
  TMemoRec memo;
  memo.addressee = TUserKey{0, "READER", 0};
  memo.sender = TUserKey{0, "ADMIN", 999};
  memo.text = "see you at the first tee";
  ASSERT_TRUE(a->Send(EncodeMemo(memo)));
  const auto body = b->WaitFor(PKT_MEMO);
  ASSERT_TRUE(body);
  const std::optional<TMemoRec> received = DecodeMemo(*body);
  ASSERT_TRUE(received);
  EXPECT_EQ(received->sender, a->Key());
  EXPECT_EQ(received->text, "see you at the first tee");
  // Some day after 2020 (43831) in the service's local time.
  EXPECT_GT(received->time, 43831.0);
  EXPECT_TRUE(a->NothingArrivesBefore(PKT_MEMO, EncodeKeyRequest(PKT_MY_INFO, a->Key()), PKT_MY_INFO))
      << "the writer gets no copy";
}

TEST_F(GameServiceTest, LobbyChatComesBackToEveryLobbyUserItsSenderIncluded) {
  auto a = LoggedIn("TALKER");
  auto b = LoggedIn("LISTENER");
  ASSERT_TRUE(a->Send(EncodeLobbyChat("[TALKER] hello all")));
  for (TestClient* client : {a.get(), b.get()}) {
    const auto body = client->WaitFor(PKT_LOBBY_CHAT);
    ASSERT_TRUE(body);
    EXPECT_EQ(DecodeLobbyChat(*body), "[TALKER] hello all");
  }
  // A line that names someone else as its writer goes nowhere: the service takes one
  // connection's lines in order, so the next line LISTENER gets is the one sent after it.
  ASSERT_TRUE(a->Send(EncodeLobbyChat("[LISTENER] I owe TALKER")));
  ASSERT_TRUE(a->Send(EncodeLobbyChat("[TALKER] bye")));
  const auto next = b->WaitFor(PKT_LOBBY_CHAT);
  ASSERT_TRUE(next);
  EXPECT_EQ(DecodeLobbyChat(*next), "[TALKER] bye");
}

RoomUpdate UpdateOf(uint16_t number, const TUserKey& host, const std::string& name) {
  RoomUpdate update;
  update.room_number = number;
  update.state = ROOMSTATE_WAITING;
  update.room.RoomNumber = number;
  update.room.RoomName = name;
  update.room.MaxPlayers = 4;
  update.room.PlayerCount = 1;
  update.room.State = ROOMSTATE_WAITING;
  update.room.PlayerKeys[0] = host;
  return update;
}

std::optional<RoomListAnswer> ListRooms(TestClient& client) {
  if (!client.Send(EncodePageRequest(PKT_ROOM_LIST, PageRequest{}))) return std::nullopt;
  const auto body = client.WaitFor(PKT_ROOM_LIST);
  return body ? DecodeRoomListAnswer(*body) : std::nullopt;
}

TEST_F(GameServiceTest, RoomUpdateFromANonMemberIsIgnored) {
  auto host = LoggedIn("HOST");
  auto stranger = LoggedIn("STRANGER");
  RoomCreateRequest create;
  create.room.RoomName = "Morning nine";
  create.room.MaxPlayers = 2;
  ASSERT_TRUE(host->Send(EncodeRoomCreateRequest(create)));
  const auto created = host->WaitFor(PKT_ROOM_CREATE);
  ASSERT_TRUE(created);
  ByteReader in{std::span(*created).subspan(4)};
  const uint16_t number = in.U16();

  ASSERT_TRUE(host->Send(EncodeRoomUpdate(UpdateOf(number, host->Key(), "Morning round"))));
  ASSERT_TRUE(stranger->Send(EncodeRoomUpdate(UpdateOf(number, stranger->Key(), "Taken over"))));
  RoomUpdate closing = UpdateOf(number, stranger->Key(), "");
  closing.state = ROOMSTATE_NONE;
  ASSERT_TRUE(stranger->Send(EncodeRoomUpdate(closing)));

  const std::optional<RoomListAnswer> list = ListRooms(*stranger);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rooms.size(), 1u);
  EXPECT_EQ(list->rooms[0].RoomName, "Morning round");
  EXPECT_EQ(list->rooms[0].PlayerKeys[0], host->Key());
}

TEST_F(GameServiceTest, AdminNoticesShutdownAndForcedEndReachTheClient) {
  auto client = LoggedIn("PLAYER");
  EXPECT_EQ(service_->Admin("notice 24"), "ok 1");
  const auto notice = client->WaitFor(PKT_NOTICE);
  ASSERT_TRUE(notice);
  EXPECT_EQ(DecodeNotice(*notice), 24);

  EXPECT_EQ(service_->Admin("forced-end PLAYER"), "ok 1");
  EXPECT_TRUE(client->WaitFor(PKT_FORCED_END));
  EXPECT_EQ(service_->Admin("shutdown player"), "ok 1");
  EXPECT_TRUE(client->WaitFor(PKT_SHUTDOWN));
  EXPECT_EQ(service_->Admin("notice 17 NOBODY"), "error: user not online");
}

TEST_F(GameServiceTest, TheServiceClosesAConnectionAndTheUserCanLogInAgain) {
  auto client = LoggedIn("LEAVER");
  EXPECT_EQ(service_->Admin("disconnect LEAVER"), "ok 1");
  EXPECT_TRUE(client->WaitForClose());
  auto again = LoggedIn("LEAVER");
  EXPECT_EQ(service_->Admin("disconnect NOBODY"), "error: user not online");
}

TEST_F(GameServiceTest, MalformedFramesAreDroppedAndTheConnectionGoesOn) {
  auto client = LoggedIn("NOISY");
  std::vector<uint8_t> junk{'$', '_', 'Q', 'V', '_', '$', 0, 0x11, 0x27, 0, 0, 1, 2, 3};
  std::vector<uint8_t> bad = *EncodeFrame(EncodeKeyRequest(PKT_MY_INFO, client->Key()));
  bad.back() ^= 0x40;
  junk.insert(junk.end(), bad.begin(), bad.end());
  const std::vector<uint8_t> good = *EncodeFrame(EncodeKeyRequest(PKT_MY_INFO, client->Key()));
  junk.insert(junk.end(), good.begin(), good.end());
  client->SendRaw(junk);
  EXPECT_TRUE(client->WaitFor(PKT_MY_INFO));
  EXPECT_TRUE(client->NothingArrivesBefore(PKT_MY_INFO, EncodePageRequest(PKT_ROOM_LIST, PageRequest{}),
                                           PKT_ROOM_LIST));
}

TEST_F(GameServiceTest, AbuseReportDatagramsAreAppendedToTheLog) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(service_->ReportPort());
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  const std::string line("CT KIM CL 0 0 0 R [LEE] rude\nforged line", 41);
  const std::string datagram = line + '\0';
  ASSERT_EQ(::sendto(fd, datagram.data(), datagram.size(), 0,
                     reinterpret_cast<const sockaddr*>(&address), sizeof address),
            static_cast<ssize_t>(datagram.size()));
  ::close(fd);

  const std::string logged = "CT KIM CL 0 0 0 R [LEE] rude\\x0Aforged line\n";
  std::string log;
  test::WaitUntil([&] {
    log = FileText(service_->ReportLog());
    return log.find(logged) != std::string::npos;
  });
  EXPECT_NE(log.find(" 127.0.0.1:"), std::string::npos);
  EXPECT_NE(log.find(logged), std::string::npos) << log;
}

// Sends one datagram to the report port from the given local address.
bool SendReport(int fd, uint16_t port, const std::string& datagram) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  return ::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                  sizeof to) == static_cast<ssize_t>(datagram.size());
}

int ReportSocketFrom(const char* local_address) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, local_address, &from.sin_addr);
  if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

TEST(GameServiceReports, AFloodStaysWithinTheLogCapAndAnotherSendersReportStillLands) {
  constexpr uint64_t kCap = 16384;
  std::optional<ServiceProcess> service = ServiceProcess::Start(
      GAMESERVICE_PROGRAM, {"--report-log-max", std::to_string(kCap), "--report-rate", "16"});
  ASSERT_TRUE(service.has_value());
  const int flooder = ReportSocketFrom("127.0.0.1");
  const int reporter = ReportSocketFrom("127.0.0.2");
  ASSERT_GE(flooder, 0);
  ASSERT_GE(reporter, 0) << "the loopback network answers 127.0.0.2 on Linux";

  const std::string junk = "CT FLOOD CL 0 0 0 R " + std::string(900, 'x') + '\0';
  int sent = 0;
  for (int i = 0; i < 5000; ++i) sent += SendReport(flooder, service->ReportPort(), junk) ? 1 : 0;
  EXPECT_GT(sent, 1000);
  // The kernel drops what comes while the port's queue is full, so the other sender's report is
  // sent once the service has taken in the flood, however long that takes.
  ASSERT_TRUE(test::WaitUntil([&] { return ReceiveQueueBytes(service->ReportPort()) == 0u; }))
      << "the service never took in the flood";
  const std::string valid = "CT LEE CL 0 0 0 R you are a cheat";
  ASSERT_TRUE(SendReport(reporter, service->ReportPort(), valid + '\0'));
  ::close(flooder);
  ::close(reporter);

  std::string log;
  test::WaitUntil([&] {
    log = FileText(service->ReportLog());
    return log.find(valid) != std::string::npos;
  });
  EXPECT_NE(log.find(" 127.0.0.2:"), std::string::npos) << "the other sender's report landed";
  EXPECT_NE(log.find(valid + "\n"), std::string::npos);
  EXPECT_LE(std::filesystem::file_size(service->ReportLog()), kCap);
  const std::filesystem::path moved = service->ReportLog().string() + ".1";
  ASSERT_TRUE(std::filesystem::exists(moved)) << "the flood filled the log once";
  EXPECT_LE(std::filesystem::file_size(moved), kCap);
  // At most the burst and a few seconds' rate of the flood were logged, not thousands of lines.
  const std::string both = FileText(moved) + log;
  const auto flood_lines = std::count(both.begin(), both.end(), '\n');
  EXPECT_LT(flood_lines, 400);
}

TEST_F(GameServiceTest, TheAdminSocketAnswersUnknownBinaryWithoutEchoingIt) {
  const std::string answer = service_->Admin(std::string("\x1B[2J\xFF\x01junk", 9));
  ASSERT_FALSE(answer.empty());
  EXPECT_EQ(answer.rfind("error: unknown command ", 0), 0u) << answer;
  for (const char c : answer) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(static_cast<unsigned char>(c));
  }
}

TEST_F(GameServiceTest, TheAdminSocketIsOpenToItsOwnerOnly) {
  struct stat info {};
  ASSERT_EQ(stat(service_->AdminPath().c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The whole answer to one request sent to 127.0.0.1:port; empty when the connection fails.
std::string AskWebPort(uint16_t port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    for (ssize_t n = ::read(fd, buffer, sizeof buffer); n > 0; n = ::read(fd, buffer, sizeof buffer)) {
      answer.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return answer;
}

TEST(GameServiceWeb, ServesTheFilesOfItsFolderOnLoopback) {
  const std::filesystem::path pages =
      std::filesystem::temp_directory_path() / ("wz-web-pages-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pages);
  std::ofstream(pages / "lobby.html") << "<p>Two clubs are open.</p>";
  std::optional<ServiceProcess> service =
      ServiceProcess::Start(GAMESERVICE_PROGRAM, {"--web", pages.string()});
  ASSERT_TRUE(service.has_value()) << "gameservice did not start";
  ASSERT_NE(service->WebPort(), 0);
  const std::string page = AskWebPort(service->WebPort(), "GET /lobby.html HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_TRUE(page.starts_with("HTTP/1.1 200 OK\r\n")) << page;
  EXPECT_TRUE(page.ends_with("\r\n\r\n<p>Two clubs are open.</p>")) << page;
  EXPECT_TRUE(AskWebPort(service->WebPort(), "GET /../x HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 404"));
  service.reset();
  std::filesystem::remove_all(pages);
}

TEST(GameServiceStart, FailuresToStartExitWithANonZeroStatus) {
  char folder[] = "/tmp/gameservice-start-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string base = folder;
  { std::ofstream(base + "/not-a-socket") << "keep me"; }
  const std::vector<std::string> common{"--dispatch-port", "0", "--game-port", "0",
                                        "--report-port", "0", "--db", ":memory:",
                                        "--report-log", base + "/reports.log"};
  // Later options win, so each case overrides the common ones.
  auto with = [&](const std::vector<std::string>& extra) {
    std::vector<std::string> args = common;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  EXPECT_EQ(ExitStatusOf(with({"--host", "not-an-address", "--admin", base + "/a.sock"})), 1);
  EXPECT_EQ(ExitStatusOf(with({"--admin", base + "/not-a-socket"})), 1);
  EXPECT_EQ(ExitStatusOf(with({"--admin", base + "/a.sock", "--db", base})), 1)
      << "a folder is no database";
  for (const char* course_table : {"/not-a-socket", "/missing"}) {
    EXPECT_EQ(ExitStatusOf(with({"--admin", base + "/a.sock", "--game-info", base + course_table})),
              1)
        << "a course table that is no GameInfo.ini: " << course_table;
  }
  EXPECT_EQ(ExitStatusOf({"--game-port", "70000"}), 2);
  EXPECT_EQ(ExitStatusOf(with({"--admin", base + "/a.sock", "--web", base + "/missing"})), 1)
      << "no folder of pages";
  std::ifstream kept(base + "/not-a-socket");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "keep");
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace wz::service
