#pragma once

#include <cstdint>
#include <string>

#include "client/core/game/game_router.h"
#include "client/core/session/my_info.h"
#include "client/core/game/start_ini.h"
#include "protocol/game_info/client_game_info.h"
#include "protocol/room/room_records.h"
#include "protocol/start_ini/start_ini_check.h"

namespace wz {

// The room's game as its Start.ini describes it: the room's settings, the club's name and the
// course's holes, the commission from the own record, free play for an account of class "E".
StartIniGame StartIniGameOf(const TRoomState& room, const ClientGameInfo& info,
                            uint8_t commission_percent, const std::string& account_class);

// Who sends to and receives from the game, and what its reports say about the room.
GameRoomView GameRoomViewOf(const TRoomState& room, const TMyInfo& my, const ClientGameInfo& info);

// What a Start.ini sent to this client must agree with.
StartIniExpectation StartIniExpectationOf(const TRoomState& room, const TMyInfo& my,
                                          const ClientGameInfo& info);

}  // namespace wz
