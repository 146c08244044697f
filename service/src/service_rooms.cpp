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
  std::optional<RoomUpdate> update = DecodeRoomUpdate(body);
  if (!update) return;
  // Only keys of users online on the connection they name stay listed, so a report cannot make
  // someone else a member of the room.
  for (TUserKey& key : update->room.PlayerKeys) {
    const Session* player = LoggedInSession(key.ConnNo);
    if (player == nullptr || player->key.UserID != key.UserID) {
      key = TUserKey{};
    } else {
      key = player->key;
    }
  }
  rooms_.Update(conn, *update);
}

void ServiceCore::HandleRoomList(int32_t conn, std::span<const uint8_t> body) {
  const std::optional<PageRequest> request = DecodePageRequest(body);
  if (!request) return;
  outbox_.Send(conn, EncodeRoomListAnswer(rooms_.Page(request->kind, request->page)));
}

}  // namespace wz
