#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/fill.h"
#include "engine/draw/pixel_color.h"
#include "engine/files/image_writer.h"
#include "game/hud/hud_context.h"

namespace wz::game::testing {

// A picture of one colour (index 1; index 0 is the key), decoded unless coded is asked for.
inline PaletteImage Solid(uint16_t width, uint16_t height, uint32_t rgb, bool coded = false) {
  std::vector<PaletteEntry> palette(2);
  palette[1] = {uint8_t(rgb & 0xFF), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb >> 16), 0};
  const std::vector<uint8_t> pixels(size_t{width} * height, 1);
  PaletteImage image = *MakePaletteImage(width, height, 0, palette, pixels);
  if (!coded) DecodeImage(image);
  return image;
}

// A decoded strip of `count` frames (stacked down, or side by side), frame i in colours[i].
inline PaletteImage Strip(uint16_t frame_width, uint16_t frame_height,
                          const std::vector<uint32_t>& colours, bool side_by_side = false) {
  const size_t count = colours.size();
  const uint16_t width = side_by_side ? uint16_t(frame_width * count) : frame_width;
  const uint16_t height = side_by_side ? frame_height : uint16_t(frame_height * count);
  std::vector<PaletteEntry> palette(count + 1);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t rgb = colours[i];
    palette[i + 1] = {uint8_t(rgb & 0xFF), uint8_t((rgb >> 8) & 0xFF), uint8_t(rgb >> 16), 0};
  }
  std::vector<uint8_t> pixels(size_t{width} * height);
  for (uint16_t y = 0; y < height; ++y) {
    for (uint16_t x = 0; x < width; ++x) {
      const size_t frame = side_by_side ? x / frame_width : y / frame_height;
      pixels[size_t{y} * width + x] = uint8_t(frame + 1);
    }
  }
  PaletteImage image = *MakePaletteImage(width, height, 0, palette, pixels);
  DecodeImage(image);
  return image;
}

class FakeViews final : public HudViews {
 public:
  bool WorldToScreen(const Vector3&, int32_t& x, int32_t& y, float& d) override {
    x = screen_x;
    y = screen_y;
    d = depth;
    return in_front;
  }
  void DrawBallCamView(const Vector3&) override { ++ball_cam_views; }
  Vector3 CameraBall() const override { return ball; }
  Vector3 CameraAim() const override { return aim; }

  int32_t screen_x = 400;
  int32_t screen_y = 300;
  float depth = 50.0f;
  bool in_front = true;
  int ball_cam_views = 0;
  Vector3 ball{0, 0, 0};
  Vector3 aim{0, 0, 100};
};

class FakeChat final : public HudChat {
 public:
  void DrawChatLines(Surface&) override { ++lines; }
  void DrawChatMenu(Surface&) override { ++menus; }
  int lines = 0;
  int menus = 0;
};

inline constexpr uint32_t kViewColour = 0x204020;

// A two-player game on a drawn view, with no install behind it.
struct HudRig {
  HudRig() {
    view.Fill(nullptr, ColorToPixel(view, kViewColour));
    back.Blit(nullptr, view, nullptr);
    map.Fill(nullptr, ColorToPixel(map, 0x336633));
    game.match.player_count = 2;
    game.match.game_state = STATE_AIM;
    game.config.start.end_hole = 8;
    game.config.start.max_players = 2;
    game.hole.par = 4;
    game.hole.tee = {0, 0, 0};
    game.match.pin = {0, 0, 300};
    // The map shows the tee at (80, 280) and the pin at (80, 20): 260 pixels for 300 yards.
    own.markers = {{80, 20}, {80, 280}};
  }

  HudContext Context() {
    return HudContext{back,  &view, &map,  text, "Arial",  files,    pictures, state, game,
                      own,   rules, aim,   gauge, playback, views, chat,     now};
  }
  uint32_t Pixel(int32_t x, int32_t y) const { return back.ReadPixel(x, y); }
  uint32_t PixelOf(uint32_t rgb) const { return ColorToPixel(back, rgb); }
  bool IsView(int32_t x, int32_t y) const { return Pixel(x, y) == PixelOf(kViewColour); }

  Surface back = *Surface::Create(800, 600, PixelFormat::kRgb565);
  Surface view = *Surface::Create(800, 600, PixelFormat::kRgb565);
  Surface map = *Surface::Create(160, 300, PixelFormat::kRgb565);
  TextRenderer text{"ENG"};
  InstallPaths files{std::filesystem::temp_directory_path() / "no-install-here"};
  HudPictures pictures;
  HudState state;
  Game game;
  OwnPlay own;
  RulesState rules;
  AimScreen aim;
  GaugeRun gauge;
  ShotPlayback playback;
  FakeViews views;
  FakeChat chat;
  TimeStamp now = 50000;
};

}  // namespace wz::game::testing
