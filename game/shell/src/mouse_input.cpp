#include "game/shell/mouse_input.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/text_utils.h"
#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/records/swing_kind.h"
#include "game/rules/club_choice.h"
#include "game/rules/give_and_leave.h"
#include "game/shell/frame_flow.h"
#include "game/shell/frame_tick.h"
#include "game/shell/shell_texts.h"
#include "game/swing/swing.h"
#include "platform/base/saturate.h"

namespace wz {

namespace {

bool OnButton(const HudPictures& hud, HudButton button, int32_t x, int32_t y) {
  const HitRect r = ButtonHitRect(hud, button);
  return PointInRect(x, y, r.left, r.top, r.width, r.height);
}

bool InChatMenu(int32_t x, int32_t y) {
  return x >= kChatMenuLeft && x < kChatMenuRight && y >= kChatMenuTop && y < kChatMenuBottom;
}

bool InMapClickArea(int32_t x, int32_t y) {
  return x >= kMapClickLeft && x <= kMapClickRight && y >= kMapClickTop && y <= kMapClickBottom;
}

std::string OwnPlayerId(const Game& game) {
  const PlayerState* me = PlayerInGame(game, game.MyNumber());
  return me != nullptr ? std::string(FieldText(me->id)) : std::string();
}

// The hover flag of each button whose condition holds; false for the others.
void ComputeButtonHover(GameInstance& instance, GameScreen& screen, int32_t x, int32_t y) {
  const Game& game = instance.game;
  const TurnInput& input = game.input;
  AimScreen& aim = instance.aim;
  HoverFlags& hover = aim.hover;
  const bool my_turn = input.my_turn != 0;
  const std::array<uint8_t, kHudButtonCount> before = hover.button;
  auto set = [&](HudButton button, bool condition) {
    hover.button[button] = condition && OnButton(instance.hud, button, x, y) ? 1 : 0;
  };
  set(kHudGolferToggle, aim.golfer_toggle_visible);
  set(kHudGridToggle, aim.grid_toggle_visible);
  set(kHudGive, GiveRuleHolds(game));
  set(kHudPowerBall, my_turn && input.power_ball_allowed);
  set(kHudSpin, input.spin_allowed);
  set(kHudChat, true);
  if (aim.chat_menu_open) {
    hover.chat_menu = InChatMenu(x, y) ? 1 : 0;
    if (hover.chat_menu) {
      const int32_t item = std::min((y - kChatMenuTop) / kChatMenuItemHeight, kChatMenuItems - 1);
      if (item != aim.chat_menu_item) {
        aim.chat_menu_item = static_cast<uint8_t>(item);
        screen.DrawChatMenu();
      }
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
      screen.DrawBottomPanel(true);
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

void ChooseClubFromMenu(Game& game, ClubMenu& menu, ShellServices& services) {
  if (menu.hover && menu.hovered_club >= 0 && menu.hovered_club < kClubCount) {
    ShotRecord& shot = game.shot;
    shot.club = shot.lie == SURFACE_GREEN ? kPutter : static_cast<uint8_t>(menu.hovered_club);
    const bool can_spin = shot.club >= 7 && shot.club <= 12;
    game.input.spin_allowed = can_spin ? 1 : 0;
    if (!can_spin) {
      game.input.backspin_choice = 0;
      shot.backspin = 0;
    }
    shot.swing_kind = static_cast<uint8_t>(kClubSwingKinds[shot.club]);
    services.link.SendAim(shot);
    services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  }
  menu.frame = 0;
  menu.frame_time = services.game_services.clock.TimeMs();
  menu.state = kClubMenuClosing;
  if (game.config.start.game_level == 2) ComputePowerHint(game);
}

void NoticeToSelf(ClientLink& link, std::string_view text) { link.SendNoticeToSelf(text, false); }

bool ClickChatMenu(const Game& game, AimScreen& aim, ShellServices& services, int32_t x,
                   int32_t y) {
  const bool on_chat_button = aim.hover.button[kHudChat] != 0;
  if (!aim.chat_menu_open) {
    if (on_chat_button) aim.chat_menu_open = 1;
    return false;
  }
  const bool in_menu = InChatMenu(x, y);
  if (in_menu) {
    const StartSettings& start = game.config.start;
    if (start.my_observer && !start.ob_chat) {
      services.chat.AddChatLine(game.config.strings[kTextObserverMayNotChat], ChatColour::kRed);
    } else {
      services.link.SendChat(game.config.macros[aim.chat_menu_item % kChatMenuItems], true, 0);
    }
    aim.chat_menu_open = 0;
  }
  if (on_chat_button) aim.chat_menu_open = 0;
  return in_menu;
}

bool ClickSpin(Game& game, const HoverFlags& hover, ShellServices& services) {
  TurnInput& input = game.input;
  if (!hover.button[kHudSpin] || game.shot.lie == SURFACE_GREEN || !IsShootersGame(game) ||
      !input.spin_allowed) {
    return false;
  }
  if (game.config.start.free_mode) {
    NoticeToSelf(services.link, game.config.strings[kTextFreeModeNoSpin]);
    return true;
  }
  input.backspin_choice = input.backspin_choice ? 0 : 1;
  const size_t text = input.backspin_choice ? kTextBackspinOn : kTextBackspinOff;
  NoticeToSelf(services.link, ReplaceText("{id}", game.config.strings[text], OwnPlayerId(game)));
  services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  game.shot.backspin = input.backspin_choice;
  services.screen.DrawAimHud();
  return true;
}

bool ClickSelectors(Game& game, HoverFlags& hover, ShellServices& services) {
  if (!game.input.selectors_shown) return false;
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
      NoticeToSelf(services.link, game.config.strings[step.free_text]);
      return true;
    }
    uint8_t& selector = game.swing.*step.selector;
    selector = static_cast<uint8_t>(std::clamp(selector + step.delta, 0, 4));
    hover.pressed = step.button;
    services.screen.DrawBottomPanel(true);
    return true;
  }
  return false;
}

bool ClickToggle(Game& game, AimScreen& aim, ShellServices& services, HudButton button) {
  const bool golfer = button == kHudGolferToggle;
  uint8_t& visible = golfer ? aim.golfer_toggle_visible : aim.grid_toggle_visible;
  if (!aim.hover.button[button] || !visible) return false;
  int32_t& shown = golfer ? game.input.golfer_shown : game.input.grid_shown;
  services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  shown = shown ? 0 : 1;
  services.screen.DrawMainView();
  services.screen.DrawAimHud();
  (golfer ? aim.golfer_toggle_used : aim.grid_toggle_used) = services.game_services.clock.TimeMs();
  if (!IsShootersGame(game)) visible = 0;
  return true;
}

bool ClickGive(GameInstance& instance, ClientLink& link, int32_t x, int32_t y) {
  Game& game = instance.game;
  if (!instance.aim.hover.button[kHudGive] || !GiveRuleHolds(game)) return false;
  if (OnButton(instance.hud, kHudGive, x, y)) link.SendGiveVote();
  game.input.give_vote_available = 0;
  return true;
}

bool ClickPowerBall(Game& game, HoverFlags& hover, ShellServices& services) {
  TurnInput& input = game.input;
  if (!hover.button[kHudPowerBall] || !input.power_ball_allowed || !IsShootersGame(game)) {
    return false;
  }
  hover.button[kHudPowerBall] = 0;
  if (game.config.start.free_mode) {
    NoticeToSelf(services.link, game.config.strings[kTextFreeModeNoPowerBall]);
    return true;
  }
  const PlayerState* shooter = PlayerInGame(game, game.shot.player);
  if (input.power_balls_left <= 0 || shooter == nullptr) return true;
  if (shooter->balls < kPowerBallMinimumBalls) {
    services.chat.AddChatLine(
        ReplaceNumber("{ballcount}", game.config.strings[kTextPowerBallNeedsBalls],
                      kPowerBallMinimumBalls),
        ChatColour::kRed);
    services.sound.PlaySoundEffect(SOUND_NOTIFY);
    return true;
  }
  services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  input.power_ball_allowed = 0;
  game.shot.power_ball = 1;
  services.link.SendNotice(
      ReplaceText("{id}", game.config.strings[kTextPowerBallUsed], FieldText(shooter->id)), true, 0,
      true);
  services.link.SendNotice(game.config.strings[kTextPowerBallForShooter], false, game.shot.player,
                           false);
  --input.power_balls_left;
  services.screen.DrawAimHud();
  return true;
}

void MarkAimChange(AimScreen& aim, Clock& clock) {
  aim.aim_change_time = clock.TimeMs();
  aim.aim_changed = 1;
}

void ClickAimScreen(GameInstance& instance, ShellServices& services, int32_t x, int32_t y) {
  Game& game = instance.game;
  AimScreen& aim = instance.aim;
  if (ClickChatMenu(game, aim, services, x, y)) return;
  if (ClickSpin(game, aim.hover, services) || ClickSelectors(game, aim.hover, services) ||
      ClickToggle(game, aim, services, kHudGolferToggle) ||
      ClickToggle(game, aim, services, kHudGridToggle) ||
      ClickGive(instance, services.link, x, y) || ClickPowerBall(game, aim.hover, services)) {
    return;
  }
  Clock& clock = services.game_services.clock;
  const bool my_turn = game.input.my_turn != 0;
  if (aim.hover.button[kHudChat]) {
    services.sound.PlaySoundEffect(SOUND_BUTTONOV);
    services.screen.DrawMainView();
    services.screen.DrawAimHud();
    return;
  }
  if (aim.hover.button[kHudClose]) {
    services.link.SendGameEnd();
    CloseGameWindow(instance.window, services.window);
    return;
  }
  if ((aim.hover.button[kHudShot] || OnButton(instance.hud, kHudShot, x, y)) && my_turn) {
    StartGauge(instance, services);
    return;
  }
  if (aim.hover.button[kHudClub] && my_turn) {
    aim.club_menu.frame = 2;
    aim.club_menu.frame_time = clock.TimeMs();
    aim.club_menu.state = kClubMenuOpening;
    services.sound.PlaySoundEffect(SOUND_BUTTONOV);
    // The opening menu covers the beginner guide, which must not stay behind it.
    if (game.config.start.game_level == 2) services.screen.RestoreBeginnerGuideArea();
    services.screen.DrawBottomPanel(true);
    return;
  }
  if (!my_turn) return;
  CourseTerrain& course = services.game_services.course;
  if (InMapClickArea(x, y)) {
    MarkAimChange(aim, clock);
    MapClickToAim(game, services, x, y);
    if (!game.config.start.free_mode) {
      SampleGreenSlope(game, course, game.shot.ball, game.shot.aim_point);
    }
    return;
  }
  if (y < kMainViewBottom) {
    MarkAimChange(aim, clock);
    Vector3 point;
    if (services.screen.ScreenToWorld(x, y, point)) {
      game.shot.aim_point = point;
      if (!game.config.start.free_mode) {
        SampleGreenSlope(game, course, game.shot.ball, game.shot.aim_point);
      }
      services.screen.DrawAimHud();
    }
  }
}

void ClickGauge(GameInstance& instance, ShellServices& services) {
  Game& game = instance.game;
  SwingState& swing = game.swing;
  const TimeStamp now = services.game_services.clock.TimeMs();
  if (instance.gauge.running) {
    swing.first_click = now;
    services.screen.DrawGauge();
    instance.gauge.running = 0;
    return;
  }
  swing.second_click = now;
  const std::optional<SwungShot> swung = ComputeShot(
      game.shot, swing, game.wind, game.config.start.game_level, services.game_services.random);
  if (swung) {
    game.shot = swung->shot;
    swing.second_click_error = swung->second_click_error;
    services.game_services.messages.SendShot(game.shot, ShotSpareByte(game));
  }
  game.match.game_state = STATE_WAIT;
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
    case kHudClub: return {layout.x, layout.y, size.width - kClubHitWidthLess, size.height};
    default: return {layout.x, layout.y, size.width, size.height};
  }
}

void HandleHover(GameInstance& instance, ShellServices& services, int32_t x, int32_t y) {
  if (instance.game.match.game_state != STATE_AIM) return;
  ClubMenu& menu = instance.aim.club_menu;
  if (menu.state == kClubMenuClosed) {
    ComputeButtonHover(instance, services.screen, x, y);
  } else if (menu.state == kClubMenuOpen) {
    const int32_t club = ClubUnderPointer(instance.game, x, y);
    menu.hover = club >= 0 ? 1 : 0;
    if (club != menu.hovered_club) {
      menu.hovered_club = club;
      services.screen.DrawBottomPanel(true);
    }
  }
}

void HandleClick(GameInstance& instance, ShellServices& services, int32_t x, int32_t y) {
  switch (instance.game.match.game_state) {
    case STATE_AIM:
      if (instance.aim.club_menu.state == kClubMenuClosed) {
        ClickAimScreen(instance, services, x, y);
      } else if (instance.aim.club_menu.state == kClubMenuOpen) {
        ChooseClubFromMenu(instance.game, instance.aim.club_menu, services);
      }
      break;
    case STATE_GAUGE: ClickGauge(instance, services); break;
    default: break;
  }
}

void MapClickToAim(Game& game, ShellServices& services, int32_t x, int32_t y) {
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
  if (!services.game_services.course.DropToTerrain(point)) return;
  if (DistanceXZ(point, pin) < DistanceXZ(game.shot.ball, pin)) {
    game.shot.aim_point = point;
    services.screen.DrawAimHud();
  }
}

}  // namespace wz
