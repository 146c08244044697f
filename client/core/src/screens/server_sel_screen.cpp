#include "client/core/screens/server_sel_screen.h"

namespace wz::client {

std::pair<int, int> ServerSelScreen::ButtonPlace(size_t server, int button_height) {
  if (server == 0) return {kFirstLeft, kFirstTop};
  const int k = static_cast<int>(server);
  const int left = (k % 2 == 1) ? kFirstLeft + 249 : 160;
  return {left, kFirstTop + (button_height + kGap) * (k / 2)};
}

std::vector<std::string> ServerSelScreen::ServerNames() const {
  std::vector<std::string> names;
  for (const TServerInfo& server : ctx_.Config().game_info.servers) names.push_back(server.name);
  return names;
}

const std::vector<ServerSelScreen::Label>& ServerSelScreen::Labels() {
  static const std::vector<Label> kLabels = {
      {118, 136, 160, true, true},   {119, 152, 176, false, false},
      {120, 152, 192, false, false}, {121, 152, 208, false, false},
      {122, 136, 224, true, true},   {0, 161, 274, false, false},
  };
  return kLabels;
}

void ServerSelScreen::ServerClick(size_t server) {
  const HandlerScope handling(&ctx_.Nav());
  if (server >= ctx_.Config().game_info.servers.size()) return;
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.My().ServerIndex = static_cast<uint8_t>(server);
  ctx_.Nav().Show(ScreenId::kLogin);
  ctx_.Nav().Close(ScreenId::kServerSel);
}

void ServerSelScreen::CloseClick() { ctx_.Nav().Quit(); }

}  // namespace wz::client
