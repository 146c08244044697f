// The install kit the whole-game cases play in: one club with its first holes, one golfer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "protocol/game_info/game_info_file.h"
#include "tools/kit/kit_writer.h"
#include "tools/kit/language_texts.h"
#include "tools/kit/settings_and_texts.h"

namespace wz {

inline constexpr int kWholeGameShortHole = 5;  // a par 3 of the kit's first club, without water

// Writes the kit into `folder` (emptied first). Returns an empty text, or the first failure.
inline std::string WriteWholeGameKit(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  return tools::WriteKit(folder, tools::kDefaultKitSeed,
                         tools::KitScope{1, kWholeGameShortHole + 1, 1})
      .Error();
}

// One player's install data in `root` (emptied first): a copy of the kit, its servers on the
// service whose dispatch port is given, the first course of the first club cut to the one short
// hole.
inline void WriteWholeGameInstallData(const std::filesystem::path& kit,
                                      const std::filesystem::path& root, uint16_t dispatch_port) {
  std::filesystem::remove_all(root);
  std::filesystem::copy(kit, root, std::filesystem::copy_options::recursive);
  for (const tools::LanguageTexts& texts : tools::KitLanguages()) {
    std::vector<GameInfoRecord> records = tools::KitGameInfoRecords(texts);
    for (GameInfoRecord& record : records) {
      if (record.key == "SVRIP") record.d = dispatch_port;
      if (record.key == "COURSE" && record.a == 0 && record.b == 0) {
        record.c = kWholeGameShortHole;
        record.d = kWholeGameShortHole;
      }
    }
    const std::vector<uint8_t> bytes = WriteGameInfo(records);
    std::ofstream(root / "Info" / texts.language / "GameInfo.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// The install data and `game_program` as its WZGame.
inline void WriteWholeGameInstall(const std::filesystem::path& kit,
                                  const std::filesystem::path& root, uint16_t dispatch_port,
                                  const std::filesystem::path& game_program) {
  WriteWholeGameInstallData(kit, root, dispatch_port);
  std::filesystem::create_symlink(game_program, root / "WZGame");
}

}  // namespace wz
