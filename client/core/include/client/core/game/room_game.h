#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/core/game/game_reports.h"
#include "client/core/game/start_ini.h"
#include "client/core/session/my_info.h"
#include "platform/base/install_paths.h"
#include "platform/base/result.h"
#include "protocol/game_info/client_game_info.h"
#include "protocol/room/room_records.h"
#include "protocol/start_ini/start_ini_check.h"

namespace wz::client {

// The room's game as its Start.ini describes it: the room's settings, the club's name and the
// course's holes, the commission from the own record, free play for an account of class "E".
StartIniGame StartIniGameOf(const TRoomState& room, const ClientGameInfo& info,
                            uint8_t commission_percent, const std::string& account_class);

// What the game's reports say about where it is played: the own key, the room, its level, club and
// course, and the holes of the course.
GameReportContext GameReportContextOf(const TRoomState& room, const TMyInfo& my,
                                      const ClientGameInfo& info);

// What a Start.ini sent to this client must agree with.
StartIniExpectation StartIniExpectationOf(const TRoomState& room, const TMyInfo& my,
                                          const ClientGameInfo& info);

// The text of a ROOM_START_GAME payload, taken only from the room host's connection; none from
// another member or without its NUL.
std::optional<std::string> StartIniFromHost(int32_t sender_conn, int32_t host_conn,
                                            std::span<const uint8_t> payload);
// A text this client did not build from its own room record (the host's, or one built from a room
// another member sent): read into its known keys, checked against what this client knows and
// written anew; none when it fails a check.
std::optional<std::string> CheckedStartIni(std::string_view text, const std::string& language,
                                           const StartIniExpectation& expect);
// Writes the own Info\<language>\Start.ini, or says why it cannot.
Status WriteStartIni(const InstallPaths& install, const std::string& language,
                     const std::string& text);

}  // namespace wz::client
