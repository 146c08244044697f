#include "game/shell/phases/load_hole_phase.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/text_utils.h"
#include "engine/sound/sound_id.h"
#include "game/shell/close_window.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/state/hole_start.h"
#include "game/turn/turn_control.h"

namespace wz::game {

namespace load_hole_phase {

void Tick(GameInstance& instance, ShellServices& services, TimeStamp) {
  services.screen.DrawLoadingPicture();
  RunLoadHolePhase(instance, services);
  if (instance.window.game_closing) return;
  services.screen.PresentFrame();
  services.sound.PlaySoundEffect(SOUND_BACK);
}

FramePace Pace(const GameInstance&) { return FramePace::kNow; }

}  // namespace load_hole_phase

const Phase kLoadHolePhase = {
    .state = STATE_LOAD_HOLE,
    .tick = load_hole_phase::Tick,
    .pace = load_hole_phase::Pace,
};

std::string HoleFileFailure(const InstallPaths& files, int32_t club, int32_t hole) {
  if (hole < 0 || hole >= kHoleCount) {
    return "hole " + FormatInteger(hole) + " of club " + FormatInteger(club) + " does not exist";
  }
  const std::string name = MakeHolePath(club, hole, "Hole.ini");
  if (!files.Resolve(name)) return ShownInstallName(name) + ": not found";
  return ShownInstallName(name) + ": damaged or not a hole record";
}

void RunLoadHolePhase(GameInstance& instance, ShellServices& services) {
  Game& game = instance.game;
  const int32_t club = game.config.start.club_code;
  const int32_t hole = game.match.current_hole;
  std::string failure;
  if (ReadHoleFile(game, services.game_services) != 0) {
    failure = HoleFileFailure(services.game_services.files, club, hole);
  } else if (!services.holes.LoadHoleModels(club, hole)) {
    failure = services.holes.LoadFailure();
  }
  if (!failure.empty()) {
    instance.window.failure = std::move(failure);
    services.outbox.SendGameEnd();
    CloseGameWindow(instance.window, services.window);
    return;
  }
  StartHolePlay(game, instance.own, services.game_services);
  game.match.next_hole_sent = 0;
  if (game.IsMaster()) BeginTurn(game, services.game_services);
  EnterPhase(instance, services, STATE_WAIT);
}

}  // namespace wz::game
