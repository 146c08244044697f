#include "game/shell/phases/aim_phase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/text_utils.h"
#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/records/swing_kind.h"
#include "game/shell/close_window.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/shell/shell_texts.h"
#include "game/swing/swing.h"
#include "protocol/game_setup/game_level.h"

// The aim screen under the pointer: the hover of its buttons and menus, and what a click on them
// does.

namespace wz::game {

namespace aim_phase_pointer {

constexpr int32_t kPowerBallMinimumBalls = 5;

std::string OwnPlayerId(const Game& game) {
  const PlayerState* me = PlayerInGame(game, game.MyNumber());
  return me != nullptr ? std::string(FieldText(me->id)) : std::string();
}

// The hover flag of each button the pointer is on in the frame; the chat menu's item follows the
// pointer.
void HoverButtons(GameInstance& instance, GameScreen& screen, const HudFrame& frame, int32_t x,
                  int32_t y) {
  AimScreen& aim = instance.aim;
  HoverFlags& hover = aim.hover;
  const std::array<uint8_t, kHudButtonCount> before = hover.button;
  const auto set = [&](HudButton button) {
    hover.button[button] = PointerOn(frame, button, x, y) ? 1 : 0;
  };
  for (HudButton button : {kHudGolferToggle, kHudGridToggle, kHudGive, kHudPowerBall, kHudSpin,
                           kHudChat}) {
    set(button);
  }
  if (frame.chat_menu_live) {
    const std::optional<int32_t> item = ChatMenuItemAt(frame, x, y);
    hover.chat_menu = item ? 1 : 0;
    if (item && *item != aim.chat_menu_item) {
      aim.chat_menu_item = static_cast<uint8_t>(*item);
      screen.DrawChatMenu();
    }
  }
  for (HudButton button : {kHudTrajectorySelector, kHudCurveSelector, kHudAngleDown, kHudAngleUp,
                           kHudCurveLeft, kHudCurveRight, kHudClose, kHudShot, kHudClub}) {
    set(button);
  }
  for (HudButton button : {kHudGolferToggle, kHudGridToggle, kHudGive, kHudPowerBall, kHudSpin,
                           kHudClose, kHudShot, kHudClub}) {
    if (hover.button[button] != before[button]) {
      screen.DrawBottomPanel(true);
      return;
    }
  }
}

void ChooseClubFromMenu(Game& game, OwnPlay& own, ClubMenu& menu, ShellServices& services) {
  if (menu.hover && menu.hovered_club >= 0 && menu.hovered_club < kClubCount) {
    ShotRecord& shot = game.shot;
    shot.club = shot.lie == SURFACE_GREEN ? kPutter : static_cast<uint8_t>(menu.hovered_club);
    const bool can_spin = shot.club >= 7 && shot.club <= 12;
    own.input.spin_allowed = can_spin ? 1 : 0;
    if (!can_spin) {
      own.input.backspin_choice = 0;
      shot.backspin = 0;
    }
    shot.swing_kind = static_cast<uint8_t>(kClubSwingKinds[shot.club]);
    services.outbox.SendAim(shot);
    services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  }
  menu.frame = 0;
  menu.frame_time = services.game_services.clock.TimeMs();
  menu.state = kClubMenuClosing;
  if (game.config.start.game_level == GameLevel::kBeginner) ComputePowerHint(game, own.swing);
}

// A notice addressed to this game's own player only.
void NoticeToSelf(GameOutbox& outbox, const Game& game, std::string_view text) {
  outbox.SendNotice(text, false, game.MyNumber(), false);
}

bool ClickChatMenu(const Game& game, AimScreen& aim, ShellServices& services,
                   const HudFrame& frame, int32_t x, int32_t y) {
  const bool on_chat_button = aim.hover.button[kHudChat] != 0;
  if (!aim.chat_menu_open) {
    if (on_chat_button) aim.chat_menu_open = 1;
    return false;
  }
  const bool in_menu = InChatMenu(frame, x, y);
  if (in_menu) {
    const StartSettings& start = game.config.start;
    if (start.my_observer && !start.ob_chat) {
      services.chat.AddChatLine(game.config.strings[kTextObserverMayNotChat], ChatColour::kRed);
    } else {
      services.outbox.SendChat(game.config.macros[aim.chat_menu_item % kChatMenuItems], true, 0);
    }
    aim.chat_menu_open = 0;
  }
  if (on_chat_button) aim.chat_menu_open = 0;
  return in_menu;
}

bool ClickSpin(Game& game, TurnInput& input, const HoverFlags& hover, ShellServices& services) {
  if (!hover.button[kHudSpin] || game.shot.lie == SURFACE_GREEN || !IsShootersGame(game) ||
      !input.spin_allowed) {
    return false;
  }
  if (game.config.start.free_mode) {
    NoticeToSelf(services.outbox, game, game.config.strings[kTextFreeModeNoSpin]);
    return true;
  }
  input.backspin_choice = input.backspin_choice ? 0 : 1;
  const size_t text = input.backspin_choice ? kTextBackspinOn : kTextBackspinOff;
  NoticeToSelf(services.outbox, game,
               ReplaceText("{id}", game.config.strings[text], OwnPlayerId(game)));
  services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  game.shot.backspin = input.backspin_choice;
  services.screen.DrawAimHud();
  return true;
}

bool ClickSelectors(const Game& game, OwnPlay& own, HoverFlags& hover, ShellServices& services) {
  if (!own.input.selectors_shown) return false;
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
      NoticeToSelf(services.outbox, game, game.config.strings[step.free_text]);
      return true;
    }
    uint8_t& selector = own.swing.*step.selector;
    selector = static_cast<uint8_t>(std::clamp(selector + step.delta, 0, 4));
    hover.pressed = step.button;
    services.screen.DrawBottomPanel(true);
    return true;
  }
  return false;
}

