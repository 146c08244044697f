#pragma once

#include <string_view>

#include "game/config/error_boxes.h"
#include "game/shell/game_instance.h"
#include "platform/base/install_paths.h"
#include "platform/base/result.h"

namespace wz::game {

// The command line that asks for a window instead of the full screen, compared exactly.
inline constexpr std::string_view kWindowModeArgument = "WINDOWMODE";

// The game's start once its window exists: the configuration, the language's fonts, the power
// balls, and the start-up state. Fails when the configuration cannot be read (its error box was
// shown).
Status PrepareGame(GameInstance& instance, const InstallPaths& files, bool windowed_mode,
                   ErrorBoxes& boxes);

// The faces of the language; only the all-upper-case and all-lower-case names count.
void ApplyLanguage(LanguageFaces& faces, std::string_view language);

}  // namespace wz::game
