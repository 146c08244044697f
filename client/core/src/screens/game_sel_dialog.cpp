#include "client/core/screens/game_sel_dialog.h"

#include "client/core/screens/room_creation.h"

namespace wz::client {

void GameSelDialog::FastGameClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kGameSel);
  ctx_.Nav().After([ctx = ctx_] {
    if (ctx.Nav().IsOpen(ScreenId::kLobby)) BeginQuickStart(ctx);
  });
}

void GameSelDialog::CreateRoomClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kGameSel);
  ctx_.Nav().After([ctx = ctx_] {
    if (ctx.Nav().IsOpen(ScreenId::kLobby)) BeginNewRoom(ctx);
  });
}

void GameSelDialog::CloseClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kGameSel);
  closed_ = true;
}

void GameSelDialog::NextShowClick(bool ticked) {
  ctx_.Options().start_dialog = !ticked;
  ctx_.SaveOptions();
}

}  // namespace wz::client
