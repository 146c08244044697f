#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/files/palette_image.h"
#include "game/records/player_state.h"
#include "game/records/swing_kind.h"
#include "platform/base/install_paths.h"
#include "protocol/start_ini/start_settings.h"

namespace wz::game {

// The buttons of the aim screen whose pictures the mouse input tests against.
enum HudButton : size_t {
  kHudShot,
  kHudClub,
  kHudClose,
  kHudGolferToggle,
  kHudGridToggle,
  kHudGive,
  kHudPowerBall,
  kHudSpin,
  kHudChat,
  kHudTrajectorySelector,
  kHudCurveSelector,
  kHudAngleDown,
  kHudAngleUp,
  kHudCurveLeft,
  kHudCurveRight,
  kHudButtonCount,
};

struct PictureSize {
  int32_t width = 0;
  int32_t height = 0;
};

struct HudButtonLayout {
  std::string_view picture;  // in Image\, without the extension
  int32_t x;
  int32_t y;
};

// Positions in back-buffer pixels of the buttons of the aim screen.
inline constexpr std::array<HudButtonLayout, kHudButtonCount> kHudButtons = {{
    {"BShot", 583, 405},
    {"BClub", 720, 480},
    {"BClose", 784, 0},
    {"BGolfOn", 530, 500},
    {"BGridOn", 525, 560},
    {"BGive", 710, 530},
    {"BPow", 578, 520},
    {"BSpinFalse", 685, 514},
    {"BChat", 413, 568},
    {"BAngleStep0", 613, 385},
    {"BCurveStep0", 613, 385},
    {"BAngleDn", 637, 520},
    {"BAngleUp", 637, 442},
    {"BCurveLeft", 606, 473},
    {"BCurveRight", 685, 473},
}};
static_assert(kHudButtons.size() == kHudButtonCount);

inline constexpr int32_t kGaugePictureCount = 121;  // Shot\AShot000 .. AShot120
inline constexpr int32_t kSelectorSteps = 5;
inline constexpr int32_t kGuideCount = 3;
inline constexpr int32_t kGolferSexCount = 2;  // "M", "W"
inline constexpr std::array<char, kGolferSexCount> kGolferSexLetters = {'M', 'W'};
inline constexpr std::array<char, kSwingKindCount> kSwingKindLetters = {'D', 'I', 'L', 'S', 'P'};

// Two pictures of one button: as it stands and hovered (or pressed).
struct ButtonPictures {
  PaletteImage normal;
  PaletteImage lit;
};

// A toggle: shown or hidden, each normal and hovered.
struct TogglePictures {
  ButtonPictures on;
  ButtonPictures off;
};

// The small golfer of every sex, golfer type and swing kind; only those of the players of the
// game are loaded.
using SmallGolferPictures =
    std::array<std::array<std::array<PaletteImage, kSwingKindCount>, kGolferTypeCount>,
               kGolferSexCount>;

// The HUD's picture set. Pictures drawn whole stay run-length coded; strips drawn by frame are
// decoded. A picture that could not be loaded stays empty and is never drawn.
struct HudPictures {
  // The sizes of the button pictures, 0 x 0 for a missing one, which then catches no click.
  std::array<PictureSize, kHudButtonCount> buttons = {};

  ButtonPictures shot;                                // BShot, BShotOn
  std::array<PaletteImage, kGaugePictureCount> gauge;  // Shot\AShot000 .. 120
  PaletteImage no_wind;                               // NoWind
  PaletteImage wind;                                  // AWind, decoded
  ButtonPictures club;                                // BClub, BClubOn
  PaletteImage club_menu;                             // BClubBk
  std::array<PaletteImage, kClubCount> club_pictures;  // BClub_00 .. 13
  std::array<PaletteImage, 3> club_menu_frames;       // BClubM0 .. 2, decoded
  SmallGolferPictures small_golfers;                  // Golfer\Small\..., decoded
  PaletteImage levels;                                // ULevel, decoded
  PaletteImage wait_sign;                             // PWait
  PaletteImage balls;                                 // ABall, decoded
  PaletteImage divot;                                 // PDivot, decoded
  PaletteImage map_balls;                             // OtBall, decoded
  PaletteImage map_flag;                              // MkFlag
  PaletteImage map_hole;                              // MkHole
  PaletteImage splash;                                // AWater, decoded
  PaletteImage aim_pole;                              // APoll, decoded
  PaletteImage map_aim;                               // SPoll, decoded
  PaletteImage lies;                                  // GlaKind, decoded
  TogglePictures golfer_toggle;                       // BGolfOn, BGolfOnU, BGolfOf, BGolfOfU
  TogglePictures grid_toggle;                         // BGridOn ...
  TogglePictures spin;                                // BSpinTrue(Over), BSpinFalse(Over)
  ButtonPictures power_ball;                          // BPow, BPowOn
  ButtonPictures chat;                                // BChat, BChatD
  std::array<PaletteImage, kSelectorSteps> angle_steps;  // BAngleStep0 .. 4
  std::array<PaletteImage, kSelectorSteps> curve_steps;  // BCurveStep0 .. 4
  ButtonPictures angle_down;                          // BAngleDn, BAngleDnD
  ButtonPictures angle_up;
  ButtonPictures curve_left;
  ButtonPictures curve_right;
  std::array<PaletteImage, kGuideCount> guides;       // Image\<LANGUAGE>\BeginerGuide0 .. 2
  std::array<PaletteImage, 2> big_arrows;             // BeginerArrowBig0, 1
  std::array<PaletteImage, 2> small_arrows;           // BeginerArrowSmall0, 1
  ButtonPictures give;                                // BGive, BGiveOn
  PaletteImage close;                                 // BClose

  // The shot's pictures, loaded for each playback.
  PaletteImage swing;       // Golfer\<sex><kind><type>, decoded
  PaletteImage lie_effect;  // ATee, AMower, ASand, AMowerS or ASandS, decoded
  int32_t lie_effect_frames = 0;
};

// Loads the whole HUD set from Image\ (the guides from Image\<language>\) and the small golfer
// pictures of the given players; a golfer picture already loaded for another player with the same
// sex and type is not loaded again.
void LoadHudImages(HudPictures& pictures, const InstallPaths& files, std::string_view language,
                   const PlayerSlots& players, int32_t player_count);

// Releases every picture LoadHudImages loaded, and the shot's pictures.
void FreeHudImages(HudPictures& pictures);

// Reads one picture, decoded unless keep_coded; an empty record when it cannot be read.
PaletteImage LoadPicture(const InstallPaths& files, std::string_view path, bool keep_coded);

// The sex index of a player (0 man, 1 woman) and its golfer type, each within its table.
size_t GolferSexIndex(const PlayerState& player);
size_t GolferTypeIndex(const PlayerState& player);

}  // namespace wz::game
