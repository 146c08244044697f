#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/hud/hud_flow.h"
#include "game/hud/hud_hit_areas.h"
#include "game/hud/hud_picture_set.h"
#include "game/rules/rules_state.h"
#include "game/state/game.h"

namespace wz::game {

// A world point as the main view shows it: its pixel, its depth, and whether it lies in front of
// the eye.
struct ScreenProjection {
  int32_t x = 0;
  int32_t y = 0;
  float depth = 0.0f;
  bool in_front = false;
};

// The aim pole over the aim point: its top-left corner, its size column 0..8, and whether it lies
// in front of the eye and wholly on the screen.
struct AimPole {
  int32_t x = 0;
  int32_t y = 0;
  int32_t column = 0;
  bool on_screen = false;
};
AimPole PlaceAimPole(const ScreenProjection& aim_point, int32_t pole_height);

// What the beginner arrow beside the gauge does in a frame: drawn at the power hint mark while the
// gauge rises, that place cleared once after the first click, then drawn beside the shot button.
enum class GaugeArrow { kNone, kAtHintMark, kClearHintMark, kAfterClick };

// A button of the aim screen in one frame. What the panel shows and what the pointer can hit
// differ: the shot button shows on the shooter's game before every player is ready, the give
// button stays after this game's vote, and the spin button takes the pointer wherever spin is
// allowed.
struct FrameButton {
  bool shown = false;  // drawn on the control panel
  bool lit = false;    // drawn hovered, pressed, or (the shot button) with the gauge running
  bool on = false;     // a view toggle or the spin button switched on
  bool live = false;   // the pointer can hit it
  HitRect area;
};

// One frame of the HUD, computed from the game's state: the control panel, the aim pole and the
// slope panel as they are drawn, and what the pointer can hit. Drawing reads it; mouse input tests
// against it.
struct HudFrame {
  bool shooters_game = false;
  bool my_turn = false;
  bool beginner = false;
  std::array<FrameButton, kHudButtonCount> buttons = {};
  // The two view toggles are on the panel; each hides on another player's game after its use.
  bool golfer_toggle_visible = false;
  bool grid_toggle_visible = false;
  // The pictures of the two selectors at their values.
  int32_t trajectory_step = 0;
  int32_t curve_step = 0;
  // The beginner guide by the shot button (0, or 1 with the shot button hovered) until the swing.
  bool beginner_guide = false;
  int32_t guide = 0;
  bool wind_shown = false;
  // The club menu: its phase, its animation frame, the club it shows (-1 none), the clubs it
  // offers.
  int32_t club_menu_state = kClubMenuClosed;
  int32_t club_menu_frame = 0;
  int32_t club_menu_club = -1;
  std::array<bool, kClubCount> clubs_offered = {};
  bool chat_menu_open = false;
  // The pointer's other targets: the open chat menu, the open club menu, the map and main view.
  bool chat_menu_live = false;
  bool club_menu_live = false;
  bool aiming_live = false;
  // The aim pole with its slope panel; the control panel covers the pole right of x 408.
  AimPole pole;
  bool pole_shown = false;
  bool pole_over_panel = false;
  bool slope_panel = false;
  GaugeArrow gauge_arrow = GaugeArrow::kNone;
};

struct HudFrameInputs {
  const Game& game;
  const OwnPlay& own;
  const RulesState& rules;
  const AimScreen& aim;
  const GaugeRun& gauge;
  const HudPictures& pictures;  // for their sizes
  TimeStamp now = 0;
  // The aim point on the main view; without it no pole is placed (mouse input tests none).
  std::optional<ScreenProjection> aim_point;
};

HudFrame ComputeHudFrame(const HudFrameInputs& in);

// A view toggle hidden by its use on another player's game is back on the shooter's game, and on
// any game 4000 ms after that use.
inline constexpr uint32_t kToggleReturnMs = 4000;
bool ToggleVisible(uint8_t kept_visible, TimeStamp used, bool shooters_game, TimeStamp now);

// The green slope panel follows an aim change for this long.
inline constexpr uint32_t kSlopePanelShownMs = 3000;

// What the pointer hits on a frame: a live button under it, or only the button's area.
bool PointerOn(const HudFrame& frame, HudButton button, int32_t x, int32_t y);
bool InButtonArea(const HudFrame& frame, HudButton button, int32_t x, int32_t y);
// The open chat menu: whether the pointer is on it, and the item under it.
bool InChatMenu(const HudFrame& frame, int32_t x, int32_t y);
std::optional<int32_t> ChatMenuItemAt(const HudFrame& frame, int32_t x, int32_t y);
// The first offered club of the open club menu under the pointer, -1 none.
int32_t ClubAt(const HudFrame& frame, int32_t x, int32_t y);
// Where a click aims on this game's turn: the overview map, the main view above the panel, or
// nowhere.
enum class AimClick { kNone, kMap, kMainView };
AimClick AimClickAt(const HudFrame& frame, int32_t x, int32_t y);

}  // namespace wz::game
