#pragma once

#include <cstdint>
#include <string>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"

namespace wz::client {

// Making a room: its default name and shown number, the lobby's ways into the dialogs, and the
// request to the service.

// The text with every CR and LF made a blank: a room name is one line.
std::string WithoutLineBreaks(std::string text);
// A room's number as shown, with its word where the install's texts have one ("No. 8"); the bare
// number otherwise.
std::string RoomNumberText(const ScreenContext& ctx, int64_t shown_number);
// String 25 + " [" + own ID + "]", cut to a room name's 30 bytes.
std::string DefaultRoomName(const ScreenContext& ctx);

// The lobby's "new room" and "quick start" buttons, which the beginner dialog offers too: the
// create dialog, or the club picker for a quick room.
void BeginNewRoom(const ScreenContext& ctx);
void BeginQuickStart(const ScreenContext& ctx);
// Sends PKT_ROOM_CREATE for the room record as the dialogs left it, and waits for the answer.
void SendRoomCreateRequest(ClientSession& session);
// Asks for the room the dialogs left in the room record once the handler ends; the lobby stays
// under the create dialog and the club picker, and its handler takes the answer.
void RequestRoomCreation(const ScreenContext& ctx);

}  // namespace wz::client
