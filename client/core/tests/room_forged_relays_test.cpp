// Relays a member may not send, each forged through the service as a real client would: the
// service stamps the sender's connection, and the receiving client acts on nothing its sender may
// not say.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "client/core/game/client_game.h"
#include "client/core/game/room_game.h"
#include "client/core/game/start_ini.h"
#include "platform/base/byte_codec.h"
#include "protocol/link/link_envelope.h"
#include "protocol/room/game_payloads.h"
#include "client_core_fakes/fake_game_link.h"
#include "client_core_fakes/room_fixture.h"
#include "client_core_fakes/temp_folder.h"

namespace wz::client {
namespace {

using testing_client::FakeGameLink;
using testing_client::Member;
using testing_client::RoomCast;
using testing_client::RoomConfig;
using testing_client::TempFolder;

// The install folder the games' Start.ini files go to.
std::filesystem::path LanguageFolder(const TempFolder& folder) {
  std::filesystem::create_directories(folder.Root() / "Info" / RoomConfig().Language());
  return folder.Root();
}

// The install folder and the games of the clients, which outlive the clients.
struct InstallAndGames {
  TempFolder folder;
  std::array<FakeGameLink, 6> links;
};

// A room of four players (ANN hosts; the ring runs ANN, BEN, CAT, DAN) and one observer, OBS,
// beside XAV in the lobby; each client has a game whose window answers.
struct ForgeryRoom : InstallAndGames, RoomCast {
  ForgeryRoom() : RoomCast(RoomConfig(), LanguageFolder(folder)) {
    for (size_t i = 0; i < links.size(); ++i) {
      links[i].window = true;
      Everyone()[i]->client.AttachGameLink(links[i]);
    }
    Open({&b, &c, &d}, {&o});
  }

  std::array<Member*, 6> Everyone() { return {&a, &b, &c, &d, &o, &x}; }
  FakeGameLink& LinkOf(const Member& m) {
    for (size_t i = 0; i < links.size(); ++i) {
      if (Everyone()[i] == &m) return links[i];
    }
    return links[0];
  }

