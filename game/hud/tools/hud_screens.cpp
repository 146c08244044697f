#include "hud_screens.h"

#include "engine/geometry/surface_kind.h"
#include "game/hud/aim_hud.h"
#include "game/hud/score_card.h"
#include "game/hud/shot_view.h"
#include "platform/base/rand15.h"

namespace wz::game {

namespace {

void PlainAimScreen(ScreenRig& rig) {
  rig.game.match.game_state = STATE_AIM;
  rig.aim = AimScreen{};
  rig.gauge = GaugeRun{};
  rig.aim.hover.button[kHudShot] = 1;
  HudContext hud = rig.Context();
  DrawAimHud(hud, HudFrameOf(hud));
}

void ClubMenuScreen(ScreenRig& rig) {
  rig.game.match.game_state = STATE_AIM;
  rig.aim = AimScreen{};
  rig.gauge = GaugeRun{};
  rig.aim.club_menu.state = kClubMenuOpen;
  rig.aim.club_menu.hover = 1;
  rig.aim.club_menu.hovered_club = 6;
  HudContext hud = rig.Context();
  DrawAimHud(hud, HudFrameOf(hud));
}

// A chat as it runs during a turn, in the install's language: a notice, a refusal, players'
// lines, one long enough to wrap, and a line being typed with the input method composing.
struct ChatSample {
  const char* notice;
  const char* refusal;
  const char* short_line;
  const char* long_line;
  const char* typed;
  const char* composing;
};

constexpr ChatSample kKoreanChat = {
    "ALBATROSS님이 파워볼을 사용합니다!", "바른 말을 사용해 주세요.", "나이스 샷!",
    "오늘 바람이 정말 강하네요. 그린 근처에서는 한 클럽 길게 잡고 낮게 굴리는 게 좋을 것 같아요. "
    "다음 홀에서도 잘 부탁드립니다!",
    "좋은 ", "샷"};
constexpr ChatSample kJapaneseChat = {
    "ALBATROSSさんがパワーボールを使います！", "言葉づかいに気をつけてください。", "ﾅｲｽｼｮｯﾄ!",
    "今日は風がとても強いですね。グリーンの近くでは1クラブ大きめで低く転がすのがよさそうです。"
    "次のホールもよろしくお願いします！",
    "いい", "ショット"};
constexpr ChatSample kEnglishChat = {
    "ALBATROSS uses a power ball!", "Please mind your language.", "Nice shot!",
    "The wind is really strong today, so near the green it pays to take one club more and keep "
    "the ball low and rolling. Good luck on the next hole!",
    "Good ", "shot"};

std::string InCodePage(ScreenRig& rig, const char* utf8) {
  return FromUtf8(rig.text->GetCodePage(), utf8).value_or("");
}

void ChatMenuScreen(ScreenRig& rig) {
  rig.game.match.game_state = STATE_AIM;
  rig.aim = AimScreen{};
  rig.gauge = GaugeRun{};
  rig.aim.chat_menu_open = 1;
  rig.aim.chat_menu_item = 2;
  rig.aim.hover.button[kHudChat] = 1;
  HudContext hud = rig.Context();
  DrawAimHud(hud, HudFrameOf(hud));
  rig.DrawChatInputLine();
}

void ChatLinesScreen(ScreenRig& rig) {
  const std::string& language = rig.game.config.options.language;
  const ChatSample& sample =
      language == "KOR" ? kKoreanChat : language == "JPN" ? kJapaneseChat : kEnglishChat;
  const CodePage code_page = rig.text->GetCodePage();
  ChatLog& log = rig.chat_state.log;
  bool redraw = false;
  AddChatLine(log, {}, InCodePage(rig, sample.notice), ChatColour::kYellow, rig.now, code_page,
              redraw);
  AddChatLine(log, "BIRDIE_KIM", InCodePage(rig, sample.short_line), ChatColour::kWhite, rig.now,
              code_page, redraw);
  AddChatLine(log, "CHIPSHOT", InCodePage(rig, sample.long_line), ChatColour::kWhite, rig.now,
              code_page, redraw);
  AddChatLine(log, {}, InCodePage(rig, sample.refusal), ChatColour::kRed, rig.now, code_page,
              redraw);
  ChatEditLine& edit = rig.chat_state.edit;
  edit.Clear();
  edit.InsertTyped(sample.typed);
  edit.SetComposition(sample.composing);

  rig.game.match.game_state = STATE_AIM;
  rig.aim = AimScreen{};
  rig.gauge = GaugeRun{};
  HudContext hud = rig.Context();
  DrawAimHud(hud, HudFrameOf(hud));
  rig.DrawChatInputLine();
}

void GaugeScreen(ScreenRig& rig) {
  PlainAimScreen(rig);
  rig.aim.hover.button[kHudShot] = 0;
  rig.game.match.game_state = STATE_GAUGE;
  rig.gauge.running = 1;
  rig.own.swing.gauge_speed = 80;
  rig.own.swing.gauge_start = rig.now - 1000;
  HudContext hud = rig.Context();
  const HudFrame frame = HudFrameOf(hud);
  DrawBottomPanel(hud, frame, true);
  DrawGauge(hud, frame);
}

void FlightFrame(ScreenRig& rig, int32_t steps) {
  if (rig.playback.path.last_index == 0) rig.ComputeDrive();
  rig.game.match.game_state = STATE_FLIGHT;
  rig.SetPlayback(steps);
  HudContext hud = rig.Context();
  DrawFlightFrame(hud);
}

void FlightBackswing(ScreenRig& rig) { FlightFrame(rig, 4); }
void FlightImpact(ScreenRig& rig) { FlightFrame(rig, 10); }
void FlightHigh(ScreenRig& rig) { FlightFrame(rig, 34); }

// The ball drops into the hole's water, seen from the tee: the splash over the pond.
void WaterSplash(ScreenRig& rig) {
  FlightFrame(rig, 30);
  ShotPlayback& flow = rig.playback;
  Vector3 water;
  int32_t x = 0, y = 0;
  if (rig.WaterOnScreen(water, x, y)) {
    flow.ball_3d = water;
    flow.ball_screen_x = x;
    flow.ball_screen_y = y;
  }
  flow.splash_counter = 3;
  flow.splash_size = 1;
  flow.splash_x = flow.ball_screen_x - 20;
  flow.splash_y = flow.ball_screen_y - 64;
  HudContext hud = rig.Context();
  DrawFlightFrame(hud);
}

void BallStopped(ScreenRig& rig) {
  if (rig.playback.path.last_index == 0) rig.ComputeDrive();
  rig.SetPlayback(kTrajectoryPoints + 40);
  rig.StopBall();
  HudContext hud = rig.Context();
  DrawBallStoppedScreen(hud);
}

void ScoreCard(ScreenRig& rig) {
  BallStopped(rig);
  rig.SettleVegasHole();
  HudContext hud = rig.Context();
  DrawScoreCard(hud);
}

void Loading(ScreenRig& rig) {
  const int32_t hole = rig.game.match.current_hole;
  rig.game.match.current_hole = rig.game.config.start.start_hole;
  Rand15Generator random;
  HudContext hud = rig.Context();
  DrawLoadingPicture(hud, random);
  rig.game.match.current_hole = hole;
}

}  // namespace

std::vector<HudScreen> HudScreenList() {
  return {
      {"aim", PlainAimScreen},
      {"aim-club-menu", ClubMenuScreen},
      {"aim-chat-lines", ChatLinesScreen},
      {"aim-chat-menu", ChatMenuScreen},
      {"gauge", GaugeScreen},
      {"flight-backswing", FlightBackswing},
      {"flight-impact", FlightImpact},
      {"flight-high", FlightHigh},
      {"water-splash", WaterSplash},
      {"ball-stopped", BallStopped},
      {"score-card", ScoreCard},
      {"loading", Loading},
  };
}

}  // namespace wz::game
