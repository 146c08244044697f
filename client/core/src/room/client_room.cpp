#include "client/core/room/client_room.h"

#include <type_traits>
#include <variant>

#include "protocol/frame/packet_codes.h"

namespace wz::client {

ClientRoom::ClientRoom(ClientSession& session, const ClientConfig& config, Clock& clock,
                       Timers& timers)
    : client_session_(session),
      clock_(clock),
      session_(config, session.My(), session.Room()),
      keepup_(timers.Make("room keep-up",
                          [this] {
                            session_.KeepupTick();
                            Apply();
                          })),
      ring_check_(timers.Make("room ring",
                              [this] {
                                session_.RingTick(clock_.TimeMs());
                                Apply();
                              })),
      out_wait_(timers.Make("room leave wait",
                            [this] {
                              session_.LeaveWaitOver();
                              Apply();
                            })),
      countdown_(timers.Make("room countdown",
                             [this] {
                               settings_->CountdownTick();
                               Apply();
                             })),
      bet_step_(timers.Make("bet step", [this] {
        settings_->BetStep(clock_.TimeMs());
        Apply();
      })) {
  settings_.emplace(session_);
}

ClientRoom::~ClientRoom() {
  if (screen_ != nullptr) Close(*screen_);
}

void ClientRoom::Open(RoomObserver& screen) {
  screen_ = &screen;
  settings_.emplace(session_);
  session_.Opened(clock_.TimeMs());
  Apply();
  client_session_.Router().SetRoomHandler(this);
}

void ClientRoom::Close(const RoomObserver& screen) {
  if (screen_ != &screen) return;
  screen_ = nullptr;
  StopTimers();
  PacketRouter& router = client_session_.Router();
  if (router.RoomHandler() == this) router.SetRoomHandler(nullptr);
}

void ClientRoom::KeepupFollowsHost() {
  if (!session_.IsHost()) {
    keepup_.Stop();
  } else if (!keepup_.IsRunning()) {
    keepup_.Start(RoomSession::kKeepupMs);
  }
}

bool ClientRoom::HandlePacket(int32_t code, std::span<const uint8_t> body) {
  if (code != PKT_RELAY) return false;
  session_.Receive(body, clock_.TimeMs());
  Apply();
  return true;
}

void ClientRoom::Apply() {
  for (const RoomEvent& event : session_.Take()) Apply(event);
}

Timer& ClientRoom::TimerOf(RoomTimer timer) {
  switch (timer) {
    case RoomTimer::kKeepup: return keepup_;
    case RoomTimer::kRing: return ring_check_;
    case RoomTimer::kLeaveWait: return out_wait_;
    case RoomTimer::kCountdown: return countdown_;
    case RoomTimer::kBetStep: return bet_step_;
  }
  return keepup_;
}

void ClientRoom::StopTimers() {
  for (Timer* timer : {&keepup_, &ring_check_, &out_wait_, &countdown_, &bet_step_}) timer->Stop();
}

void ClientRoom::Apply(const RoomEvent& event) {
  PacketConnection& connection = client_session_.GameServer();
  const bool done = std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, room_event::Relay>) {
          connection.SendRelay(e.conn, e.payload);
        } else if constexpr (std::is_same_v<E, room_event::ToService>) {
          connection.SendFrame(e.body);
        } else if constexpr (std::is_same_v<E, room_event::StartTimer>) {
          TimerOf(e.timer).Start(e.interval_ms);
        } else if constexpr (std::is_same_v<E, room_event::StopTimer>) {
          TimerOf(e.timer).Stop();
        } else {
          // Out of the room, nothing of it is timed any more; the screen then shows the lobby.
          if constexpr (std::is_same_v<E, room_event::Left>) StopTimers();
          return false;
        }
        return true;
      },
      event);
  if (done) return;
  if (game_ != nullptr) game_->RoomAsked(event);
  if (screen_ != nullptr) screen_->RoomAsked(event);
}

}  // namespace wz::client
