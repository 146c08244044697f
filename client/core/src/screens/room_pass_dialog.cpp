#include "client/core/screens/room_pass_dialog.h"

#include "platform/text/code_page.h"

namespace wz::client {

void RoomPassDialog::OkClick() { Close(true); }
void RoomPassDialog::CancelClick() { Close(false); }

void RoomPassDialog::Close(bool ok) {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  const std::string password(CutToBytes(ctx_.Config().Cp(), password_, kMaxPassword));
  if (ok) ctx_.Room().RoomPassword = password;
  ctx_.Nav().Close(ScreenId::kRoomPass);
  ctx_.Nav().After([answered = answered_, ok, password] { answered(ok, password); });
}

}  // namespace wz::client
