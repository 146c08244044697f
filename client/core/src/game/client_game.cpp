#include "client/core/game/client_game.h"

#include <type_traits>
#include <variant>

#include "client/core/game/room_game.h"
#include "client/core/game/start_ini.h"
#include "protocol/room/game_payloads.h"

namespace wz {
namespace {

enum GameText : size_t {
  kGameGone1 = 48,
  kObserverListTitle = 98,
  kGameGone2 = 111,
};

}  // namespace

ClientGame::ClientGame(const ScreenContext& ctx, ClientRoom& room, GameLink& link,
                       std::function<void(std::vector<std::string>)> report_chat)
    : ctx_(ctx),
      room_(room),
      report_chat_(std::move(report_chat)),
      runner_(ctx.Install(), ctx.GetClock(), link, *this, ctx.String(kObserverListTitle)),
      poll_(ctx.MakeTimer("game poll", [this] { OnPollTimer(); })) {
  runner_.SetOnVanished([this](bool closed_itself) { Vanished(closed_itself); });
}

void ClientGame::RoomAsked(const RoomEvent& event) {
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, room_event::GameStarts>) {
          StartAsHost();
        } else if constexpr (std::is_same_v<E, room_event::StartFromHost>) {
          HandleStartGame(e.sender, e.host, e.payload);
        } else if constexpr (std::is_same_v<E, room_event::GameMessage>) {
          HandleGameMessage(e.sender, e.payload);
        } else if constexpr (std::is_same_v<E, room_event::NoticeToGame>) {
          UpdateRoom();
          runner_.Router().SendNoticeToGame(true, room_.Session().OwnId(), e.text);
        } else if constexpr (std::is_same_v<E, room_event::PlayerLeftToGame>) {
          UpdateRoom();
          runner_.Router().SendPlayerLeftToGame(e.id);
        } else if constexpr (std::is_same_v<E, room_event::ObserverJoinedToGame>) {
          ObserverJoined(e.id);
        } else if constexpr (std::is_same_v<E, room_event::CloseGame>) {
          CloseRunningGame();
        }
      },
      event);
}

void ClientGame::RefreshRoom() {
  if (!room_.IsOpen()) return;
  room_.Session().Changed();
  room_.Apply();
}

void ClientGame::UpdateRoom() {
  runner_.Router().SetRoom(GameRoomViewOf(ctx_.Room(), ctx_.My(), ctx_.Config().game_info));
}

void ClientGame::StartAsHost() {
  UpdateRoom();
  const TMyInfo& my = ctx_.My();
  const StartIniGame game = StartIniGameOf(ctx_.Room(), ctx_.Config().game_info,
                                           my.CommissionPercent, my.AccountClass);
  const uint16_t room_number = static_cast<uint16_t>(ctx_.Room().RoomNumber);
  for (const StartIniDelivery& delivery : PlanStartIni(game, my.UserKey.UserID, true, false)) {
    if (delivery.OwnFile) {
      std::string error;
      Started(runner_.StartWithText(ctx_.Config().Language(), delivery.Text, error), error);
    } else {
      SendRelay(delivery.ConnNo, EncodeStartGamePayload(room_number, delivery.Text, delivery.ZeroPadding));
    }
  }
}

void ClientGame::StartAsJoiningObserver() {
  UpdateRoom();
  TMyInfo& my = ctx_.My();
  const StartIniGame game = StartIniGameOf(ctx_.Room(), ctx_.Config().game_info,
                                           my.CommissionPercent, my.AccountClass);
  std::string error;
  GameRunner::StartResult result = GameRunner::StartResult::kRefused;
  for (const StartIniDelivery& delivery : PlanStartIni(game, my.UserKey.UserID, false, true)) {
    if (!delivery.OwnFile) continue;
    // The room came from the host: its values are checked as a host's Start.ini would be.
    result = runner_.StartChecked(ctx_.Config().Language(), delivery.Text,
                                   StartIniExpectationOf(ctx_.Room(), my, ctx_.Config().game_info),
                                   error);
    break;
  }
  if (result == GameRunner::StartResult::kStarted) {
    Started(result, error);
    return;
  }
  // The players' game goes on; only this observer has none to watch.
  my.GameRunning = 0;
  if (!error.empty()) ctx_.ShowMsg({error});
  RefreshRoom();
}

void ClientGame::ObserverJoined(const std::string& observer_id) {
  if (!runner_.GameRunning()) return;
  UpdateRoom();
  runner_.Router().SendObserverJoinedToGame(observer_id);
}

void ClientGame::ForceEnd() {
  if (!runner_.GameRunning()) return;
  UpdateRoom();
  runner_.Router().SendForcedEndToGame(ctx_.My().UserKey.UserID);
}

void ClientGame::ServiceLine(const std::string& text) {
  if (!runner_.GameRunning()) return;
  UpdateRoom();
  runner_.Router().SendNoticeToGame(false, ctx_.My().UserKey.UserID, text);
}

