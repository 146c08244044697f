#include "protocol/game_info/client_game_info.h"

#include <cstdio>
#include <optional>

#include "protocol/game_info/game_info_file.h"

namespace wz {
namespace {

constexpr int32_t kMaxClubs = 1000;
constexpr int32_t kMaxServers = 255;

bool InByte(int32_t v) { return v >= 0 && v <= 255; }

}  // namespace

std::optional<Result<ClientGameInfo>> ParseClientGameInfo(std::span<const uint8_t> bytes) {
  const std::optional<std::vector<GameInfoRecord>> records = ReadGameInfoRecords(bytes);
  if (!records) return std::nullopt;
  ClientGameInfo info;
  const auto fail = [](const std::string& what) {
    return Result<ClientGameInfo>::Failure("GameInfo.ini: " + what + " is out of range.");
  };
  for (const GameInfoRecord& r : *records) {
    if (r.key.empty() || r.key[0] == '*') continue;
    const bool club_ok = r.a >= 0 && static_cast<size_t>(r.a) < info.clubs.size();
    const bool server_ok = r.a >= 0 && static_cast<size_t>(r.a) < info.servers.size();
    if (r.key == "CCNT") {
      if (r.a < 0 || r.a > kMaxClubs) return fail("the club count");
      info.clubs.assign(static_cast<size_t>(r.a), TClubInfo{});
    } else if (r.key == "CLUB" && club_ok) {
      if (!InByte(r.b)) return fail("a club's display position");
      info.clubs[r.a].name = r.text;
      info.clubs[r.a].display_position = static_cast<uint8_t>(r.b);
    } else if (r.key == "COUNT" && club_ok) {
      if (!InByte(r.b)) return fail("a club's course count");
      info.clubs[r.a].course_count = static_cast<uint8_t>(r.b);
    } else if (r.key == "COURSE" && club_ok) {
      if (r.b < 0 || static_cast<size_t>(r.b) >= kCoursesPerClub) return fail("a course index");
      if (!InByte(r.c) || !InByte(r.d)) return fail("a course's hole");
      info.clubs[r.a].courses[r.b] = {r.text, static_cast<uint8_t>(r.c), static_cast<uint8_t>(r.d)};
    } else if ((r.key == "VIEW" || r.key == "FREE" || r.key == "PREMIUM") && club_ok) {
      TClubInfo& club = info.clubs[r.a];
      (r.key == "VIEW" ? club.view : r.key == "FREE" ? club.free : club.premium) = r.b == 1;
    } else if (r.key == "GUESTCOURSE") {
      if (r.a < 0 || r.a > 65535) return fail("the guest club");
      if (!InByte(r.b)) return fail("the guest course");
      info.guest_club = static_cast<uint16_t>(r.a);
      info.guest_course = static_cast<uint8_t>(r.b);
    } else if (r.key == "MAN" || r.key == "WOMAN") {
      if (!InByte(r.a)) return fail("a golfer picture count");
      info.golfer_counts[r.key == "MAN" ? 0 : 1] = static_cast<uint8_t>(r.a);
    } else if (r.key == "SVRCOUNT") {
      // A server index travels as one byte, so no more servers than that can be chosen.
      if (r.a < 0 || r.a > kMaxServers) return fail("the server count");
      info.servers.assign(static_cast<size_t>(r.a), TServerInfo{});
    } else if (r.key == "SVRNAME" && server_ok) {
      info.servers[r.a].name = r.text;
    } else if (r.key == "SVRIP" && server_ok) {
      if (r.d < 0 || r.d > 65535) return fail("a server port");
      info.servers[r.a].host = r.text;
      info.servers[r.a].port = r.d;
    } else if (r.key == "SVRKIND" && server_ok) {
      info.servers[r.a].kind = r.text.substr(0, 1);
    } else if (r.key == "HACKIP") {
      if (r.d < 0 || r.d > 65535) return fail("the report port");
      info.report_host = r.text;
      info.report_port = r.d;
    }
  }
  info.club_order = BuildClubOrder(info.clubs);
  return Result<ClientGameInfo>(std::move(info));
}

std::vector<uint16_t> BuildClubOrder(const std::vector<TClubInfo>& clubs) {
  std::vector<uint16_t> order(clubs.size(), 0);
  for (size_t club = 0; club < clubs.size(); ++club) {
    const size_t position = clubs[club].display_position;
    if (position < order.size()) order[position] = static_cast<uint16_t>(club);
  }
  return order;
}

std::string ClubPictureName(bool large, size_t club) {
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02zu.bmp", large ? "ClubLarge" : "ClubSmall", club);
  return name;
}

}  // namespace wz
