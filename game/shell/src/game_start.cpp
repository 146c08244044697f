#include "game/shell/game_start.h"

#include "game/config/game_config.h"
#include "game/shell/phases/aim_phase.h"

namespace wz::game {

Status PrepareGame(GameInstance& instance, const InstallPaths& files, bool windowed_mode,
                   ErrorBoxes& boxes) {
  Game& game = instance.game;
  game.windowed_mode = windowed_mode;
  instance.cursor.visible = 0;
  const Status config =
      LoadGameConfig(files, windowed_mode, boxes, game.config, game.match, game.players);
  if (!config) return config;
  ApplyLanguage(instance.faces, game.config.options.language);
  instance.chat.edit = ChatEditLine(ChatCodePage(game.config));
  ResetPowerBalls(instance.own.input);
  instance.window.display_ready = true;
  game.match.game_state = STATE_STARTUP;
  return Status::Success();
}

void ApplyLanguage(LanguageFaces& faces, std::string_view language) {
  if (language == "KOR" || language == "kor") {
    faces.language_font = "굴림체";
  } else if (language == "JPN" || language == "jpn") {
    faces.japanese = true;
    faces.language_font = "MS Gothic";
  } else if (language == "ENG" || language == "eng") {
    faces.language_font = "Arial";
    faces.edit_font = "Courier New";
    faces.english = true;
  }
}

}  // namespace wz::game
