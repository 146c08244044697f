#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "client/core/settings/client_config.h"

namespace wz::client::testing_client {

// Every String n reads "S<n>", so a test sees which text was chosen.
inline ClientConfig TestConfig() {
  ClientConfig config;
  config.version = "1.0.0";
  config.options.language = "KOR";
  config.urls = {"http://notice.example/", "https://pay.example/", "http://lobby.example/"};
  for (int n = 0; n < 200; ++n) config.strings.push_back("S" + std::to_string(n));
  config.game_info.servers = {{"One", "10.0.0.1", 7001, ""},
                              {"Two", "10.0.0.2", 7002, ""},
                              {"Guest A", "10.0.0.3", 7003, "G"},
                              {"Guest B", "10.0.0.4", 7004, "G"}};
  return config;
}

inline std::vector<std::string> Lines(std::initializer_list<int> numbers) {
  std::vector<std::string> lines;
  for (int n : numbers) lines.push_back("S" + std::to_string(n));
  return lines;
}

// The test configuration with clubs, golfers, macros and one forbidden word.
inline ClientConfig RoomConfig(size_t club_count = 3) {
  ClientConfig config = TestConfig();
  for (size_t c = 0; c < club_count; ++c) {
    TClubInfo club;
    club.name = "Club" + std::to_string(c);
    club.course_count = c == 0 ? 3 : 6;
    for (size_t i = 0; i < kCoursesPerClub; ++i) club.courses[i].name = "C" + std::to_string(c) + std::to_string(i);
    club.free = c == 0;
    club.premium = c == 1;
    config.game_info.clubs.push_back(club);
    config.game_info.club_order.push_back(static_cast<uint16_t>(c));
  }
  config.game_info.golfer_counts = {6, 6};
  for (size_t i = 0; i < kChatMacroCount; ++i) config.chat_macros[i] = "M" + std::to_string(i + 1);
  config.abuse_words = {"bad"};
  return config;
}

}  // namespace wz::client::testing_client
