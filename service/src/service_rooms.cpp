#include "protocol/lobby/lobby_records.h"
#include "service_core.h"

namespace wz {

void ServiceCore::HandleRoomCreate(int32_t conn, const Session& session,
                                   std::span<const uint8_t> body) {
  const std::optional<RoomCreateRequest> request = DecodeRoomCreateRequest(body);
  if (!request) return;
  // A room that cannot be numbered gets no answer; the client's wait for it runs out.
  if (const std::optional<uint16_t> number = rooms_.Create(session.key, *request)) {
    outbox_.Send(conn, EncodeRoomCreateAnswer(*number));
  }
}

void ServiceCore::HandleRoomUpdate(int32_t conn, std::span<const uint8_t> body) {
  // Only the room's host reports it, and the players it lists are those who joined, whatever
  // the report names.
  if (const std::optional<RoomUpdate> update = DecodeRoomUpdate(body)) rooms_.Update(conn, *update);
}

void ServiceCore::HandleRoomList(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<PageRequest> request = DecodePageRequest(body);
  if (!request) return;
  outbox_.Send(conn, EncodeRoomListAnswer(rooms_.Page(request->kind, request->page)));
}

}  // namespace wz