void ClientGame::CloseRunningGame() {
  if (!runner_.GameRunning() && !runner_.Launcher().Running()) return;
  runner_.Close();
  ctx_.My().GameRunning = 0;
}

void ClientGame::HandleStartGame(int32_t sender_conn, int32_t host_conn,
                                 std::span<const uint8_t> payload) {
  UpdateRoom();
  std::string error;
  const GameRunner::StartResult result = runner_.StartFromHost(
      ctx_.Config().Language(), sender_conn, host_conn, payload,
      StartIniExpectationOf(ctx_.Room(), ctx_.My(), ctx_.Config().game_info), error);
  Started(result, error);
}

void ClientGame::Started(GameRunner::StartResult result, const std::string& error) {
  if (result == GameRunner::StartResult::kStarted) {
    TMyInfo& my = ctx_.My();
    ctx_.Room().State = ROOMSTATE_PLAYING;
    my.GameRunning = 1;
    my.GameEnded = 0;
    my.Location = my.IsObserver != 0 ? LOC_OBSERVING : LOC_PLAYING;
    ctx_.SendKeepAlive();
    poll_interval_ms_ = runner_.Launcher().PollIntervalMs();
    poll_.Start(poll_interval_ms_);
    // The level played last is the one offered for the next room.
    ClientOptions& options = ctx_.Options();
    if (options.last_level != ctx_.Room().GameLevel) {
      options.last_level = ctx_.Room().GameLevel;
      ctx_.SaveOptions();
    }
    RefreshRoom();
    return;
  }
  if (result == GameRunner::StartResult::kWriteFailed || result == GameRunner::StartResult::kLaunchFailed) {
    ctx_.ShowMsg({error});
    BackToWaiting();
  }
}

void ClientGame::HandleGameMessage(int32_t sender_conn, std::span<const uint8_t> payload) {
  UpdateRoom();
  runner_.Router().FromMember(sender_conn, payload);
}

void ClientGame::FromGame(std::span<const uint8_t> block) {
  if (!room_.IsOpen()) return;
  UpdateRoom();
  runner_.Router().FromGame(block);
}

void ClientGame::OnPollTimer() {
  runner_.Poll();
  if (!runner_.Launcher().Running()) {
    poll_.Stop();
    return;
  }
  // Often while a new game's window is awaited, seldom once it is known.
  if (const uint32_t interval = runner_.Launcher().PollIntervalMs(); interval != poll_interval_ms_) {
    poll_interval_ms_ = interval;
    poll_.Start(interval);
  }
}

// The room waits again: the host tells the service and the members, everyone reports being back in
// the room.
void ClientGame::BackToWaiting() {
  ctx_.My().GameRunning = 0;
  ctx_.My().GameEnded = runner_.GameEnded() ? 1 : 0;
  if (!room_.IsOpen()) return;
  ctx_.Room().State = ROOMSTATE_WAITING;
  if (room_.Session().IsHost()) {
    room_.Session().SendRoomUpdate();
    room_.Apply();
  }
  ctx_.My().Location = LOC_ROOM;
  ctx_.SendKeepAlive();
  RefreshRoom();
}

// The game went without its result: the player closed it, so the client leaves the room, and the
// others' games learn of it from their clients.
void ClientGame::Vanished(bool closed_itself) {
  ctx_.My().GameRunning = 0;
  if (!room_.IsOpen()) return;
  {
    const HandlerScope handling(&ctx_.Nav());
    room_.Session().Leave();  // may close the room screen
    room_.Apply();
  }
  if (!closed_itself) ctx_.ShowMsg({ctx_.String(kGameGone1), ctx_.String(kGameGone2)});
}

void ClientGame::SendRelay(int32_t conn_no, std::vector<uint8_t> payload) {
  ctx_.GameConnection().SendRelay(conn_no, payload);
}

void ClientGame::SendToService(std::vector<uint8_t> body) { ctx_.GameConnection().SendFrame(body); }

void ClientGame::DeliverToGame(std::span<const uint8_t> envelope, bool wait_for_window) {
  runner_.Launcher().Deliver(envelope, wait_for_window);
}

void ClientGame::GameFinished() {
  // Each game asks its players to be ready anew: a player's ready mark goes with the game.
  TMyInfo& my = ctx_.My();
  RoomSession& session = room_.Session();
  if (room_.IsOpen() && my.IsObserver == 0 && !session.IsHost() && my.MyPlayer.Ready != 0) {
    my.MyPlayer.Ready = 0;
    session.SendPlayerState({}, SCOPE_ALL);
    room_.Apply();
  }
  BackToWaiting();
  // A quick-start room is left after its one game, as with the quit button.
  if (my.QuickStart != 0 && room_.IsOpen()) {
    const HandlerScope handling(&ctx_.Nav());
    ctx_.PlayUISound(UiSound::kButton);
    session.Leave();
    room_.Apply();
  }
}

// The runner remembers it: the window's going then needs no message.
void ClientGame::GameClosedItself() {}

void ClientGame::ChatReport(std::vector<std::string> lines) {
  report_chat_(std::move(lines));
}

}  // namespace wz
