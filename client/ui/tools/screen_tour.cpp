#include "screen_tour.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/base/byte_codec.h"
#include "client/core/settings/client_config.h"
#include "client/core/game/client_game.h"
#include "client/core/social/client_social.h"
#include "protocol/lobby/social_records.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/link/link_envelope.h"
#include "client/core/widgets/user_list_model.h"
#include "client/ui/login_view.h"
#include "client/ui/main_frame.h"
#include "client/ui/pictures.h"
#include "client/ui/social_windows.h"
#include "client/ui/ui_sounds.h"
#include "platform/text/code_page.h"
#include "client_core_fakes/fake_game_link.h"
#include "client_core_fakes/room_fixture.h"

namespace wz::client {
namespace {

using testing_client::FakeGameLink;
using testing_client::FakeRelayService;
using testing_client::Member;

// A text of the tour in the three languages of the kit, in UTF-8.
struct Said {
  const char* english;
  const char* korean;
  const char* japanese;
};

constexpr std::array<Said, 7> kRoomNames = {{
    {"Sunday morning nine", "일요일 아침 9홀", "日曜の朝9ホール"},
    {"Beginners welcome", "초보 환영합니다", "初心者歓迎です"},
    {"Long drive contest", "장타 대결", "ドライバー勝負"},
    {"Quiet round", "조용한 라운드", "のんびりラウンド"},
    {"Pros only, big bets", "고수만 오세요", "上級者のみ"},
    {"After work golf", "퇴근 후 골프", "仕事帰りゴルフ"},
    {"Seaside practice", "바닷가 연습", "海辺で練習"},
}};
constexpr std::array<Said, 3> kLobbyLines = {{
    {"anyone for nine holes?", "9홀 치실 분?", "9ホールどうですか？"},
    {"join my room, two places left", "제 방에 두 자리 남았어요", "私の部屋、あと二人です"},
    {"nice round yesterday!", "어제 라운드 좋았어요!", "昨日はナイスラウンド！"},
}};
constexpr Said kRoomLine = {"good luck everyone", "모두 행운을 빌어요", "皆さんよろしく"};
constexpr std::array<Said, 2> kMemos = {{
    {"Shall we play a round tonight? I will make a room at nine.",
     "오늘 밤 한 라운드 어때요? 9시에 방을 만들게요.", "今夜一緒にラウンドしませんか？9時に部屋を作ります。"},
    {"Nice shot on the ninth!", "9번 홀 멋진 샷!", "9番ホールのナイスショット！"},
}};
constexpr std::array<Said, 2> kFriendGroups = {{{"Golf mates", "골프 친구", "ゴルフ仲間"},
                                               {"Club", "동호회", "サークル"}}};

// The users the lists show: ID and level.
constexpr std::array<std::pair<const char*, uint8_t>, 10> kUsers = {{{"KIM", 7},
                                                                    {"PARK", 2},
                                                                    {"LEE", 12},
                                                                    {"CHOI", 0},
                                                                    {"JUNG", 17},
                                                                    {"BIRDIE", 4},
                                                                    {"EAGLE", 9},
                                                                    {"ALBATROSS12", 15},
                                                                    {"HOLEINONE", 5},
                                                                    {"SANDWEDGE", 11}}};

class Tour {
 public:
  Tour(const std::filesystem::path& install, const std::function<void(const ClientShot&)>& shoot)
      : root_(install), paths_(install), shoot_(shoot) {}

  Status Run();

 private:
  std::string Say(const Said& said) const {
    const std::string_view language = config_.Language();
    const char* utf8 = language == "KOR" ? said.korean : language == "JPN" ? said.japanese : said.english;
    return FromUtf8(config_.Cp(), utf8).value_or(said.english);
  }
  void Shoot(const std::string& name, TfmMain& frame);
  Status Login();
  Status Lobby();
  Status Windows();
  Status Room();
  void DeliverUsers(Member& member);
  // The host starts a game and every player's game reports its end.
  Status PlayAGame(const std::vector<Member*>& players);

