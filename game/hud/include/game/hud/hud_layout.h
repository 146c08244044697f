#pragma once

#include <array>
#include <cstdint>

#include "platform/display/rect.h"

namespace wz::game {

// The fixed layout of the HUD in back-buffer pixels; a position is a top-left corner.
struct HudPoint {
  int32_t x;
  int32_t y;
};

inline constexpr int32_t kScreenWidth = 800;
inline constexpr int32_t kScreenHeight = 600;
inline constexpr int32_t kScreenMiddleX = 400;

inline constexpr HudPoint kGaugeOrigin{583, 405};  // the shot button
inline constexpr HudPoint kClubButton{720, 480};
inline constexpr int32_t kClubNameY = 446;
inline constexpr int32_t kClubNicknameY = 464;
inline constexpr HudPoint kClubMenuOrigin{514, 343};
inline constexpr HudPoint kClubMenuNameCentre{614, 348};
inline constexpr int32_t kClubMenuNicknameY = 366;
inline constexpr HudPoint kCloseButton{784, 0};
inline constexpr HudPoint kGolferToggle{530, 500};
inline constexpr HudPoint kGridToggle{525, 560};
inline constexpr HudPoint kGiveButton{710, 530};
inline constexpr HudPoint kPowerBallButton{578, 520};
inline constexpr HudPoint kSpinButton{685, 514};
inline constexpr HudPoint kChatButton{413, 568};
inline constexpr HudPoint kSelectors{613, 385};
inline constexpr HudPoint kAngleDown{637, 520};
inline constexpr HudPoint kAngleUp{637, 442};
inline constexpr HudPoint kCurveLeft{606, 473};
inline constexpr HudPoint kCurveRight{685, 473};
inline constexpr HudPoint kLiePicture{590, 540};
inline constexpr int32_t kLieRowHeight = 50;
inline constexpr HudPoint kWindPicture{690, 340};
inline constexpr int32_t kWindCellWidth = 100;
inline constexpr int32_t kWindCellHeight = 80;
inline constexpr int32_t kWindDirections = 16;
inline constexpr int32_t kWindStrengths = 5;
inline constexpr HudPoint kBeginnerGuide{455, 385};
inline constexpr HudPoint kBigArrow{600, 440};
inline constexpr Rect kControlPanel{523, 343, 800, 600};

inline constexpr Rect kInfoFirstLine{10, 10, 300, 36};
inline constexpr Rect kInfoSecondArea{10, 38, 300, 78};
inline constexpr uint32_t kPanelColour = 0x131C46;
inline constexpr Rect kResultFirstLine{240, 90, 560, 116};
inline constexpr Rect kResultSecondArea{240, 118, 560, 198};

inline constexpr uint32_t kLevelFrameColour = 0xEFB45C;
inline constexpr int32_t kLevelIconHeight = 16;
inline constexpr int32_t kLevelCount = 18;

inline constexpr HudPoint kSwingPicture{100, 240};
inline constexpr int32_t kSwingFrameHeight = 320;
inline constexpr HudPoint kAddress{400, 530};  // the ball at the address position
inline constexpr int32_t kBallRowHeight = 12;
inline constexpr int32_t kBallSizeCount = 7;
inline constexpr int32_t kSplashWidth = 40;
inline constexpr int32_t kSplashHeight = 64;
inline constexpr int32_t kSplashSteps = 10;
inline constexpr int32_t kPoleColumnWidth = 8;
inline constexpr int32_t kPoleColumns = 9;

inline constexpr Rect kOverviewMap{630, 10, 790, 310};
inline constexpr int32_t kMapMargin = 5;
inline constexpr int32_t kMapAimTop = 13;
inline constexpr int32_t kMapBallFrames = 4;

inline constexpr Rect kBallCamInset{550, 410, 786, 586};
inline constexpr Rect kBallCamRestore{548, 408, 788, 588};

// The green slope panel over the main view.
inline constexpr Rect kSlopeArea{330, 100, 472, 145};
inline constexpr Rect kSlopeLabelLeft{330, 100, 398, 119};
inline constexpr Rect kSlopeLabelRight{404, 100, 472, 119};
inline constexpr Rect kSlopeValueLeft{330, 119, 398, 144};
inline constexpr Rect kSlopeValueRight{404, 119, 472, 144};
inline constexpr uint32_t kSlopeLabelColour = 0x101C42;
inline constexpr uint32_t kSlopeTextColour = 0xF6FBF6;
inline constexpr int32_t kSlopeLineMiddleY = 130;

// The beginner arrow beside the gauge, by the power hint mark 0..8.
inline constexpr std::array<HudPoint, 9> kPowerHintArrows = {{
    {652, 381}, {670, 383}, {692, 387}, {711, 396}, {720, 408},
    {710, 423}, {692, 430}, {670, 436}, {652, 437},
}};

inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kYellow = 0xFFFF00;

// The colour swatch of each player colour index: blue, red, white, yellow.
inline constexpr std::array<uint32_t, 4> kPlayerColours = {0x0000FF, 0xFF0000, 0xFFFFFF, 0xFFFF00};

}  // namespace wz::game
