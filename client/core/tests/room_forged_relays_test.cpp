#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "room_fixture.h"

namespace wz {
namespace {

using testing_client::CreateRoom;
using testing_client::FakeRelayService;
using testing_client::JoinRoom;
using testing_client::Member;

// A room of four players (ANN hosts; the ring runs ANN, BEN, CAT, DAN) and one observer, beside a
// user in no room; each member speaks through the service, which stamps every relay with the
// connection that sent it.
struct ForgeryRoom {
  FakeRelayService service;
  Member& a = service.Add("ANN");
  Member& b = service.Add("BEN");
  Member& c = service.Add("CAT");
  Member& d = service.Add("DAN");
  Member& o = service.Add("OBS");

  ForgeryRoom() {
    CreateRoom(service, a);
    for (Member* m : {&b, &c, &d}) JoinRoom(service, *m);
    JoinRoom(service, o, true);
  }

  static bool Lists(Member& m, const std::string& id) {
    const TRoomState& room = m.State();
    for (size_t i = 0; i < room.PlayerCount; ++i) {
      if (room.Players[i].Key.UserID == id) return true;
    }
    for (size_t i = 0; i < room.ObserverCount; ++i) {
      if (room.Observers[i].UserID == id) return true;
    }
    return false;
  }
  static bool Shows(Member& m, const std::string& line) {
    const std::vector<std::string> lines = m.RoomLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  void Chat(Member& from, Member& to, int32_t color, const std::string& text) {
    TRoomChat chat;
    chat.RoomNumber = 0;
    chat.Color = color;
    chat.Text = text;
    service.Forge(from, to.conn, EncodeRoomChat(chat));
  }
};

// One relay a member may not send, how it is sent, and what shows that the receivers did not obey.
struct ForgeryCase {
  const char* name;
  std::function<void(ForgeryRoom&)> forge;
  std::function<bool(ForgeryRoom&)> refused;
};

TEST(RoomForgedRelays, EachForgeryIsRefusedAndTheRoomGoesOn) {
  const std::vector<ForgeryCase> cases = {
      {"a leave naming another player, in a key carrying the sender's own connection",
       [](ForgeryRoom& r) {
         const TUserKey cat{r.c.My().UserKey.Level, "CAT", r.b.conn};
         for (Member* to : {&r.a, &r.d})
           r.service.Forge(r.b, to->conn, EncodeKeyPayload(ROOM_LEAVE, 0, cat));
       },
       [](ForgeryRoom& r) {
         return ForgeryRoom::Lists(r.a, "CAT") && ForgeryRoom::Lists(r.d, "CAT") &&
                r.c.client.ChatRoom() != nullptr;
       }},
      {"a removal of a player from a player that is neither the host nor its ring successor",
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.a.conn, EncodeKeyPayload(ROOM_USER_REMOVED, 0, r.c.My().UserKey));
       },
       [](ForgeryRoom& r) {
         return ForgeryRoom::Lists(r.a, "CAT") && r.c.client.ChatRoom() != nullptr;
       }},
      {"a removal of the receiver itself from a player that is not the host",
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.d.conn, EncodeKeyPayload(ROOM_USER_REMOVED, 0, r.d.My().UserKey));
       },
       [](ForgeryRoom& r) { return ForgeryRoom::Lists(r.d, "DAN"); }},
      {"a removal of an observer from a player that is not the host",
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.a.conn, EncodeKeyPayload(ROOM_USER_REMOVED, 0, r.o.My().UserKey));
       },
       [](ForgeryRoom& r) {
         return ForgeryRoom::Lists(r.a, "OBS") && ForgeryRoom::Lists(r.o, "OBS");
       }},
      {"a typed line that names another player as its writer",
       [](ForgeryRoom& r) { r.Chat(r.b, r.d, kColorBlack, "[CAT] I give up"); },
       [](ForgeryRoom& r) {
         return !ForgeryRoom::Shows(r.d, "[CAT] I give up") &&
                ForgeryRoom::Shows(r.d, "[BEN] [CAT] I give up");
       }},
      {"a notice of the room from a player that is not the host",
       [](ForgeryRoom& r) { r.Chat(r.b, r.o, kColorBlue, "The room closes now"); },
       [](ForgeryRoom& r) {
         return !ForgeryRoom::Shows(r.o, "The room closes now") &&
                ForgeryRoom::Shows(r.o, "[BEN] The room closes now");
       }},
      {"heartbeats naming a silent player, which would keep it in the room",
       [](ForgeryRoom& r) {
         r.service.Drop(r.c);
         const TUserKey cat{r.c.My().UserKey.Level, "CAT", r.b.conn};
         for (int i = 0; i < 10; ++i) {
           r.service.Advance(RoomSession::kConCheckMs);
           r.service.Forge(r.b, r.d.conn, EncodeKeyPayload(ROOM_HEARTBEAT, 0, cat));
         }
       },
       [](ForgeryRoom& r) {
         return !ForgeryRoom::Lists(r.d, "CAT") && !ForgeryRoom::Lists(r.a, "CAT");
       }},
  };
  for (const ForgeryCase& forgery : cases) {
    ForgeryRoom room;
    forgery.forge(room);
    EXPECT_TRUE(forgery.refused(room)) << forgery.name;
    // Honest members still speak: a typed line reaches everyone as it was written.
    room.d.Room().SetChatInput("still here");
    room.d.Room().ChatKey(0, false);
    room.service.Pump();
    EXPECT_TRUE(ForgeryRoom::Shows(room.a, "[DAN] still here")) << forgery.name;
  }
}

}  // namespace
}  // namespace wz