  std::filesystem::path root_;
  InstallPaths paths_;
  const std::function<void(const ClientShot&)>& shoot_;
  ClientConfig config_;
  std::unique_ptr<UiSounds> sounds_;
  // The players' games, kept past their clients: each shows its window at once.
  std::array<FakeGameLink, 4> games_;
  std::unique_ptr<FakeRelayService> service_;
  std::unique_ptr<TfmMain> frame_;
  // A player's own view of the room.
  std::unique_ptr<TfmMain> player_frame_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<SocialWindows> windows_;
  Member* host_ = nullptr;
};

// The part of the desktop the client covers: the frame and every other window of the client that
// shows, at their places.
void Tour::Shoot(const std::string& name, TfmMain& frame) {
  QCoreApplication::processEvents();
  std::vector<QWidget*> windows = {&frame};
  QRect covered = frame.geometry();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || dynamic_cast<TfmMain*>(window) != nullptr) continue;
    windows.push_back(window);
    covered |= window->geometry();
  }
  // The smaller windows stand over the larger ones, as a dialog over the window that opened it.
  std::stable_sort(windows.begin() + 1, windows.end(), [](const QWidget* a, const QWidget* b) {
    return a->width() * a->height() > b->width() * b->height();
  });
  QImage desktop(covered.size(), QImage::Format_RGB32);
  desktop.fill(QColor(0x2B, 0x2F, 0x36));
  QPainter painter(&desktop);
  for (QWidget* window : windows) {
    const QPoint at = window->pos() - covered.topLeft();
    painter.save();
    if (!window->mask().isEmpty()) painter.setClipRegion(window->mask().translated(at));
    painter.drawPixmap(at, window->grab());
    painter.restore();
  }
  painter.end();
  shoot_({name, desktop, QRect(frame.pos() - covered.topLeft(), frame.size())});
}

void Tour::DeliverUsers(Member& member) {
  UserPageAnswer users;
  users.kind = kListWaiting;
  users.page_count = 3;
  for (size_t i = 0; i < kUsers.size(); ++i) {
    users.keys[i] = {kUsers[i].second, kUsers[i].first, static_cast<int32_t>(40 + i)};
  }
  member.game.Deliver(EncodeUserPageAnswer(users));
}

Status Tour::Login() {
  TfmMain frame(paths_, config_.Language(), *sounds_);
  Member player(paths_, config_, &frame);
  frame.Attach(player.client);
  frame.show();
  player.client.Activate();
  if (player.client.ServerSel() == nullptr) return Status::Failure("the server selection");
  Shoot("server-select", frame);
  player.client.ServerSel()->ServerClick(0);
  auto* login = static_cast<TfrLogin*>(frame.Screen(ScreenId::kLogin));
  if (login == nullptr) return Status::Failure("the login");
  login->UserIdBox()->setText("KIM");
  login->PasswordBox()->setText("secret");
  Shoot("login", frame);
  frame.hide();
  return Status::Success();
}

Status Tour::Lobby() {
  TfmMain& frame = *frame_;
  LobbyScreen& lobby = host_->Lobby();
  if (host_->client.GameSel() != nullptr) {
    Shoot("lobby-welcome", frame);
    host_->client.GameSel()->CloseClick();
  }
  DeliverUsers(*host_);
  lobby.RequestRoomPage();
  service_->Pump();
  Shoot("lobby-no-rooms", frame);

  // Others make rooms; the service's list then tells them apart: a secret one, a game running,
  // one without watchers, a premium club, the three levels and rooms of one to four players.
  for (size_t i = 0; i < kRoomNames.size(); ++i) {
    Member& other = service_->Add(kUsers[5 + i % 5].first + std::to_string(i), static_cast<uint8_t>(i * 2));
    other.Lobby().NewClick();
    other.client.RoomInfoSel()->SetRoomName(Say(kRoomNames[i]));
    other.client.RoomInfoSel()->OkClick();
    if (other.client.ClubSel() == nullptr) return Status::Failure("the club choice of another user");
    other.client.ClubSel()->ClubClick(i == 6 && config_.game_info.clubs.size() > 1 ? 1 : 0);
    service_->Pump();
  }
  uint8_t n = 0;
  for (auto& [number, room] : service_->rooms_) {
    room.GameLevel = n % kGameLevelCount;
    room.PlayerCount = static_cast<uint8_t>(1 + n % 4);
    room.MaxPlayers = std::max<uint8_t>(room.PlayerCount, n == 3 ? 2 : 4);
    for (uint8_t k = 1; k < room.PlayerCount; ++k) room.PlayerKeys[k] = {k, kUsers[k].first, 40 + k};
    room.Secret = n == 1 ? 1 : 0;
    room.State = n == 2 || n == 4 ? ROOMSTATE_PLAYING : ROOMSTATE_WAITING;
    room.ObserversAllowed = n == 3 ? 0 : 1;
    ++n;
  }
  lobby.RequestRoomPage();
  service_->Pump();
  for (size_t i = 0; i < kLobbyLines.size(); ++i) {
    host_->game.Deliver(EncodeLobbyChat("[" + std::string(kUsers[i + 1].first) + "] " + Say(kLobbyLines[i])));
  }
  lobby.RowClick(2);
  Shoot("lobby", frame);

  // A line with a listed word is refused with a message box.
  if (!config_.abuse_words.empty()) {
    lobby.SetChatInput(config_.abuse_words.front());
    lobby.ChatEnter();
    Shoot("message-box", frame);
    host_->client.DismissMessage();
  }
  lobby.JoinClick(1);
  if (host_->client.RoomPass() == nullptr) return Status::Failure("the password prompt of a secret room");
  Shoot("room-password", frame);
  host_->client.RoomPass()->CancelClick();
  return Status::Success();
}

