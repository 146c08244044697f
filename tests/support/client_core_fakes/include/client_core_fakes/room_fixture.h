#pragma once

#include <initializer_list>
#include <map>
#include <memory>

#include "client/core/screens/club_sel_screen.h"
#include "client/core/screens/game_sel_dialog.h"
#include "client/core/screens/lobby_screen.h"
#include "client/core/screens/room_info_sel_dialog.h"
#include "client/core/screens/room_pass_dialog.h"
#include "client/core/screens/room_screen.h"
#include "protocol/frame/relay.h"
#include "client_core_fakes/client_fixture.h"

namespace wz::client::testing_client {

// One client of the fake service: its own clock, timers, user interface and connections.
struct Member {
  // `shown` is the user interface the client talks to; the fake one when none is given.
  Member(const InstallPaths& install, ClientConfig config, Ui* shown = nullptr)
      : timers(clock),
        client(ClientServices{install, clock, timers, shown != nullptr ? *shown : ui, dispatch, game},
               std::move(config),
               LaunchSettings{"NORMAL", "WZ", "", "", false}) {
    timers.Stop("updater copy");
  }

  // The user's level, in its own key and in the slot it brings to a room.
  void SetLevel(uint8_t level) {
    My().UserKey.Level = level;
    My().MyPlayer.Key.Level = level;
  }
  LobbyScreen& Lobby() { return *client.Lobby(); }
  RoomScreen& Room() { return *client.RoomScreen(); }
  TRoomState& State() { return client.Room(); }
  TMyInfo& My() { return client.My(); }
  const std::string& Id() const { return id; }
  int32_t Conn() const { return conn; }
  std::vector<std::string> BoxLines() const {
    std::vector<std::string> lines;
    for (const MessageBoxRequest& box : ui.boxes) lines.insert(lines.end(), box.lines.begin(), box.lines.end());
    return lines;
  }
  std::vector<std::string> RoomLines() {
    std::vector<std::string> lines;
    if (client.RoomScreen() == nullptr) return lines;
    for (const RoomChatLine& line : Room().ChatLines()) lines.push_back(line.text);
    return lines;
  }

  std::string id;
  int32_t conn = 0;
  VirtualClock clock;
  VirtualTimers timers;
  FakeUi ui;
  FakeTransport dispatch;
  FakeTransport game;
  ClientCore client;
  size_t sent_seen = 0;
};

// A stand-in for the service: it numbers and lists rooms from the hosts' reports, echoes lobby chat
// and forwards relays with the sender's connection written where the sender put the target.
class FakeRelayService {
 public:
  explicit FakeRelayService(ClientConfig config = RoomConfig(),
                            std::filesystem::path install = std::filesystem::temp_directory_path())
      : install_(std::move(install)), config_(std::move(config)) {}

  Member& Add(const std::string& id, uint8_t level = 3, Ui* shown = nullptr) {
    auto member = std::make_unique<Member>(install_, config_, shown);
    member->id = id;
    member->conn = next_conn_++;
    TMyInfo& my = member->client.My();
    my.LoggedIn = 1;
    my.UserKey = {level, id, member->conn};
    my.MyPlayer.Key = my.UserKey;
    my.MyPlayer.Sex = 'M';
    my.MyPlayer.Balls = 1000;
    my.AccountClass = "N";
    my.MemberClass = "M";
    my.ServerIndex = 1;
    member->game.Connect("127.0.0.1", 9000);
    member->game.Accept();
    member->client.ShowScreen(ScreenId::kLobby);
    members_.push_back(std::move(member));
    return *members_.back();
  }

  Member* ByConn(int32_t conn) {
    for (auto& m : members_) {
      if (m->conn == conn) return m.get();
    }
    return nullptr;
  }

  // Delivers everything sent until nothing more moves.
  void Pump() {
    for (bool moved = true; moved;) {
      moved = false;
      for (size_t i = 0; i < members_.size(); ++i) {
        Member& from = *members_[i];
        while (from.sent_seen < from.game.sent.size()) {
          const std::vector<uint8_t> body = from.game.sent[from.sent_seen++];
          moved = true;
          Route(from, body);
        }
      }
    }
  }

  // Moves every member's time on in steps of 100 ms, delivering in between.
  void Advance(uint32_t ms) {
    for (uint32_t done = 0; done < ms; done += 100) {
      for (auto& m : members_) m->timers.Advance(100);
      Pump();
    }
  }

  // The member's connection is lost: nothing more comes from it or reaches it.
  void Drop(Member& m) { m.game.connected = false; }

