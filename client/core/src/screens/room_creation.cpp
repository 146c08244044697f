#include "client/core/screens/room_creation.h"

#include <algorithm>

#include "client/core/settings/client_text.h"
#include "platform/text/code_page.h"
#include "protocol/game_setup/game_level.h"

namespace wz::client {

std::string WithoutLineBreaks(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

std::string RoomNumberText(const ScreenContext& ctx, int64_t shown_number) {
  const std::string number = std::to_string(shown_number);
  const std::string& pattern = ctx.String(text::kRoomNumberText);
  if (pattern.find("{NO}") == std::string::npos) return number;
  std::string text;
  for (size_t at = 0; at < pattern.size();) {
    if (pattern.compare(at, 4, "{NO}") == 0) {
      text += number;
      at += 4;
    } else {
      text += pattern[at++];
    }
  }
  return text;
}

std::string DefaultRoomName(const ScreenContext& ctx) {
  const std::string name =
      ctx.String(text::kDefaultRoomName) + " [" + ctx.My().UserKey.UserID + "]";
  return std::string(CutToBytes(ctx.Config().Cp(), name, TRoomSummary::kNameWidth - 1));
}

void BeginNewRoom(const ScreenContext& ctx) {
  ctx.PlayUISound(UiSound::kButton);
  ctx.My().QuickStart = 0;
  ctx.Nav().Show(ScreenId::kRoomInfoSel);
}

void BeginQuickStart(const ScreenContext& ctx) {
  ctx.PlayUISound(UiSound::kButton);
  ctx.My().QuickStart = 1;
  // A quick room takes a fresh name, no password and, on the first run, the dialog's defaults.
  TRoomState& room = ctx.Room();
  if (room.MaxPlayers == 0) {
    room.MaxPlayers = ctx.My().Guest != 0 ? 2 : kRoomPlayers;
    room.ObserversAllowed = 1;
    room.ObserverChat = 1;
    room.MaxObservers = kRoomObservers;
    room.GameLevel = std::min<uint8_t>(ctx.Config().options.last_level, kGameLevelCount - 1);
  }
  room.RoomName = DefaultRoomName(ctx);
  room.Secret = 0;
  room.RoomPassword.clear();
  ctx.Nav().Show(ScreenId::kClubSel);
}

void SendRoomCreateRequest(ClientSession& session) {
  session.WaitForAnswer();
  RoomCreateRequest request;
  request.observers_allowed = session.Room().ObserversAllowed;
  request.room = SummaryOf(session.Room());
  request.room.PlayerKeys = {};
  request.room.PlayerKeys[0] = session.My().UserKey;
  session.GameServer().SendFrame(EncodeRoomCreateRequest(request));
}

void RequestRoomCreation(const ScreenContext& ctx) {
  if (!ctx.Nav().IsOpen(ScreenId::kLobby)) ctx.Nav().Show(ScreenId::kLobby);
  ctx.Nav().After([ctx] {
    if (ctx.Nav().IsOpen(ScreenId::kLobby)) SendRoomCreateRequest(ctx.Session());
  });
}

}  // namespace wz::client