Status Tour::Windows() {
  TfmMain& frame = *frame_;
  ClientSocial& social = host_->client.Social();
  social.Settings().Open();
  Shoot("options", frame);
  social.Settings().CancelClick();
  social.ChatHotKeys().Open();
  Shoot("hot-keys", frame);
  social.ChatHotKeys().CancelClick();

  social.Memos().OpenSendMemo(TUserKey{12, "LEE", 41});
  if (social.Memos().Composers().empty()) return Status::Failure("the memo window");
  MemoComposer& composer = *social.Memos().Composers().back();
  composer.SetText(Say(kMemos[0]));
  windows_->ComposerChanged(composer);
  Shoot("memo-write", frame);
  composer.CancelClick();

  for (size_t i = 0; i < kMemos.size(); ++i) {
    TMemoRec memo;
    memo.addressee = host_->My().UserKey;
    memo.sender = {kUsers[i + 1].second, kUsers[i + 1].first, static_cast<int32_t>(41 + i)};
    memo.text = Say(kMemos[i]);
    memo.time = 45000.4 + 0.1 * static_cast<double>(i);
    host_->game.Deliver(EncodeMemo(memo));
  }
  if (!social.Memos().ViewerOpen()) return Status::Failure("the memo box");
  social.Memos().PrevClick();
  Shoot("memo-box", frame);
  social.Memos().CancelClick();

  std::vector<FriendListItem> friends;
  for (size_t i = 0; i < 12; ++i) {
    const std::string id = i < kUsers.size() ? kUsers[i].first : "MATE" + std::to_string(i);
    friends.push_back({Say(kFriendGroups[i < 11 ? 0 : 1]), id, static_cast<uint8_t>(i + 1)});
  }
  host_->client.StoreFriendList(friends);
  social.Friends().ShowFriends();
  std::array<TFriendStatus, kFriendStatusRows> statuses{};
  for (size_t i = 0; i < statuses.size(); ++i) {
    statuses[i].key = {static_cast<uint8_t>(i + 1), kUsers[i].first, 0};
    statuses[i].status = static_cast<uint8_t>(1 + i % 4);
    statuses[i].room_number = static_cast<uint16_t>(i);
    statuses[i].server_index = i % 5 == 4 ? int16_t{-1} : i % 3 == 2 ? int16_t{0} : int16_t{1};
  }
  host_->game.Deliver(EncodeFriendStatusAnswer(statuses));
  Shoot("friends", frame);
  social.Friends().KindClick(1);
  Shoot("friend-group", frame);
  social.Friends().AddCancelClick();
  social.Friends().CancelClick();
  social.Friends().AddFriendDialog(TUserKey{9, "BOGEY", 46}, false, "");
  Shoot("friend-add", frame);
  social.Friends().AddCancelClick();

  // The popup stands by the cursor, over the lobby's user list.
  QCursor::setPos(frame.mapToGlobal(QPoint(120, 160)));
  social.Popup().Show(TUserKey{2, "PARK", 41}, *PopupOffersOfMode(0));
  Shoot("user-popup", frame);
  social.Popup().OnHideTimer();

  TUserInfoRec info;
  info.Code = PKT_USER_INFO;
  info.Key = {12, "LEE", 42};
  info.Age = 31;
  info.Sex = 'M';
  info.Location = LOC_PLAYING;
  info.RoomNo = 2;
  info.EasyRank = 12;
  info.EasyAverage = 7.5f;
  info.GamesPlayed = 48;
  info.Balls = 12500;
  host_->game.Deliver(EncodeUserInfo(info));
  if (!social.UserInfo().Open()) return Status::Failure("the user information");
  Shoot("user-info", frame);
  social.UserInfo().CancelClick();
  return Status::Success();
}

