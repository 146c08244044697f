#include "client/core/screens/game_sel_dialog.h"

#include "client/core/screens/room_creation.h"

namespace wz::client {

namespace {

// Closes the dialog; once it has gone, `next` begins if the lobby is still open.
void CloseThenFromLobby(const ScreenContext& ctx, void (*next)(const ScreenContext&)) {
  const HandlerScope handling(&ctx.Nav());
  ctx.PlayUISound(UiSound::kButton);
  ctx.Nav().Close(ScreenId::kGameSel);
  ctx.Nav().After([ctx, next] {
    if (ctx.Nav().IsOpen(ScreenId::kLobby)) next(ctx);
  });
}

}  // namespace

void GameSelDialog::FastGameClick() { CloseThenFromLobby(ctx_, BeginQuickStart); }

void GameSelDialog::CreateRoomClick() { CloseThenFromLobby(ctx_, BeginNewRoom); }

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
