#include "client/core/game/client_game.h"

#include <type_traits>
#include <variant>

#include "client/core/game/room_game.h"
#include "client/core/game/start_ini.h"
#include "client/core/settings/client_text.h"
#include "protocol/room/game_payloads.h"

namespace wz::client {
ClientGame::ClientGame(const ScreenContext& ctx, ClientRoom& room, GameLink& link,
                       std::function<void(std::vector<std::string>)> report_chat)
    : ctx_(ctx),
      room_(room),
      report_chat_(std::move(report_chat)),
      launcher_(link, ctx.GetClock()),
      router_(*this, room.Session(), ctx.String(text::kObserverListTitle)),
      poll_(ctx.MakeTimer("game poll", [this] { OnPollTimer(); })) {
  launcher_.SetOnVanished([this] { Vanished(); });
}

void ClientGame::RoomAsked(const RoomEvent& event) {
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, room_event::GameStarts>) {
          StartAsHost();
        } else if constexpr (std::is_same_v<E, room_event::StartFromHost>) {
          StartFromHost(e.sender, e.host, e.payload);
        } else if constexpr (std::is_same_v<E, room_event::GameMessage>) {
          router_.FromMember(e.sender, e.payload);
        } else if constexpr (std::is_same_v<E, room_event::NoticeToGame>) {
          router_.SendNoticeToGame(true, room_.Session().OwnId(), e.text);
        } else if constexpr (std::is_same_v<E, room_event::PlayerLeftToGame>) {
          router_.SendPlayerLeftToGame(e.id);
        } else if constexpr (std::is_same_v<E, room_event::ObserverJoinedToGame>) {
          if (Running()) router_.SendObserverJoinedToGame(e.id);
        } else if constexpr (std::is_same_v<E, room_event::CloseGame>) {
          CloseRunningGame();
        }
      },
      event);
}

// ---- The start ----------------------------------------------------------------------------------

void ClientGame::StartAsHost() {
  const TMyInfo& my = ctx_.My();
  const StartIniGame game = StartIniGameOf(ctx_.Room(), ctx_.Config().game_info,
                                           my.CommissionPercent, my.AccountClass);
  const uint16_t room_number = static_cast<uint16_t>(ctx_.Room().RoomNumber);
  for (const StartIniDelivery& delivery : PlanStartIni(game, my.UserKey.UserID, true, false)) {
    if (delivery.OwnFile) {
      Started(Launch(delivery.Text));
    } else {
      SendRelay(delivery.ConnNo, EncodeStartGamePayload(room_number, delivery.Text, delivery.ZeroPadding));
    }
  }
}

void ClientGame::StartAsJoiningObserver() {
  TMyInfo& my = ctx_.My();
  const StartIniGame game = StartIniGameOf(ctx_.Room(), ctx_.Config().game_info,
                                           my.CommissionPercent, my.AccountClass);
  Result<StartResult> result = StartResult::kRefused;
  for (const StartIniDelivery& delivery : PlanStartIni(game, my.UserKey.UserID, false, true)) {
    if (!delivery.OwnFile) continue;
    // The room came from the host: its values are checked as a host's Start.ini would be.
    result = StartChecked(delivery.Text,
                          StartIniExpectationOf(ctx_.Room(), my, ctx_.Config().game_info));
    break;
  }
  if (result && *result == StartResult::kStarted) {
    Started(result);
    return;
  }
  // The players' game goes on; only this observer has none to watch.
  my.GameRunning = 0;
  if (!result) ctx_.ShowMsg({result.Error()});
  RefreshRoom();
}

void ClientGame::StartFromHost(int32_t sender_conn, int32_t host_conn,
                               std::span<const uint8_t> payload) {
  Result<StartResult> result = StartResult::kIgnored;
  if (!Running() && !launcher_.Running()) {
    const std::optional<std::string> text = StartIniFromHost(sender_conn, host_conn, payload);
    result = text ? StartChecked(*text,
                                 StartIniExpectationOf(ctx_.Room(), ctx_.My(), ctx_.Config().game_info))
                  : StartResult::kRefused;
  }
  Started(result);
}

Result<ClientGame::StartResult> ClientGame::StartChecked(std::string_view text,
                                                         const StartIniExpectation& expect) {
  if (Running() || launcher_.Running()) return StartResult::kIgnored;
  const std::optional<std::string> checked = CheckedStartIni(text, ctx_.Config().Language(), expect);
  if (!checked) return StartResult::kRefused;
  return Launch(*checked);
}

