#include "client/core/session/client_session.h"

#include "protocol/lobby/lobby_records.h"

namespace wz::client {

ClientSession::ClientSession(Transport& dispatch, Transport& game_server, Clock& clock, Timers& timers,
                             TPacketHandler& common_handler, HandlerBoundary& boundary,
                             const LaunchSettings& launch)
    : router_(common_handler, &boundary),
      dispatch_(dispatch, router_, clock),
      game_server_(game_server, router_, clock),
      keep_alive_(timers.Make("keep-alive", [this] { SendKeepAlive(); })),
      answer_wait_(timers.Make("answer wait", [this] { AnswerArrived(); })) {
  my_.LaunchMode = launch.mode;
  my_.SiteCode = launch.site_code;
  my_.UserKey.UserID = launch.user_id;
  my_.MyPlayer.Key.UserID = launch.user_id;
  my_.Password = launch.password;
  my_.Guest = launch.guest ? 1 : 0;
  my_.Location = LOC_NONE;
}

void ClientSession::SendKeepAlive() {
  if (!game_server_.IsConnected() || my_.LoggedIn == 0) return;
  game_server_.SendFrame(EncodeKeepAlive(
      KeepAlive{my_.UserKey, my_.Location, static_cast<uint32_t>(my_.RoomNo)}));
}

void ClientSession::WaitForAnswer() {
  my_.WaitingAnswer = 1;
  answer_wait_.Start(kAnswerWaitMs);
}

void ClientSession::AnswerArrived() {
  my_.WaitingAnswer = 0;
  answer_wait_.Stop();
}

void ClientSession::StoreMyInfo(const TUserInfoRec& info) {
  my_.Age = info.Age;
  my_.HardRank = static_cast<uint32_t>(info.HardRank);
  my_.EasyRank = static_cast<uint32_t>(info.EasyRank);
  my_.HardAverage = info.HardAverage;
  my_.EasyAverage = info.EasyAverage;
  my_.GamesPlayed = static_cast<uint32_t>(info.GamesPlayed);
  my_.MyPlayer.Sex = info.Sex;
  my_.MyPlayer.Balls = info.Balls;
  my_.CommissionPercent = info.CommissionPercent;
}

}  // namespace wz::client