Status Tour::PlayAGame(const std::vector<Member*>& players) {
  // With a bet the start counts down five seconds.
  host_->Room().StartClick();
  service_->Advance(6000);
  for (Member* player : players) {
    if (player->client.Game() == nullptr || !player->client.Game()->Running()) return Status::Failure("the game of a player");
  }
  ByteWriter result;
  result.I32(GM_RESULT).U8(static_cast<uint8_t>(players.size())).Zeros(65);
  const std::vector<uint8_t> body = result.Take();
  for (Member* player : players) {
    player->client.FromGame(
        EncodeEnvelope(LinkEnvelope{MakeEnvelopeId(player->id), {}, body}));
  }
  service_->Pump();
  return Status::Success();
}

Status Tour::Room() {
  TfmMain& frame = *frame_;
  host_->Lobby().NewClick();
  if (host_->client.RoomInfoSel() == nullptr) return Status::Failure("the new-room dialog");
  Shoot("create-room", frame);
  host_->client.RoomInfoSel()->OkClick();
  if (host_->client.ClubSel() == nullptr) return Status::Failure("the club choice");
  Shoot("club-choice", frame);
  host_->client.ClubSel()->ClubClick(0);
  service_->Pump();
  if (host_->client.RoomScreen() == nullptr) return Status::Failure("the room");
  std::vector<Member*> players = {host_};

  player_frame_ = std::make_unique<TfmMain>(paths_, config_.Language(), *sounds_);
  TfmMain& player_frame = *player_frame_;
  for (size_t i = 1; i <= 4; ++i) {
    const bool watcher = i == 4;
    Member& joiner = service_->Add(kUsers[i].first, kUsers[i].second, i == 1 ? &player_frame : nullptr);
    if (i == 1) player_frame.Attach(joiner.client);
    if (!watcher) players.push_back(&joiner);
    joiner.Lobby().RequestRoomPage();
    service_->Pump();
    for (size_t row = 0; row < kPageRows; ++row) {
      if (joiner.Lobby().Rows()[row].host_id != "KIM") continue;
      if (watcher) {
        joiner.Lobby().ObserveClick(row);
      } else {
        joiner.Lobby().JoinClick(row);
      }
      break;
    }
    service_->Pump();
    if (joiner.client.RoomScreen() == nullptr) return Status::Failure("the room of a joining user");
    if (!watcher) {
      joiner.Room().ReadyClick();
      joiner.Room().SetChatInput(Say(kRoomLine));
      joiner.Room().ChatKey(0, false);
      service_->Pump();
    }
  }
  RoomScreen& room = host_->Room();
  room.ModeClick(1);
  service_->Pump();
  Shoot("room", frame);
  room.CourseButtonClick();
  Shoot("room-courses", frame);
  room.CourseButtonClick();
  room.ObserverListClick();
  Shoot("room-watchers", frame);
  host_->client.Social().Observers().Close();
  room.UserListClick();
  DeliverUsers(*host_);
  Shoot("room-users", frame);
  room.UserListClick();

  frame.hide();
  player_frame.show();
  Shoot("room-player", player_frame);
  player_frame.hide();
  frame.show();

  for (size_t i = 0; i < players.size(); ++i) {
    games_[i].window = true;
    players[i]->client.AttachGameLink(games_[i]);
  }
  if (Status played = PlayAGame(players); !played) return played;
  Shoot("room-after-game", frame);

  room.OptionClick(3, true);
  room.LevelClick(0);
  service_->Pump();
  Shoot("room-team-play", frame);
  return Status::Success();
}

Status Tour::Run() {
  Result<ClientConfig> loaded = LoadClientConfig(paths_);
  if (!loaded) return Status::FailureOf(loaded);
  config_ = std::move(loaded.Value());
  if (config_.game_info.clubs.empty()) return Status::Failure("the install has no clubs");
  sounds_ = std::make_unique<UiSounds>(paths_, nullptr);
  if (Status logged_in = Login(); !logged_in) return logged_in;

  service_ = std::make_unique<FakeRelayService>(config_, root_);
  frame_ = std::make_unique<TfmMain>(paths_, config_.Language(), *sounds_);
  host_ = &service_->Add("KIM", 7, frame_.get());
  frame_->Attach(host_->client);
  pictures_ = std::make_unique<Pictures>(paths_, config_.Language());
  windows_ = std::make_unique<SocialWindows>(*pictures_, host_->client.Social(), frame_.get());
  host_->client.Social().SetDialogUi(windows_.get());
  frame_->show();
  host_->client.ShowScreen(ScreenId::kLobby);
  Status toured = Lobby();
  if (toured) toured = Windows();
  if (toured) toured = Room();
  host_->client.Social().SetDialogUi(nullptr);
  return toured;
}

}  // namespace

Status TourClientScreens(const std::filesystem::path& install,
                         const std::function<void(const ClientShot&)>& shoot) {
  Tour tour(install, shoot);
  return tour.Run();
}

}  // namespace wz::client