  // Sends a relay payload from a member's connection to another, as if its client had.
  void Forge(Member& from, int32_t to, const std::vector<uint8_t>& payload) {
    from.client.GameConnection().SendRelay(to, payload);
    Pump();
  }

  // Every room report received, and the rooms listed.
  std::vector<std::vector<uint8_t>> updates;
  std::map<uint16_t, TRoomSummary> rooms_;

 private:
  void Deliver(Member& to, const std::vector<uint8_t>& body) {
    if (to.game.connected) to.game.Deliver(body);
  }

  void Route(Member& from, const std::vector<uint8_t>& body) {
    if (!from.game.connected) return;
    switch (PacketCodeOf(body)) {
      case PKT_RELAY: {
        const std::optional<RelayView> relay = DecodeRelay(body);
        if (!relay) return;
        Member* to = ByConn(relay->target);
        if (to == nullptr) return;
        Deliver(*to, *EncodeRelay(from.conn, relay->payload));
        return;
      }
      case PKT_ROOM_CREATE: {
        const std::optional<RoomCreateRequest> request = DecodeRoomCreateRequest(body);
        if (!request) return;
        const uint16_t number = next_room_++;
        TRoomSummary summary = request->room;
        summary.RoomNumber = number;
        summary.State = ROOMSTATE_WAITING;
        summary.PlayerCount = 1;
        summary.ObserversAllowed = request->observers_allowed;
        rooms_[number] = summary;
        Deliver(from, EncodeRoomCreateAnswer(number));
        return;
      }
      case PKT_ROOM_UPDATE: {
        updates.push_back(body);
        const std::optional<RoomUpdate> update = DecodeRoomUpdate(body);
        if (!update) return;
        if (update->state == ROOMSTATE_NONE) {
          rooms_.erase(update->room_number);
        } else {
          rooms_[update->room_number] = update->room;
        }
        return;
      }
      case PKT_ROOM_LIST: {
        RoomListAnswer answer;
        for (const auto& [number, room] : rooms_) answer.rooms.push_back(room);
        answer.page_count = answer.rooms.empty() ? 0 : 1;
        Deliver(from, EncodeRoomListAnswer(answer));
        return;
      }
      case PKT_LOBBY_CHAT:
        for (auto& m : members_) Deliver(*m, body);
        return;
      default:
        return;
    }
  }

  InstallPaths install_;
  ClientConfig config_;
  std::vector<std::unique_ptr<Member>> members_;
  int32_t next_conn_ = 11;
  uint16_t next_room_ = 0;
};

// The host creates a room through the dialog and the club picker.
inline void CreateRoom(FakeRelayService& service, Member& host, int max_players = 4) {
  host.Lobby().NewClick();
  RoomInfoSelDialog& dialog = *host.client.RoomInfoSel();
  for (int i = 4; i > max_players; --i) dialog.MaxUserClick(-1);
  dialog.OkClick();
  host.client.ClubSel()->ClubClick(0);
  service.Pump();
}

// A member asks for the room list and joins row 0.
inline void JoinRoom(FakeRelayService& service, Member& m, bool observer = false, size_t row = 0) {
  m.Lobby().RequestRoomPage();
  service.Pump();
  if (observer) {
    m.Lobby().ObserveClick(row);
  } else {
    m.Lobby().JoinClick(row);
  }
  service.Pump();
}

// The members of the room tests, each in the lobby of one service: ANN, BEN, CAT and DAN, who
// play, OBS, who watches, and XAV, who stays in the lobby. Open lets ANN make the room and the
// others in.
struct RoomCast {
  explicit RoomCast(ClientConfig config = RoomConfig(),
                    std::filesystem::path install = std::filesystem::temp_directory_path())
      : service(std::move(config), std::move(install)) {}

  // ANN creates a room for `max_players`; `players` join it in this order, then `observers`.
  void Open(std::initializer_list<Member*> players = {}, std::initializer_list<Member*> observers = {},
            int max_players = 4) {
    CreateRoom(service, a, max_players);
    for (Member* m : players) JoinRoom(service, *m);
    for (Member* m : observers) JoinRoom(service, *m, true);
  }

  FakeRelayService service;
  Member& a = service.Add("ANN");
  Member& b = service.Add("BEN");
  Member& c = service.Add("CAT");
  Member& d = service.Add("DAN");
  Member& o = service.Add("OBS");
  Member& x = service.Add("XAV");
};

}  // namespace wz::client::testing_client
