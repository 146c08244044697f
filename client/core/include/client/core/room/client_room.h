#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "client/core/ports/timers.h"
#include "client/core/room/room_events.h"
#include "client/core/room/room_session.h"
#include "client/core/room/room_settings.h"
#include "client/core/session/client_session.h"
#include "client/core/settings/client_config.h"
#include "platform/base/clock.h"

namespace wz::client {

// A part of the client that follows the room: the room screen draws it, the room's game plays in
// it. Each is handed, in order, whatever the room asks that is not a send or a timer; each takes
// the events it has a part in and passes over the others.
class RoomObserver {
 public:
  virtual void RoomAsked(const RoomEvent& event) = 0;

 protected:
  ~RoomObserver() = default;
};

// The room this client is in, as the client runs it: the room session over the own record and the
// room record, the room's settings, and the room's timers. While the room is open it takes the
// relays between the members from the service before the screen in front sees them, and it
// carries out what the room asks: sends and timers itself, everything else through its observers.
class ClientRoom final : public TPacketHandler {
 public:
  ClientRoom(ClientSession& session, const ClientConfig& config, Clock& clock, Timers& timers);
  ~ClientRoom() override;
  ClientRoom(const ClientRoom&) = delete;
  ClientRoom& operator=(const ClientRoom&) = delete;

  // The room's game, told of the room while the client lives; null for none.
  void SetGame(RoomObserver* game) { game_ = game; }

  // The room screen opens (after a creation or an accepted join): a new room for the session and
  // the settings, the ring starts, and the relays come here.
  void Open(RoomObserver& screen);
  // The room screen is gone: the room's timers stop and the relays go to the screen in front.
  void Close(const RoomObserver& screen);
  bool IsOpen() const { return screen_ != nullptr; }
  // The host's room report runs exactly while this client is host.
  void KeepupFollowsHost();

  // PKT_RELAY while the room is open.
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;
  // Carries out, in order, what the room asked since the last time. Every caller of the session or
  // the settings calls it once its call returns.
  void Apply();

  RoomSession& Session() { return session_; }
  const RoomSession& Session() const { return session_; }
  RoomSettings& Settings() { return *settings_; }
  const RoomSettings& Settings() const { return *settings_; }

 private:
  void Apply(const RoomEvent& event);
  Timer& TimerOf(RoomTimer timer);
  void StopTimers();

  ClientSession& client_session_;
  Clock& clock_;
  RoomSession session_;
  std::optional<RoomSettings> settings_;
  RoomObserver* screen_ = nullptr;
  RoomObserver* game_ = nullptr;
  Timer keepup_;      // the host's room report
  Timer ring_check_;  // the liveness ring
  Timer out_wait_;    // the wait for a leave to be taken
  Timer countdown_;   // the start countdown's seconds
  Timer bet_step_;    // the steps of a held bet button
};

}  // namespace wz::client
