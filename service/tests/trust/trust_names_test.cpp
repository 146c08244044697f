// Forged clients against the real service: names the client privileges, and floods.
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/social_records.h"
#include "protocol/lobby/login_records.h"
#include "protocol/frame/relay.h"
#include "protocol/room/room_records.h"
#include "trust_fixture.h"

namespace wz::service {
namespace {

constexpr int kFlood = 100;
// Far more than the burst the service allows and what it refills while a slow machine takes the
// flood in, far fewer than the flood.
constexpr size_t kMostOfAFloodDelivered = kFlood / 2;

bool LoginAccepted(ServiceProcess& service, const std::string& id) {
  TestClient client;
  const std::optional<LoginAnswer> answer = client.Login(service.DispatchPort(), id, "secret");
  return answer && answer->result == 0;
}

bool TellsLobby(std::span<const uint8_t> body) {
  return PacketCodeOf(body) == PKT_LOBBY_CHAT &&
         DecodeLobbyChat(body).value_or("").starts_with("[ADMIN] ");
}

bool IsJoinRequest(std::span<const uint8_t> body) {
  if (PacketCodeOf(body) != PKT_RELAY) return false;
  const std::optional<RelayView> relay = DecodeRelay(body);
  return relay && ReadRoomHeader(relay->payload).value_or(TRoomRelayHeader{}).SubCode ==
                      ROOM_JOIN_REQUEST;
}

TJoinRequest JoinRequestOf(const TestRoom& room, const TestClient& joiner) {
  TJoinRequest request;
  request.RoomNumber = room.number;
  request.Joiner = joiner.Key();
  request.Slot.Key = joiner.Key();
  return request;
}

bool FromAdmin(std::span<const uint8_t> body) {
  const std::optional<TMemoRec> memo = DecodeMemo(body);
  return memo && memo->sender.UserID == "ADMIN";
}

TEST_F(TrustTest, NamesTheClientPrivilegesCannotBeTakenAndFloodsAreBounded) {
  const std::vector<ForgedCase> cases = {
      {"an account named ADMIN", [&] { return LoginAccepted(*service_, "ADMIN"); }},
      {"an account named admin", [&] { return LoginAccepted(*service_, "admin"); }},
      {"an account named GM", [&] { return LoginAccepted(*service_, "GM"); }},
      {"an account named OPERATOR", [&] { return LoginAccepted(*service_, "Operator"); }},
      {"the Korean client's operator name",
       [&] { return LoginAccepted(*service_, "\xBF\xEE\xBF\xB5\xC0\xDA"); }},
      {"the Japanese client's operator name",
       [&] { return LoginAccepted(*service_, "\x89\x5E\x89\x63\x8E\xD2"); }},
      {"a hundred memos in a burst, all delivered, and the writer told nothing",
       [&] {
         TestClient& writer = User("WRITER");
         TestClient& reader = User("READER");
         TMemoRec memo;
         memo.addressee = reader.Key();
         memo.text = "buy balls cheap";
         for (int i = 0; i < kFlood; ++i) EXPECT_TRUE(writer.Send(EncodeMemo(memo)));
         Settle(writer);
         Settle(reader);
         const size_t delivered =
             reader.TakeReceived([](auto body) { return PacketCodeOf(body) == PKT_MEMO; }).size();
         return delivered > kMostOfAFloodDelivered || writer.TakeReceived(FromAdmin).empty();
       }},
      {"a hundred lobby lines in a burst, all delivered, and the writer told nothing",
       [&] {
         TestClient& talker = User("TALKER");
         TestClient& listener = User("LISTENER");
         for (int i = 0; i < kFlood; ++i) {
           EXPECT_TRUE(talker.Send(EncodeLobbyChat("[TALKER] line " + std::to_string(i))));
         }
         Settle(talker);
         Settle(listener);
         const auto lines = [](std::span<const uint8_t> body) {
           return PacketCodeOf(body) == PKT_LOBBY_CHAT;
         };
         const size_t delivered = listener.TakeReceived(lines).size();
         bool told = false;
         for (const std::vector<uint8_t>& body : talker.TakeReceived(lines)) {
           told = told || DecodeLobbyChat(body).value_or("").starts_with("[ADMIN] ");
         }
         return delivered > kMostOfAFloodDelivered || !told;
       }},
      {"a hundred join requests to one host in a burst, all delivered, and the joiner told nothing",
       [&] {
         TestClient& host = User("HOST");
         TestClient& asker = User("ASKER");
         const TestRoom room = CreateRoom(host);
         const std::vector<uint8_t> request = EncodeJoinRequest(JoinRequestOf(room, asker));
         for (int i = 0; i < kFlood; ++i) Relay(asker, host, request);
         Settle(asker);
         Settle(host);
         const size_t delivered = host.TakeReceived(IsJoinRequest).size();
         return delivered > kMostOfAFloodDelivered || asker.TakeReceived(TellsLobby).empty();
       }},
  };
  RunCases(cases);
}

TEST_F(TrustTest, AFewMemosLinesAndJoinRequestsAllArrive) {
  TestClient& writer = User("WRITER");
  TestClient& reader = User("READER");
  TMemoRec memo;
  memo.addressee = reader.Key();
  memo.text = "see you at the first tee";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer.Send(EncodeMemo(memo)));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer.Send(EncodeLobbyChat("[WRITER] hello")));
  // A user who asks to join a room again after its host's answer is slow in coming.
  const TestRoom room = CreateRoom(reader);
  for (int i = 0; i < 3; ++i) Relay(writer, reader, EncodeJoinRequest(JoinRequestOf(room, writer)));
  Settle(writer);
  Settle(reader);
  EXPECT_EQ(reader.TakeReceived(IsJoinRequest).size(), 3u);
  EXPECT_EQ(reader.TakeReceived([](auto body) { return PacketCodeOf(body) == PKT_MEMO; }).size(),
            3u);
  EXPECT_EQ(
      reader.TakeReceived([](auto body) { return PacketCodeOf(body) == PKT_LOBBY_CHAT; }).size(),
      3u);
  EXPECT_TRUE(writer.TakeReceived(FromAdmin).empty());
  EXPECT_TRUE(writer.TakeReceived(TellsLobby).empty());
}

}  // namespace
}  // namespace wz::service