Result<ClientGame::StartResult> ClientGame::Launch(const std::string& text) {
  if (Running() || launcher_.Running()) return StartResult::kIgnored;
  if (const Status written = WriteStartIni(ctx_.Install(), ctx_.Config().Language(), text);
      !written) {
    return Result<StartResult>::Failure(written.Error());
  }
  closed_itself_ = false;
  router_.BeginGame();
  const Result<GameLauncher::Launched> launched = launcher_.Launch();
  if (!launched || *launched != GameLauncher::Launched::kStarted) {
    router_.EndGame();
    return Result<StartResult>::Failure(launched.Error());
  }
  return StartResult::kStarted;
}

void ClientGame::Started(const Result<StartResult>& result) {
  if (result && *result == StartResult::kStarted) {
    TMyInfo& my = ctx_.My();
    ctx_.Room().State = ROOMSTATE_PLAYING;
    my.GameRunning = 1;
    my.GameEnded = 0;
    my.Location = my.IsObserver != 0 ? LOC_OBSERVING : LOC_PLAYING;
    ctx_.SendKeepAlive();
    poll_interval_ms_ = launcher_.PollIntervalMs();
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
  if (!result) {
    ctx_.ShowMsg({result.Error()});
    BackToWaiting();
  }
}

// ---- While the game runs ------------------------------------------------------------------------

void ClientGame::ForceEnd() {
  if (Running()) router_.SendForcedEndToGame(ctx_.My().UserKey.UserID);
}

void ClientGame::ServiceLine(const std::string& text) {
  if (Running()) router_.SendNoticeToGame(false, ctx_.My().UserKey.UserID, text);
}

void ClientGame::NoticeToGame(bool sound, const std::string& sender, const std::string& text) {
  router_.SendNoticeToGame(sound, sender, text);
}

void ClientGame::CloseRunningGame() {
  if (!Running() && !launcher_.Running()) return;
  launcher_.Close();
  router_.EndGame();
  ctx_.My().GameRunning = 0;
}

void ClientGame::FromGame(std::span<const uint8_t> block) {
  if (room_.IsOpen()) router_.FromGame(block);
}

void ClientGame::OnPollTimer() {
  launcher_.Poll();
  if (!launcher_.Running()) {
    poll_.Stop();
    return;
  }
  // Often while a new game's window is awaited, seldom once it is known.
  if (const uint32_t interval = launcher_.PollIntervalMs(); interval != poll_interval_ms_) {
    poll_interval_ms_ = interval;
    poll_.Start(interval);
  }
}

void ClientGame::SendRelay(int32_t conn_no, std::vector<uint8_t> payload) {
  ctx_.GameConnection().SendRelay(conn_no, payload);
}

void ClientGame::SendToService(std::vector<uint8_t> body) { ctx_.GameConnection().SendFrame(body); }

void ClientGame::DeliverToGame(std::span<const uint8_t> envelope, bool wait_for_window) {
  launcher_.Deliver(envelope, wait_for_window);
}

// ---- The end --------------------------------------------------------------------------------------

void ClientGame::RefreshRoom() {
  if (!room_.IsOpen()) return;
  room_.Session().Changed();
  room_.Apply();
}

void ClientGame::GameFinished() {
  launcher_.Finish();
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

// The room waits again: the host tells the service and the members, everyone reports being back in
// the room.
void ClientGame::BackToWaiting() {
  TMyInfo& my = ctx_.My();
  my.GameRunning = 0;
  my.GameEnded = Ended() ? 1 : 0;
  if (!room_.IsOpen()) return;
  ctx_.Room().State = ROOMSTATE_WAITING;
  if (room_.Session().IsHost()) {
    room_.Session().SendRoomUpdate();
    room_.Apply();
  }
  my.Location = LOC_ROOM;
  ctx_.SendKeepAlive();
  RefreshRoom();
}

// The game went without its result: the player closed it, so the client leaves the room, and the
// others' games learn of it from their clients.
void ClientGame::Vanished() {
  router_.EndGame();
  ctx_.My().GameRunning = 0;
  if (!room_.IsOpen()) return;
  {
    const HandlerScope handling(&ctx_.Nav());
    room_.Session().Leave();  // may close the room screen
    room_.Apply();
  }
  if (!closed_itself_)
    ctx_.ShowMsg({ctx_.String(text::kGameGone1), ctx_.String(text::kGameGone2)});
}

}  // namespace wz::client
