#include "client/core/game/start_ini.h"

#include <algorithm>

namespace wz::client {
namespace {

// Room for an observer's ID that the start message carries behind the text.
constexpr size_t kObserverIdRoom = 20;

}  // namespace

std::vector<size_t> GameOrder(const StartIniGame& game) {
  std::vector<size_t> order;
  const size_t count = std::min(game.Players.size(), static_cast<size_t>(kMaxPlayers));
  if (!game.TeamPlay) {
    for (size_t i = 0; i < count; ++i) order.push_back(i);
    return order;
  }
  for (uint16_t team : {uint16_t{0}, uint16_t{1}}) {
    for (size_t i = 0; i < count; ++i) {
      if (game.Players[i].Team == team) order.push_back(i);
    }
  }
  return order;
}

StartSettings StartSettingsOf(const StartIniGame& game) {
  StartSettings s;
  s.game_name = game.RoomName;
  s.club_code = game.Club;
  s.club_name = game.ClubName;
  s.start_hole = game.StartHole;
  s.end_hole = game.EndHole;
  s.game_level = game.GameLevel;
  s.game_mode = game.GameMode;
  s.team_play = game.TeamPlay;
  s.betting = game.Betting;
  s.commission = game.Commission;
  s.observer = game.ObserversAllowed;
  s.ob_chat = game.ObserverChat;
  s.opt_near = game.OptNear;
  s.opt_longist = game.OptLongist;
  s.opt_give = game.OptGive;
  s.free_mode = game.Free;
  const std::vector<size_t> order = GameOrder(game);
  s.max_players = static_cast<int32_t>(order.size());
  for (size_t p = 0; p < order.size(); ++p) {
    const StartIniPlayer& player = game.Players[order[p]];
    StartPlayer& out = s.players[p];
    out.id = player.UserID;
    out.level = player.Level;
    out.colour = static_cast<uint8_t>(game.TeamPlay ? player.Team : p);
    out.golfer_type = static_cast<uint8_t>(player.GolferType);
    out.sex = 0;  // the room offers only the men's golfers
    out.balls = std::max(player.Balls, 0);
  }
  return s;
}

std::string StartIniForPlayer(StartSettings common, int32_t number) {
  common.my_no = number;
  return WriteStartFile(common);
}

std::string StartIniForObserver(StartSettings common, std::string_view observer_id,
                                bool joining_running_game) {
  common.my_no = kObserverNumber;
  common.my_observer = true;
  common.obs_game_join = joining_running_game;
  common.observer_id = std::string(observer_id);
  return WriteStartFile(common);
}

std::vector<StartIniDelivery> PlanStartIni(const StartIniGame& game, std::string_view own_id,
                                           bool is_host, bool joining_observer) {
  std::vector<StartIniDelivery> plan;
  const StartSettings common = StartSettingsOf(game);
  if (!joining_observer) {
    const std::vector<size_t> order = GameOrder(game);
    for (size_t p = 0; p < order.size(); ++p) {
      const StartIniPlayer& player = game.Players[order[p]];
      StartIniDelivery delivery;
      delivery.Text = StartIniForPlayer(common, static_cast<int32_t>(p));
      delivery.OwnFile = order[p] == 0 && is_host;
      delivery.ConnNo = player.ConnNo;
      plan.push_back(std::move(delivery));
    }
  }
  if (!game.ObserversAllowed) return plan;
  for (const StartIniObserver& observer : game.Observers) {
    if (joining_observer && observer.UserID != own_id) continue;
    StartIniDelivery delivery;
    delivery.Text = StartIniForObserver(common, observer.UserID, joining_observer);
    delivery.OwnFile = joining_observer;
    delivery.ConnNo = observer.ConnNo;
    // The text was sized with an empty ID: the ID and its NUL take the front of 20 spare bytes.
    const size_t without_id = StartIniForObserver(common, {}, joining_observer).size();
    delivery.ZeroPadding = without_id + kObserverIdRoom - delivery.Text.size();
    if (delivery.ZeroPadding > kObserverIdRoom) delivery.ZeroPadding = 0;
    plan.push_back(std::move(delivery));
  }
  return plan;
}

}  // namespace wz::client
