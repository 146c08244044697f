#include "game/shell/game_start.h"

#include "game/config/game_config.h"
#include "game/shell/frame_flow.h"

namespace wz {

int PrepareGame(GameInstance& g, const InstallPaths& files, bool windowed_mode,
                ErrorBoxes& boxes) {
  Game& game = g.game;
  game.windowed_mode = windowed_mode;
  g.shell.cursor_visible = 0;
  if (LoadGameConfig(files, windowed_mode, boxes, game.config, game.match, game.players) != 0) {
    return kConfigFailure;
  }
  ApplyLanguage(g.shell, game.config.options.language);
  ResetPowerBalls(g);
  g.shell.display_ready = true;
  game.match.game_state = STATE_STARTUP;
  return 0;
}

void ApplyLanguage(ShellState& shell, std::string_view language) {
  if (language == "KOR" || language == "kor") {
    shell.language_font = "굴림체";
  } else if (language == "JPN" || language == "jpn") {
    shell.japanese = true;
    shell.language_font = "MS Gothic";
  } else if (language == "ENG" || language == "eng") {
    shell.language_font = "Arial";
    shell.edit_font = "Courier New";
    shell.english = true;
  }
}

}  // namespace wz
