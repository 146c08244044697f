#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/install_paths.h"

namespace wz {

// The HUD pictures whose sizes the mouse input tests against (their drawing is the HUD's).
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

// The sizes of the loaded HUD pictures; 0 x 0 for a picture that is missing or broken, which then
// catches no click.
struct HudPictures {
  std::array<PictureSize, kHudButtonCount> buttons = {};
  PictureSize beginner_guide;  // Image\<LANGUAGE>\BeginerGuide0, drawn at (455, 385)
};

inline constexpr int32_t kBeginnerGuideX = 455;
inline constexpr int32_t kBeginnerGuideY = 385;

// Loads the HUD's button pictures from Image\ and the beginner guide from Image\<language>\, and
// keeps their sizes.
void LoadHudImages(HudPictures& pictures, const InstallPaths& files, std::string_view language);
void FreeHudImages(HudPictures& pictures);

}  // namespace wz