bool ClickToggle(const Game& game, TurnInput& input, AimScreen& aim, ShellServices& services,
                 const HudFrame& frame,
                 HudButton button) {
  const bool golfer = button == kHudGolferToggle;
  if (!aim.hover.button[button] || !frame.buttons[button].live) return false;
  uint8_t& visible = golfer ? aim.golfer_toggle_visible : aim.grid_toggle_visible;
  int32_t& shown = golfer ? input.golfer_shown : input.grid_shown;
  services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  shown = shown ? 0 : 1;
  services.screen.DrawMainView();
  services.screen.DrawAimHud();
  (golfer ? aim.golfer_toggle_used : aim.grid_toggle_used) = services.game_services.clock.TimeMs();
  if (!IsShootersGame(game)) visible = 0;
  return true;
}

bool ClickGive(GameInstance& instance, GameOutbox& outbox, const HudFrame& frame, int32_t x,
               int32_t y) {
  if (!instance.aim.hover.button[kHudGive] || !frame.buttons[kHudGive].live) return false;
  if (InButtonArea(frame, kHudGive, x, y)) outbox.SendGiveVote();
  instance.own.input.give_vote_available = 0;
  return true;
}

bool ClickPowerBall(Game& game, TurnInput& input, HoverFlags& hover, ShellServices& services) {
  if (!hover.button[kHudPowerBall] || !input.power_ball_allowed || !IsShootersGame(game)) {
    return false;
  }
  hover.button[kHudPowerBall] = 0;
  if (game.config.start.free_mode) {
    NoticeToSelf(services.outbox, game, game.config.strings[kTextFreeModeNoPowerBall]);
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
  services.outbox.SendNotice(
      ReplaceText("{id}", game.config.strings[kTextPowerBallUsed], FieldText(shooter->id)), true, 0,
      true);
  services.outbox.SendNotice(game.config.strings[kTextPowerBallForShooter], false, game.shot.player,
                           false);
  --input.power_balls_left;
  services.screen.DrawAimHud();
  return true;
}

void MarkAimChange(AimScreen& aim, Clock& clock) {
  aim.aim_change_time = clock.TimeMs();
  aim.aim_changed = 1;
}

// The shot button: after a short random pause the gauge starts rising.
void StartSwing(GameInstance& instance, ShellServices& services) {
  Clock& clock = services.game_services.clock;
  RandomSource& random = services.game_services.random;
  random.SeedRand(clock.TimeMs());
  services.window.Pause(static_cast<uint32_t>(random.Rand15() % 60));
  services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  instance.rules.swing_started = 1;
  instance.gauge.first_frame_drawn = 0;
  EnterPhase(instance, services, STATE_GAUGE);
}

void ClickAimScreen(GameInstance& instance, ShellServices& services, int32_t x, int32_t y) {
  Game& game = instance.game;
  AimScreen& aim = instance.aim;
  Clock& clock = services.game_services.clock;
  const HudFrame frame = PointerFrame(instance, clock.TimeMs());
  if (ClickChatMenu(game, aim, services, frame, x, y)) return;
  OwnPlay& own = instance.own;
  if (ClickSpin(game, own.input, aim.hover, services) ||
      ClickSelectors(game, own, aim.hover, services) ||
      ClickToggle(game, own.input, aim, services, frame, kHudGolferToggle) ||
      ClickToggle(game, own.input, aim, services, frame, kHudGridToggle) ||
      ClickGive(instance, services.outbox, frame, x, y) ||
      ClickPowerBall(game, own.input, aim.hover, services)) {
    return;
  }
  const bool my_turn = own.input.my_turn != 0;
  if (aim.hover.button[kHudChat]) {
    services.sound.PlaySoundEffect(SOUND_BUTTONOV);
    services.screen.DrawMainView();
    services.screen.DrawAimHud();
    return;
  }
  if (aim.hover.button[kHudClose]) {
    services.outbox.SendGameEnd();
    CloseGameWindow(instance.window, services.window);
    return;
  }
  if ((aim.hover.button[kHudShot] || InButtonArea(frame, kHudShot, x, y)) && my_turn) {
    StartSwing(instance, services);
    return;
  }
  if (aim.hover.button[kHudClub] && my_turn) {
    aim.club_menu.frame = 2;
    aim.club_menu.frame_time = clock.TimeMs();
    aim.club_menu.state = kClubMenuOpening;
    services.sound.PlaySoundEffect(SOUND_BUTTONOV);
    // The opening menu covers the beginner guide, which must not stay behind it.
    if (game.config.start.game_level == GameLevel::kBeginner) services.screen.RestoreBeginnerGuideArea();
    services.screen.DrawBottomPanel(true);
    return;
  }
  const AimClick aim_click = AimClickAt(frame, x, y);
  CourseTerrain& course = services.game_services.course;
  if (aim_click == AimClick::kMap) {
    MarkAimChange(aim, clock);
    MapClickToAim(game, own.markers, services, x, y);
    if (!game.config.start.free_mode) {
      SampleGreenSlope(game, own.swing, course, game.shot.ball, game.shot.aim_point);
    }
    return;
  }
  if (aim_click == AimClick::kMainView) {
    MarkAimChange(aim, clock);
    Vector3 point;
    if (services.screen.ScreenToWorld(x, y, point)) {
      game.shot.aim_point = point;
      if (!game.config.start.free_mode) {
        SampleGreenSlope(game, own.swing, course, game.shot.ball, game.shot.aim_point);
      }
      services.screen.DrawAimHud();
    }
  }
}

}  // namespace aim_phase_pointer

