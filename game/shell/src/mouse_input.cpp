#include "game/shell/mouse_input.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/text_utils.h"
#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/records/swing_kind.h"
#include "game/shell/frame_flow.h"
#include "game/shell/frame_tick.h"
#include "game/shell/shell_texts.h"
#include "game/swing/swing.h"
#include "platform/base/saturate.h"

namespace wz {

namespace {

constexpr uint8_t kLowestLieDifficulty = 0;

bool IsShootersGame(const Game& game) { return game.shot.player == game.MyNumber(); }

bool OnButton(const GameInstance& g, HudButton button, int32_t x, int32_t y) {
  const HitRect r = ButtonHitRect(g.hud, button);
  return PointInRect(x, y, r.left, r.top, r.width, r.height);
}

bool InChatMenu(int32_t x, int32_t y) {
  return x >= kChatMenuLeft && x < kChatMenuRight && y >= kChatMenuTop && y < kChatMenuBottom;
}

bool InMapClickArea(int32_t x, int32_t y) {
  return x >= kMapClickLeft && x <= kMapClickRight && y >= kMapClickTop && y <= kMapClickBottom;
}

std::string OwnPlayerId(const Game& game) {
  const int32_t me = game.MyNumber();
  if (me < 0 || me >= kMaxPlayers) return {};
  return std::string(FieldText(game.players[static_cast<size_t>(me)].id));
}

// The hover flag of each button whose condition holds; false for the others.
void ComputeButtonHover(GameInstance& g, ShellServices& s, int32_t x, int32_t y) {
  Game& game = g.game;
  const TurnInput& input = game.input;
  HoverFlags& hover = g.flow.hover;
  const bool my_turn = input.my_turn != 0;
  const std::array<uint8_t, kHudButtonCount> before = hover.button;
  auto set = [&](HudButton button, bool condition) {
    hover.button[button] = condition && OnButton(g, button, x, y) ? 1 : 0;
  };
  set(kHudGolferToggle, g.flow.golfer_toggle_visible);
  set(kHudGridToggle, g.flow.grid_toggle_visible);
  set(kHudGive, GiveRuleHolds(game));
  set(kHudPowerBall, my_turn && input.power_ball_allowed);
  set(kHudSpin, input.spin_allowed);
  set(kHudChat, true);
  if (g.flow.chat_menu_open) {
    hover.chat_menu = InChatMenu(x, y) ? 1 : 0;
    if (hover.chat_menu) {
      const int32_t item = std::min((y - kChatMenuTop) / kChatMenuItemHeight, kChatMenuItems - 1);
      if (item != g.flow.chat_menu_item) g.flow.chat_menu_item = static_cast<uint8_t>(item);
    }
  }
  for (HudButton button : {kHudTrajectorySelector, kHudCurveSelector, kHudAngleDown, kHudAngleUp,
                           kHudCurveLeft, kHudCurveRight}) {
    set(button, my_turn);
  }
  set(kHudClose, true);
  set(kHudShot, my_turn);
  set(kHudClub, my_turn);
  for (HudButton button : {kHudGolferToggle, kHudGridToggle, kHudGive, kHudPowerBall, kHudSpin,
                           kHudClose, kHudShot, kHudClub}) {
    if (hover.button[button] != before[button]) {
      s.screen.DrawBottomPanel(true);
      return;
    }
  }
}

int32_t ClubUnderPointer(const Game& game, int32_t x, int32_t y) {
  for (int32_t club = 0; club < kClubCount; ++club) {
    if (!ClubOffered(club, game.shot.lie_difficulty)) continue;
    const ClubMenuRect& r = kClubMenuRects[static_cast<size_t>(club)];
    if (PointInRect(x, y, kClubMenuX + r.left, kClubMenuY + r.top, r.right - r.left,
                    r.bottom - r.top)) {
      return club;
    }
  }
  return -1;
}

void ChooseClubFromMenu(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  FlowState& flow = g.flow;
  if (flow.club_menu_hover && flow.hovered_club >= 0 && flow.hovered_club < kClubCount) {
    ShotRecord& shot = game.shot;
    shot.club = shot.lie == SURFACE_GREEN ? kPutter : static_cast<uint8_t>(flow.hovered_club);
    const bool can_spin = shot.club >= 7 && shot.club <= 12;
    game.input.spin_allowed = can_spin ? 1 : 0;
    if (!can_spin) {
      game.input.backspin_choice = 0;
      shot.backspin = 0;
    }
    shot.swing_kind = static_cast<uint8_t>(kClubSwingKinds[shot.club]);
    s.link.SendAim(shot);
    s.sound.PlaySoundEffect(SOUND_BUTTONOV);
  }
  flow.club_menu_frame = 0;
  flow.club_menu_frame_time = s.game.clock.TimeMs();
  flow.club_menu_state = kClubMenuClosing;
  if (game.config.start.game_level == 2) ComputePowerHint(game);
}

void NoticeToSelf(ShellServices& s, std::string_view text) { s.link.SendNoticeToSelf(text, false); }

bool ClickChatMenu(GameInstance& g, ShellServices& s, int32_t x, int32_t y) {
  FlowState& flow = g.flow;
  const Game& game = g.game;
  const bool on_chat_button = flow.hover.button[kHudChat] != 0;
  if (!flow.chat_menu_open) {
    if (on_chat_button) flow.chat_menu_open = 1;
    return false;
  }
  const bool in_menu = InChatMenu(x, y);
  if (in_menu) {
    const StartSettings& start = game.config.start;
    if (start.my_observer && !start.ob_chat) {
      s.chat.AddChatLine(game.config.strings[kTextObserverMayNotChat], ChatColour::kRed);
    } else {
      s.link.SendChat(game.config.macros[flow.chat_menu_item % kChatMenuItems], true, 0);
    }
    flow.chat_menu_open = 0;
  }
  if (on_chat_button) flow.chat_menu_open = 0;
  return in_menu;
}

bool ClickSpin(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  TurnInput& input = game.input;
  if (!g.flow.hover.button[kHudSpin] || game.shot.lie == SURFACE_GREEN || !IsShootersGame(game) ||
      !input.spin_allowed) {
    return false;
  }
  if (game.config.start.free_mode) {
    NoticeToSelf(s, game.config.strings[kTextFreeModeNoSpin]);
    return true;
  }
  input.backspin_choice = input.backspin_choice ? 0 : 1;
  const size_t text = input.backspin_choice ? kTextBackspinOn : kTextBackspinOff;
  NoticeToSelf(s, ReplaceText("{id}", game.config.strings[text], OwnPlayerId(game)));
  s.sound.PlaySoundEffect(SOUND_BUTTONOV);
  game.shot.backspin = input.backspin_choice;
  s.screen.DrawAimHud();
  return true;
}

bool ClickSelectors(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  if (!game.input.selectors_shown) return false;
  HoverFlags& hover = g.flow.hover;
  if (hover.button[kHudTrajectorySelector] || hover.button[kHudCurveSelector]) return true;
  struct Step {
    HudButton button;
    uint8_t SwingState::*selector;
    int delta;
    size_t free_text;
  };
  static constexpr Step kSteps[] = {
      {kHudAngleDown, &SwingState::trajectory_selector, -1, kTextFreeModeNoAngle},
      {kHudAngleUp, &SwingState::trajectory_selector, 1, kTextFreeModeNoAngle},
      {kHudCurveLeft, &SwingState::curve_selector, -1, kTextFreeModeNoCurve},
      {kHudCurveRight, &SwingState::curve_selector, 1, kTextFreeModeNoCurve},
  };
  for (const Step& step : kSteps) {
    if (!hover.button[step.button]) continue;
    if (game.config.start.free_mode) {
      NoticeToSelf(s, game.config.strings[step.free_text]);
      return true;
    }
    uint8_t& selector = game.swing.*step.selector;
    selector = static_cast<uint8_t>(std::clamp(selector + step.delta, 0, 4));
    hover.pressed = step.button;
    s.screen.DrawBottomPanel(true);
    return true;
  }
  return false;
}

bool ClickToggle(GameInstance& g, ShellServices& s, HudButton button) {
  FlowState& flow = g.flow;
  const bool golfer = button == kHudGolferToggle;
  uint8_t& visible = golfer ? flow.golfer_toggle_visible : flow.grid_toggle_visible;
  if (!flow.hover.button[button] || !visible) return false;
  int32_t& shown = golfer ? g.game.input.golfer_shown : g.game.input.grid_shown;
  s.sound.PlaySoundEffect(SOUND_BUTTONOV);
  shown = shown ? 0 : 1;
  s.screen.DrawMainView();
  s.screen.DrawAimHud();
  (golfer ? flow.golfer_toggle_used : flow.grid_toggle_used) = s.game.clock.TimeMs();
  if (!IsShootersGame(g.game)) visible = 0;
  return true;
}

bool ClickGive(GameInstance& g, ShellServices& s, int32_t x, int32_t y) {
  if (!g.flow.hover.button[kHudGive] || !GiveRuleHolds(g.game)) return false;
  if (OnButton(g, kHudGive, x, y)) s.link.SendGiveVote();
  g.game.input.give_vote_available = 0;
  return true;
}

bool ClickPowerBall(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  TurnInput& input = game.input;
  HoverFlags& hover = g.flow.hover;
  if (!hover.button[kHudPowerBall] || !input.power_ball_allowed || !IsShootersGame(game)) {
    return false;
  }
  hover.button[kHudPowerBall] = 0;
  if (game.config.start.free_mode) {
    NoticeToSelf(s, game.config.strings[kTextFreeModeNoPowerBall]);
    return true;
  }
  if (input.power_balls_left <= 0) return true;
  const PlayerState& shooter = game.players[game.shot.player % kMaxPlayers];
  if (shooter.balls < kPowerBallMinimumBalls) {
    s.chat.AddChatLine(ReplaceNumber("{ballcount}", game.config.strings[kTextPowerBallNeedsBalls],
                                     kPowerBallMinimumBalls),
                       ChatColour::kRed);
    s.sound.PlaySoundEffect(SOUND_NOTIFY);
    return true;
  }
  s.sound.PlaySoundEffect(SOUND_BUTTONOV);
  input.power_ball_allowed = 0;
  game.shot.power_ball = 1;
  s.link.SendNotice(
      ReplaceText("{id}", game.config.strings[kTextPowerBallUsed], FieldText(shooter.id)), true,
      0, true);
  s.link.SendNotice(game.config.strings[kTextPowerBallForShooter], false, game.shot.player, false);
  --input.power_balls_left;
  s.screen.DrawAimHud();
  return true;
}

void MarkAimChange(GameInstance& g, ShellServices& s) {
  g.flow.aim_change_time = s.game.clock.TimeMs();
  g.flow.aim_changed = 1;
}

void ClickAimScreen(GameInstance& g, ShellServices& s, int32_t x, int32_t y) {
  if (ClickChatMenu(g, s, x, y)) return;
  if (ClickSpin(g, s) || ClickSelectors(g, s) || ClickToggle(g, s, kHudGolferToggle) ||
      ClickToggle(g, s, kHudGridToggle) || ClickGive(g, s, x, y) || ClickPowerBall(g, s)) {
    return;
  }
  Game& game = g.game;
  FlowState& flow = g.flow;
  const bool my_turn = game.input.my_turn != 0;
  if (flow.hover.button[kHudChat]) {
    s.sound.PlaySoundEffect(SOUND_BUTTONOV);
    s.screen.DrawMainView();
    s.screen.DrawAimHud();
    return;
  }
  if (flow.hover.button[kHudClose]) {
    s.link.SendGameEnd();
    CloseGameWindow(g, s);
    return;
  }
  if ((flow.hover.button[kHudShot] || OnButton(g, kHudShot, x, y)) && my_turn) {
    StartGauge(g, s);
    return;
  }
  if (flow.hover.button[kHudClub] && my_turn) {
    flow.club_menu_frame = 2;
    flow.club_menu_frame_time = s.game.clock.TimeMs();
    flow.club_menu_state = kClubMenuOpening;
    s.sound.PlaySoundEffect(SOUND_BUTTONOV);
    s.screen.DrawBottomPanel(true);
    return;
  }
  if (!my_turn) return;
  if (InMapClickArea(x, y)) {
    MarkAimChange(g, s);
    MapClickToAim(g, s, x, y);
    if (!game.config.start.free_mode) {
      SampleGreenSlope(game, s.game.course, game.shot.ball, game.shot.aim_point);
    }
    return;
  }
  if (y < kMainViewBottom) {
    MarkAimChange(g, s);
    Vector3 point;
    if (s.screen.ScreenToWorld(x, y, point)) {
      game.shot.aim_point = point;
      if (!game.config.start.free_mode) {
        SampleGreenSlope(game, s.game.course, game.shot.ball, game.shot.aim_point);
      }
      s.screen.DrawAimHud();
    }
  }
}

void ClickGauge(GameInstance& g, ShellServices& s) {
  SwingState& swing = g.game.swing;
  const TimeStamp now = s.game.clock.TimeMs();
  if (g.flow.gauge_running) {
    swing.first_click = now;
    s.screen.DrawGauge();
    g.flow.gauge_running = 0;
    return;
  }
  swing.second_click = now;
  ComputeShot(g.game, s.game);
  g.game.match.game_state = STATE_WAIT;
}

}  // namespace

bool PointInRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

HitRect ButtonHitRect(const HudPictures& pictures, HudButton button) {
  const PictureSize size = pictures.buttons[button];
  const HudButtonLayout& layout = kHudButtons[button];
  switch (button) {
    case kHudShot:
      return {kShotHitX, kShotHitY, size.width - kShotHitWidthLess,
              size.height - kShotHitHeightLess};
    case kHudClub:
      return {layout.x, layout.y, size.width - kClubHitWidthLess, size.height};
    default:
      return {layout.x, layout.y, size.width, size.height};
  }
}

bool ClubOffered(int32_t club, uint8_t lie_difficulty) {
  if (lie_difficulty == kMaxLieDifficulty) return club == kPutter;
  if (lie_difficulty == kLowestLieDifficulty) return club != kPutter;
  return true;
}

bool GiveRuleHolds(const Game& game) {
  const StartSettings& start = game.config.start;
  const MatchState& match = game.match;
  const int32_t count = std::min(match.player_count, kMaxPlayers);
  const int32_t shooter = game.shot.player;
  if (!start.opt_give || count <= 1 || (start.game_mode != 1 && start.game_mode != 2) ||
      start.my_observer || !game.input.give_vote_available || shooter >= count ||
      shooter == game.MyNumber()) {
    return false;
  }
  const PlayerState& shot_player = game.players[shooter];
  if (shot_player.holed) return false;
  for (int32_t i = 0; i < count; ++i) {
    if (i == shooter) continue;
    const PlayerState& other = game.players[static_cast<size_t>(i)];
    if (!other.holed || other.strokes_this_hole > shot_player.strokes_this_hole) return false;
  }
  return game.shot.distance_to_pin <= 1.0f;
}

void HandleHover(GameInstance& g, ShellServices& s, int32_t x, int32_t y) {
  if (g.game.match.game_state != STATE_AIM) return;
  FlowState& flow = g.flow;
  if (flow.club_menu_state == kClubMenuClosed) {
    ComputeButtonHover(g, s, x, y);
  } else if (flow.club_menu_state == kClubMenuOpen) {
    const int32_t club = ClubUnderPointer(g.game, x, y);
    flow.club_menu_hover = club >= 0 ? 1 : 0;
    if (club != flow.hovered_club) {
      flow.hovered_club = club;
      s.screen.DrawBottomPanel(true);
    }
  }
}

void HandleClick(GameInstance& g, ShellServices& s, int32_t x, int32_t y) {
  switch (g.game.match.game_state) {
    case STATE_AIM:
      if (g.flow.club_menu_state == kClubMenuClosed) {
        ClickAimScreen(g, s, x, y);
      } else if (g.flow.club_menu_state == kClubMenuOpen) {
        ChooseClubFromMenu(g, s);
      }
      break;
    case STATE_GAUGE:
      ClickGauge(g, s);
      break;
    default:
      break;
  }
}

void MapClickToAim(GameInstance& g, ShellServices& s, int32_t x, int32_t y) {
  Game& game = g.game;
  const MatchState& match = game.match;
  const Vector3 tee = game.hole.tee;
  const Vector3 pin = match.pin;
  const double pin_y = match.first_markers[1];
  const double tee_x = match.second_markers[0];
  const double tee_y = match.second_markers[1];
  const double scale = (pin_y - tee_y) / (double{tee.z} - pin.z);
  // Before the map has its markers (or on a hole whose tee and pin share a line) there is no scale.
  if (!std::isfinite(scale) || scale == 0.0) return;
  Vector3 point;
  point.x = static_cast<float>(tee.x + (x - kMapLeft - tee_x) / scale);
  point.z = static_cast<float>(tee.z + (kMapTop + tee_y - y) / scale);
  if (!std::isfinite(point.x) || !std::isfinite(point.z)) return;
  if (!s.game.course.DropToTerrain(point)) return;
  if (DistanceXZ(point, pin) < DistanceXZ(game.shot.ball, pin)) {
    game.shot.aim_point = point;
    s.screen.DrawAimHud();
  }
}

}  // namespace wz
