#pragma once
// What game_test_relay wrote into its ledger: the codes a client answers itself, one line each.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "protocol/link/game_message_codes.h"

namespace wz::game::testing {

// Each code's messages in the order they came: the member whose game sent it, and its body in hex.
using RelayLedger = std::map<GameMessageCode, std::vector<std::pair<int, std::string>>>;

inline RelayLedger ReadRelayLedger(const std::filesystem::path& file) {
  RelayLedger ledger;
  std::ifstream lines(file);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    int member = -1;
    GameMessageCode code = -1;
    std::string body;
    fields >> member >> code >> body;
    ledger[code].emplace_back(member, body);
  }
  return ledger;
}

}  // namespace wz::game::testing
