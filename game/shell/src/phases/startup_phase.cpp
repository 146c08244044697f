#include "game/shell/phases/startup_phase.h"

#include "game/hud/hud_picture_set.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/state/hole_start.h"

namespace wz::game {

namespace startup_phase {

void Tick(GameInstance& instance, ShellServices& services, TimeStamp) {
  services.screen.DrawLoadingPicture();
  services.screen.PresentFrame();
  RunStartupPhase(instance, services);
}

FramePace Pace(const GameInstance&) { return FramePace::kNow; }

}  // namespace startup_phase

const Phase kStartupPhase = {
    .state = STATE_STARTUP,
    .tick = startup_phase::Tick,
    .pace = startup_phase::Pace,
};

void RunStartupPhase(GameInstance& instance, ShellServices& services) {
  const InstallPaths& files = services.game_services.files;
  ReadGameInfoFile(files, instance.game.config);
  LoadHudImages(instance.hud, files, instance.game.config.options.language, instance.game.players,
                instance.game.match.player_count);
  StartNewGame(instance.game, services.game_services);
  EnterPhase(instance, services, STATE_LOAD_HOLE);
}

}  // namespace wz::game