  // Every player is ready and the host starts the game.
  void StartGame() {
    for (Member* m : {&b, &c, &d}) m->Room().ReadyClick();
    service.Pump();
    a.Room().StartClick();
    service.Advance(1000);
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
  static bool InRoom(Member& m) { return m.client.RoomScreen() != nullptr; }
  void Chat(Member& from, Member& to, int32_t color, const std::string& text) {
    TRoomChat chat;
    chat.RoomNumber = 0;
    chat.Color = color;
    chat.Text = text;
    service.Forge(from, to.conn, EncodeRoomChat(chat));
  }

  // An acceptance of XAV by `host` into room `number`, whose record names `host` in slot 0 and
  // lists XAV as an observer.
  TJoinAnswer AcceptXav(Member& host, uint16_t number) {
    TJoinAnswer answer;
    answer.RoomNumber = number;
    answer.Observer = 1;
    answer.Room = a.State();
    answer.Room.RoomNumber = number;
    answer.Room.Players[0].Key = host.My().UserKey;
    answer.Room.Observers[answer.Room.ObserverCount++] = x.My().UserKey;
    answer.Result = JOIN_ACCEPTED;
    return answer;
  }
  // XAV asks to join the room, as a player or an observer; the request is not delivered yet.
  void XavAsks(bool observer) {
    x.Lobby().RequestRoomPage();
    service.Pump();
    if (observer) {
      x.Lobby().ObserveClick(0);
    } else {
      x.Lobby().JoinClick(0);
    }
  }

  // The relay payload of a game's message, as its client relays it.
  static std::vector<uint8_t> GameMessage(const std::string& sender, int32_t code,
                                          size_t body_size) {
    ByteWriter payload;
    payload.I32(code).Zeros(body_size);
    return EncodeGameMessagePayload(
        0, EncodeEnvelope(LinkEnvelope{MakeEnvelopeId(sender), {}, payload.Take()}));
  }
  bool GameGot(Member& m, int32_t code, const std::string& sender) {
    for (const std::vector<uint8_t>& got : LinkOf(m).received) {
      const std::optional<LinkEnvelope> envelope = DecodeEnvelope(got);
      if (envelope && envelope->Code() == code && envelope->SenderText() == sender) return true;
    }
    return false;
  }
};

// One relay a member may not send, how it is sent, and what shows that the receivers did not obey.
// Rows marked `in_game` are forged while the room's game runs.
struct ForgeryCase {
  const char* name;
  bool in_game;
  std::function<void(ForgeryRoom&)> forge;
  std::function<bool(ForgeryRoom&)> refused;
};

const std::vector<ForgeryCase>& Cases() {
  static const std::vector<ForgeryCase> cases = {
      // The host's kinds.
      {"a room state from a player that is not the host", false,
       [](ForgeryRoom& r) {
         TRoomState forged = r.b.State();
         forged.Players[0].Key.ConnNo = r.b.conn;
         forged.Betting = 60;
         forged.RoomName = "mine";
         r.service.Forge(r.b, r.c.conn, EncodeRoomStatePayload(0, forged));
       },
       [](ForgeryRoom& r) { return r.c.State().RoomName != "mine" && r.c.State().Betting != 60; }},
      {"a kick from a player that is not the host", false,
       [](ForgeryRoom& r) { r.service.Forge(r.b, r.c.conn, EncodeRemoved(0, r.c.My().UserKey, 1)); },
       [](ForgeryRoom& r) { return ForgeryRoom::InRoom(r.c) && r.c.ui.boxes.empty(); }},
      {"the room's close from a player that is not the host", false,
       [](ForgeryRoom& r) { r.service.Forge(r.b, r.o.conn, EncodeRoomClosed(0)); },
       [](ForgeryRoom& r) { return ForgeryRoom::InRoom(r.o) && r.o.ui.boxes.empty(); }},
      {"the game's start from a player that is not the host, with the text the host would send",
       false,
       [](ForgeryRoom& r) {
         const StartIniGame game = StartIniGameOf(r.a.State(), RoomConfig().game_info,
                                                  r.a.My().CommissionPercent, r.a.My().AccountClass);
         for (const StartIniDelivery& delivery : PlanStartIni(game, "ANN", true, false)) {
           if (delivery.OwnFile || delivery.ConnNo != r.d.conn) continue;
           r.service.Forge(r.b, r.d.conn,
                           EncodeStartGamePayload(0, delivery.Text, delivery.ZeroPadding));
         }
       },
       [](ForgeryRoom& r) { return r.LinkOf(r.d).starts == 0 && r.d.My().GameRunning == 0; }},
      // A member speaks for itself only.
      {"a player's state for another player's slot", false,
       [](ForgeryRoom& r) {
         TPlayerSlot not_his = r.a.State().Players[0];
         not_his.GolferType = 5;
         r.service.Forge(r.b, r.c.conn, EncodePlayerStatePayload(0, not_his));
       },
       [](ForgeryRoom& r) { return r.c.State().Players[0] == r.a.State().Players[0]; }},
      {"a leave naming the host", false,
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.c.conn, EncodeKeyPayload(ROOM_LEAVE, 0, r.a.My().UserKey));
       },
       [](ForgeryRoom& r) { return ForgeryRoom::Lists(r.c, "ANN") && r.c.My().IsHost == 0; }},
      {"a leave naming another player, in a key carrying the sender's own connection", false,
       [](ForgeryRoom& r) {
         const TUserKey cat{r.c.My().UserKey.Level, "CAT", r.b.conn};
         for (Member* to : {&r.a, &r.d}) {
           r.service.Forge(r.b, to->conn, EncodeKeyPayload(ROOM_LEAVE, 0, cat));
         }
       },
       [](ForgeryRoom& r) {
         return ForgeryRoom::Lists(r.a, "CAT") && ForgeryRoom::Lists(r.d, "CAT") &&
                ForgeryRoom::InRoom(r.c);
       }},
      {"a removal of a player from a player that is neither the host nor its ring successor", false,
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.a.conn, EncodeKeyPayload(ROOM_USER_REMOVED, 0, r.c.My().UserKey));
       },
       [](ForgeryRoom& r) { return ForgeryRoom::Lists(r.a, "CAT") && ForgeryRoom::InRoom(r.c); }},
      {"a removal of the receiver itself from a player that is not the host", false,
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.d.conn, EncodeKeyPayload(ROOM_USER_REMOVED, 0, r.d.My().UserKey));
       },
       [](ForgeryRoom& r) { return ForgeryRoom::Lists(r.d, "DAN"); }},
      {"a removal of an observer from a player that is not the host", false,
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.a.conn, EncodeKeyPayload(ROOM_USER_REMOVED, 0, r.o.My().UserKey));
       },
       [](ForgeryRoom& r) {
         return ForgeryRoom::Lists(r.a, "OBS") && ForgeryRoom::Lists(r.o, "OBS");
       }},
      {"heartbeats naming a silent player, which would keep it in the room", false,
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
      // Lines show under their writer's own ID.
      {"a typed line that names another player as its writer", false,
       [](ForgeryRoom& r) { r.Chat(r.b, r.d, kColorBlack, "[CAT] I give up"); },
       [](ForgeryRoom& r) {
         return !ForgeryRoom::Shows(r.d, "[CAT] I give up") &&
                ForgeryRoom::Shows(r.d, "[BEN] [CAT] I give up");
       }},
      {"a notice of the room from a player that is not the host", false,
       [](ForgeryRoom& r) { r.Chat(r.b, r.o, kColorBlue, "The room closes now"); },
       [](ForgeryRoom& r) {
         return !ForgeryRoom::Shows(r.o, "The room closes now") &&
                ForgeryRoom::Shows(r.o, "[BEN] The room closes now");
       }},
      {"a line from a user outside the room, in a member's name", false,
       [](ForgeryRoom& r) { r.Chat(r.x, r.c, kColorBlack, "[ANN] from a stranger"); },
       [](ForgeryRoom& r) {
         const std::vector<std::string> lines = r.c.RoomLines();
         return std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
           return line.find("from a stranger") != std::string::npos;
         });
       }},
      // A join answer comes from the host asked, for the room asked.
      {"an acceptance into another room than the one the user waits for", false,
       [](ForgeryRoom& r) {
         r.XavAsks(true);
         r.service.Forge(r.a, r.x.conn, EncodeJoinAnswer(r.AcceptXav(r.a, 5)));
       },
       [](ForgeryRoom& r) { return r.x.My().RoomNo != 5; }},
      {"an acceptance from a member that is not the host asked", false,
       [](ForgeryRoom& r) {
         r.XavAsks(false);
         r.service.Forge(r.b, r.x.conn, EncodeJoinAnswer(r.AcceptXav(r.b, 0)));
       },
       [](ForgeryRoom& r) { return !ForgeryRoom::InRoom(r.x); }},
      {"a refusal from a member that is not the host asked", false,
       [](ForgeryRoom& r) {
         r.XavAsks(true);
         TJoinAnswer refusal;
         refusal.Result = JOIN_FULL;
         r.service.Forge(r.b, r.x.conn, EncodeJoinAnswer(refusal));
       },
       [](ForgeryRoom& r) { return r.x.ui.boxes.empty() && ForgeryRoom::InRoom(r.x); }},
      {"a second answer from the host after it refused", false,
       [](ForgeryRoom& r) {
         r.XavAsks(false);  // the room is full
         r.service.Pump();
         r.service.Forge(r.a, r.x.conn, EncodeJoinAnswer(r.AcceptXav(r.a, 0)));
       },
       [](ForgeryRoom& r) { return !ForgeryRoom::InRoom(r.x); }},
      // A game's message comes from a member's game, under its member's own ID.
      {"a game's message from a user outside the room", true,
       [](ForgeryRoom& r) {
         r.service.Forge(r.x, r.d.conn, ForgeryRoom::GameMessage("XAV", GM_SHOT, 12));
       },
       [](ForgeryRoom& r) { return !r.GameGot(r.d, GM_SHOT, "XAV"); }},
      {"a game's message under another member's ID", true,
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.d.conn, ForgeryRoom::GameMessage("CAT", GM_SHOT, 12));
       },
       [](ForgeryRoom& r) { return !r.GameGot(r.d, GM_SHOT, "CAT"); }},
      {"a message of a kind only the client itself writes into its game", true,
       [](ForgeryRoom& r) {
         r.service.Forge(r.b, r.d.conn, ForgeryRoom::GameMessage("BEN", GM_FORCED_END, 0));
       },
       [](ForgeryRoom& r) { return !r.GameGot(r.d, GM_FORCED_END, "BEN"); }},
  };
  return cases;
}

TEST(RoomForgedRelays, EachForgeryIsRefusedAndTheRoomGoesOn) {
  for (const ForgeryCase& forgery : Cases()) {
    SCOPED_TRACE(forgery.name);
    ForgeryRoom room;
    if (forgery.in_game) {
      room.StartGame();
      ASSERT_EQ(room.d.My().GameRunning, 1);
    }
    forgery.forge(room);
    EXPECT_TRUE(forgery.refused(room));
    // Honest members still speak: what DAN's client sends reaches ANN as it was written.
    if (forgery.in_game) {
      room.d.client.FromGame(EncodeEnvelope(LinkEnvelope{
          MakeEnvelopeId("DAN"), {}, ByteWriter().I32(GM_SHOT).Zeros(12).Take()}));
      room.service.Advance(500);
      EXPECT_TRUE(room.GameGot(room.a, GM_SHOT, "DAN"));
    } else {
      room.d.Room().SetChatInput("still here");
      room.d.Room().ChatKey(0, false);
      room.service.Pump();
      EXPECT_TRUE(ForgeryRoom::Shows(room.a, "[DAN] still here"));
    }
  }
}

}  // namespace
}  // namespace wz::client