void ClickAimPhase(GameInstance& instance, ShellServices& services, int32_t x, int32_t y) {
  if (instance.aim.club_menu.state == kClubMenuClosed) {
    aim_phase_pointer::ClickAimScreen(instance, services, x, y);
  } else if (instance.aim.club_menu.state == kClubMenuOpen) {
    aim_phase_pointer::ChooseClubFromMenu(instance.game, instance.own, instance.aim.club_menu, services);
  }
}

void HoverAimPhase(GameInstance& instance, ShellServices& services, int32_t x, int32_t y) {
  const HudFrame frame = PointerFrame(instance, services.game_services.clock.TimeMs());
  ClubMenu& menu = instance.aim.club_menu;
  if (menu.state == kClubMenuClosed) {
    aim_phase_pointer::HoverButtons(instance, services.screen, frame, x, y);
  } else if (menu.state == kClubMenuOpen) {
    const int32_t club = ClubAt(frame, x, y);
    menu.hover = club >= 0 ? 1 : 0;
    if (club != menu.hovered_club) {
      menu.hovered_club = club;
      services.screen.DrawBottomPanel(true);
    }
  }
}

HudFrame PointerFrame(const GameInstance& instance, TimeStamp now) {
  return ComputeHudFrame({instance.game, instance.own, instance.rules, instance.aim, instance.gauge, instance.hud,
                          now, std::nullopt});
}

void MapClickToAim(Game& game, const MapMarkers& markers, ShellServices& services, int32_t x,
                   int32_t y) {
  const MatchState& match = game.match;
  const Vector3 tee = game.hole.tee;
  const Vector3 pin = match.pin;
  const double pin_y = markers.pin[1];
  const double tee_x = markers.tee[0];
  const double tee_y = markers.tee[1];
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

}  // namespace wz::game
