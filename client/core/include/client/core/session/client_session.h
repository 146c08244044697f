#pragma once

#include <cstdint>

#include "client/core/ports/timers.h"
#include "client/core/ports/transport.h"
#include "client/core/session/my_info.h"
#include "client/core/session/packet_connection.h"
#include "client/core/session/packet_router.h"
#include "client/core/settings/launch_mode.h"
#include "platform/base/clock.h"
#include "protocol/lobby/user_records.h"
#include "protocol/room/room_records.h"

namespace wz::client {

// The user's standing with the service: the own record, the room record every member keeps, both
// connections with the router that hands what arrives to the screen in front, the keep-alive that
// reports the whereabouts, and the wait for the answer to a room request.
class ClientSession {
 public:
  static constexpr uint32_t kKeepAliveMs = 10000;
  static constexpr uint32_t kAnswerWaitMs = 5000;

  // `common_handler` takes what the screen in front does not; each packet is a handler run at
  // `boundary`.
  ClientSession(Transport& dispatch, Transport& game_server, Clock& clock, Timers& timers,
                TPacketHandler& common_handler, HandlerBoundary& boundary,
                const LaunchSettings& launch);
  ClientSession(const ClientSession&) = delete;
  ClientSession& operator=(const ClientSession&) = delete;

  TMyInfo& My() { return my_; }
  const TMyInfo& My() const { return my_; }
  TRoomState& Room() { return room_; }
  const TRoomState& Room() const { return room_; }
  PacketConnection& Dispatch() { return dispatch_; }
  PacketConnection& GameServer() { return game_server_; }
  PacketRouter& Router() { return router_; }

  // Sends one PKT_KEEP_ALIVE when connected to the game server and logged in.
  void SendKeepAlive();
  // The whereabouts go to the game server every kKeepAliveMs while logged in.
  void StartKeepAlive() { keep_alive_.Start(kKeepAliveMs); }
  void StopKeepAlive() { keep_alive_.Stop(); }
  // A room creation or join request waits kAnswerWaitMs for its answer (WaitingAnswer of the own
  // record); the wait outlives the lobby that asked.
  void WaitForAnswer();
  void AnswerArrived();
  // Takes a PKT_MY_INFO answer into the own record.
  void StoreMyInfo(const TUserInfoRec& info);

 private:
  TMyInfo my_;
  TRoomState room_;
  PacketRouter router_;
  PacketConnection dispatch_;
  PacketConnection game_server_;
  Timer keep_alive_;
  Timer answer_wait_;
};

}  // namespace wz::client
