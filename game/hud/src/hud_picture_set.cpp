#include "game/hud/hud_picture_set.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/assets/asset_paths.h"

namespace wz::game {

namespace {

constexpr bool kCoded = true;
constexpr bool kDecoded = false;

class PictureLoader {
 public:
  explicit PictureLoader(const InstallPaths& files) : files_(files) {}

  PaletteImage Image(std::string_view name, bool keep_coded) const {
    return LoadPicture(files_, MakeAssetPath(AssetFolder::kImage, std::string(name) + ".qli"),
                       keep_coded);
  }
  ButtonPictures Button(std::string_view normal, std::string_view lit) const {
    return {Image(normal, kCoded), Image(lit, kCoded)};
  }

 private:
  const InstallPaths& files_;
};

std::string Numbered(std::string_view prefix, int32_t number, int32_t digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", digits, number);
  return std::string(prefix) + text;
}

PictureSize SizeOf(const PaletteImage& picture) {
  return {picture.header.width, picture.header.height};
}

void LoadSmallGolfers(HudPictures& pictures, const PictureLoader& load, const PlayerSlots& players,
                      int32_t player_count) {
  for (int32_t i = 0; i < std::clamp(player_count, 0, kMaxPlayers); ++i) {
    const PlayerState& player = players[static_cast<size_t>(i)];
    const size_t sex = GolferSexIndex(player);
    const size_t type = GolferTypeIndex(player);
    auto& kinds = pictures.small_golfers[sex][type];
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
      if (!kinds[kind].IsEmpty()) continue;
      const std::string name = std::string("Golfer\\Small\\") + kGolferSexLetters[sex] +
                               kSwingKindLetters[kind] + Numbered("", static_cast<int32_t>(type), 2);
      kinds[kind] = load.Image(name, kDecoded);
    }
  }
}

}  // namespace

PaletteImage LoadPicture(const InstallPaths& files, std::string_view path, bool keep_coded) {
  PaletteImage picture;
  const auto resolved = files.Resolve(path);
  if (!resolved) return picture;
  if (LoadImageFile(picture, *resolved, keep_coded ? 1 : 0) != kImageOk) return PaletteImage{};
  return picture;
}

size_t GolferSexIndex(const PlayerState& player) { return player.sex == 1 ? 1 : 0; }

size_t GolferTypeIndex(const PlayerState& player) {
  return std::min<size_t>(player.golfer_type, kGolferTypeCount - 1);
}

void LoadHudImages(HudPictures& pictures, const InstallPaths& files, std::string_view language,
                   const PlayerSlots& players, int32_t player_count) {
  const PictureLoader load(files);
  pictures.shot = load.Button("BShot", "BShotOn");
  for (int32_t v = 0; v < kGaugePictureCount; ++v) {
    pictures.gauge[static_cast<size_t>(v)] = load.Image(Numbered("Shot\\AShot", v, 3), kCoded);
  }
  pictures.no_wind = load.Image("NoWind", kDecoded);
  pictures.wind = load.Image("AWind", kDecoded);
  pictures.club = load.Button("BClub", "BClubOn");
  pictures.club_menu = load.Image("BClubBk", kCoded);
  for (int32_t club = 0; club < kClubCount; ++club) {
    pictures.club_pictures[static_cast<size_t>(club)] = load.Image(Numbered("BClub_", club, 2), kCoded);
  }
  for (int32_t frame = 0; frame < 3; ++frame) {
    pictures.club_menu_frames[static_cast<size_t>(frame)] =
        load.Image(Numbered("BClubM", frame, 1), kDecoded);
  }
  LoadSmallGolfers(pictures, load, players, player_count);
  pictures.levels = load.Image("ULevel", kDecoded);
  pictures.wait_sign = load.Image("PWait", kCoded);
  pictures.balls = load.Image("ABall", kDecoded);
  pictures.divot = load.Image("PDivot", kDecoded);
  pictures.map_balls = load.Image("OtBall", kDecoded);
  pictures.map_flag = load.Image("MkFlag", kCoded);
  pictures.map_hole = load.Image("MkHole", kCoded);
  pictures.splash = load.Image("AWater", kDecoded);
  pictures.aim_pole = load.Image("APoll", kDecoded);
  pictures.map_aim = load.Image("SPoll", kDecoded);
  pictures.lies = load.Image("GlaKind", kDecoded);
  pictures.golfer_toggle = {load.Button("BGolfOn", "BGolfOnU"), load.Button("BGolfOf", "BGolfOfU")};
  pictures.grid_toggle = {load.Button("BGridOn", "BGridOnU"), load.Button("BGridOf", "BGridOfU")};
  pictures.spin = {load.Button("BSpinTrue", "BSpinTrueOver"),
                   load.Button("BSpinFalse", "BSpinFalseOver")};
  pictures.power_ball = load.Button("BPow", "BPowOn");
  pictures.chat = load.Button("BChat", "BChatD");
  for (int32_t step = 0; step < kSelectorSteps; ++step) {
    pictures.angle_steps[static_cast<size_t>(step)] = load.Image(Numbered("BAngleStep", step, 1), kCoded);
    pictures.curve_steps[static_cast<size_t>(step)] = load.Image(Numbered("BCurveStep", step, 1), kCoded);
  }
  pictures.angle_down = load.Button("BAngleDn", "BAngleDnD");
  pictures.angle_up = load.Button("BAngleUp", "BAngleUpD");
  pictures.curve_left = load.Button("BCurveLeft", "BCurveLeftD");
  pictures.curve_right = load.Button("BCurveRight", "BCurveRightD");
  for (int32_t guide = 0; guide < kGuideCount; ++guide) {
    pictures.guides[static_cast<size_t>(guide)] =
        load.Image(std::string(language) + "\\" + Numbered("BeginerGuide", guide, 1), kCoded);
  }
  for (int32_t lit = 0; lit < 2; ++lit) {
    pictures.big_arrows[static_cast<size_t>(lit)] = load.Image(Numbered("BeginerArrowBig", lit, 1), kCoded);
    pictures.small_arrows[static_cast<size_t>(lit)] =
        load.Image(Numbered("BeginerArrowSmall", lit, 1), kCoded);
  }
  pictures.give = load.Button("BGive", "BGiveOn");
  pictures.close = load.Image("BClose", kCoded);

  // The hit rectangles of the buttons are their pictures' sizes.
  const std::array<const PaletteImage*, kHudButtonCount> button_pictures = {
      &pictures.shot.normal,        &pictures.club.normal,       &pictures.close,
      &pictures.golfer_toggle.on.normal, &pictures.grid_toggle.on.normal, &pictures.give.normal,
      &pictures.power_ball.normal,  &pictures.spin.off.normal,   &pictures.chat.normal,
      &pictures.angle_steps[0],     &pictures.curve_steps[0],    &pictures.angle_down.normal,
      &pictures.angle_up.normal,    &pictures.curve_left.normal, &pictures.curve_right.normal,
  };
  for (size_t i = 0; i < kHudButtonCount; ++i) pictures.buttons[i] = SizeOf(*button_pictures[i]);
}

void FreeHudImages(HudPictures& pictures) { pictures = HudPictures{}; }

}  // namespace wz::game
