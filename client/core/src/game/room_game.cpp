#include "client/core/game/room_game.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/text/code_page.h"
#include "protocol/room/game_payloads.h"

namespace wz::client {
namespace {

const TCourseInfo* CourseOf(const TRoomState& room, const ClientGameInfo& info) {
  if (room.Club >= info.clubs.size()) return nullptr;
  const TClubInfo& club = info.clubs[room.Club];
  if (room.Course >= club.course_count || room.Course >= club.courses.size()) return nullptr;
  return &club.courses[room.Course];
}

size_t UsedPlayers(const TRoomState& room) {
  return std::min<size_t>(room.PlayerCount, kRoomPlayers);
}

size_t UsedObservers(const TRoomState& room) {
  return std::min<size_t>(room.ObserverCount, kRoomObservers);
}

}  // namespace

StartIniGame StartIniGameOf(const TRoomState& room, const ClientGameInfo& info,
                            uint8_t commission_percent, const std::string& account_class) {
  StartIniGame game;
  game.RoomName = room.RoomName;
  game.Club = room.Club;
  if (room.Club < info.clubs.size()) game.ClubName = info.clubs[room.Club].name;
  if (const TCourseInfo* course = CourseOf(room, info)) {
    game.StartHole = course->start_hole;
    game.EndHole = course->end_hole;
  }
  game.GameLevel = room.GameLevel;
  game.GameMode = room.GameMode;
  game.TeamPlay = room.TeamPlay != 0;
  game.Betting = room.Betting;
  game.Commission = commission_percent;
  game.ObserversAllowed = room.ObserversAllowed != 0;
  game.ObserverChat = room.ObserverChat != 0;
  game.OptNear = room.OptNear != 0;
  game.OptLongist = room.OptLongist != 0;
  game.OptGive = room.OptGive != 0;
  game.Free = account_class == "E";
  for (size_t i = 0; i < UsedPlayers(room); ++i) {
    const TPlayerSlot& slot = room.Players[i];
    game.Players.push_back(StartIniPlayer{slot.Key.UserID, slot.Key.Level, slot.GolferType,
                                          std::max(slot.Balls, 0), slot.Team, slot.Key.ConnNo});
  }
  for (size_t i = 0; i < UsedObservers(room); ++i) {
    game.Observers.push_back(StartIniObserver{room.Observers[i].UserID, room.Observers[i].ConnNo});
  }
  return game;
}

GameReportContext GameReportContextOf(const TRoomState& room, const TMyInfo& my,
                                      const ClientGameInfo& info) {
  GameReportContext context;
  context.Own = my.UserKey;
  context.RoomNumber = static_cast<uint16_t>(my.RoomNo);
  context.GameLevel = room.GameLevel;
  context.Club = room.Club;
  context.Course = room.Course;
  if (const TCourseInfo* course = CourseOf(room, info);
      course && course->end_hole >= course->start_hole) {
    context.HolesPlayed = static_cast<uint8_t>(course->end_hole - course->start_hole + 1);
  }
  return context;
}

StartIniExpectation StartIniExpectationOf(const TRoomState& room, const TMyInfo& my,
                                          const ClientGameInfo& info) {
  StartIniExpectation expect;
  expect.OwnID = my.UserKey.UserID;
  expect.Observer = my.IsObserver != 0;
  expect.ClubCount = info.clubs.size();
  if (info.golfer_counts[0] > 0) expect.GolferCount = info.golfer_counts[0];
  for (size_t i = 0; i < UsedPlayers(room); ++i) {
    expect.RoomPlayers.push_back(room.Players[i].Key.UserID);
  }
  return expect;
}

std::optional<std::string> StartIniFromHost(int32_t sender_conn, int32_t host_conn,
                                            std::span<const uint8_t> payload) {
  if (sender_conn != host_conn) return std::nullopt;
  return ReadStartGameText(payload);
}

std::optional<std::string> CheckedStartIni(std::string_view text, const std::string& language,
                                           const StartIniExpectation& expect) {
  const StartIniCheck check = CheckStartIni(text, CodePageOfLanguage(language), expect);
  if (check.error != StartIniError::kNone) return std::nullopt;
  return WriteStartFile(check.settings);
}

Status WriteStartIni(const InstallPaths& install, const std::string& language,
                     const std::string& text) {
  const std::optional<std::filesystem::path> path =
      install.ResolveForWrite("Info\\" + language + "\\Start.ini");
  if (path && WriteFileAtomic(*path, text)) return Status::Success();
  return Status::Failure("cannot write Info/" + language + "/Start.ini");
}

}  // namespace wz::client
