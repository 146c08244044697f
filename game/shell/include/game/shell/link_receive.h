#pragma once

#include <cstdint>
#include <span>

#include "game/shell/game_instance.h"
#include "game/shell/shell_services.h"

namespace wz::game {

// The copy-data handler of the game window: checks and copies the block, queues it (chat and
// notices apart from the rest) and shows the next chat message. A block that does not hold a whole
// envelope is dropped.
void ReceiveFromClient(GameInstance& instance, ShellServices& services,
                       std::span<const uint8_t> block);

// Shows one waiting chat message or notice in the chat log.
void ShowNextChatMessage(LinkQueues& queues, ShellServices& services);

// Handles at most one waiting game message. A message whose body is short or holds a value outside
// its table is dropped whole.
void ProcessGameMessage(GameInstance& instance, ShellServices& services);

}  // namespace wz::game
