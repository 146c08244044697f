#include "tools/kit/contact_sheets.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/files/mesh_model.h"
#include "engine/files/palette_image.h"
#include "engine/geometry/surface_kind.h"
#include "game/records/hole_record.h"
#include "platform/base/files.h"
#include "platform/display/png_writer.h"
#include "platform/display/surface.h"
#include "tools/kit/bmp_file.h"
#include "tools/kit/canvas_text.h"
#include "tools/kit/palette_quantizer.h"

namespace wz::tools {

namespace {

constexpr Rgba kSheetBackground = {40, 44, 52, 255};
constexpr Rgba kLabelColour = {230, 230, 230, 255};

Canvas Scaled(const Canvas& source, int32_t divisor) {
  if (divisor <= 1) return source;
  Canvas out(std::max(1, source.width() / divisor), std::max(1, source.height() / divisor));
  for (int32_t y = 0; y < out.height(); ++y) {
    for (int32_t x = 0; x < out.width(); ++x) out.Set(x, y, source.At(x * divisor, y * divisor));
  }
  return out;
}

// A strip of frames stacked vertically, laid out left to right.
Canvas FramesSideBySide(const Canvas& strip, int32_t frame_height) {
  const int32_t frames = std::max(1, strip.height() / frame_height);
  Canvas out(strip.width() * frames, frame_height);
  for (int32_t f = 0; f < frames; ++f) {
    for (int32_t y = 0; y < frame_height; ++y) {
      for (int32_t x = 0; x < strip.width(); ++x) out.Set(f * strip.width() + x, y, strip.At(x, f * frame_height + y));
    }
  }
  return out;
}

// A checkered backdrop shows which pixels are transparent.
void Checker(Canvas& sheet, int32_t x, int32_t y, int32_t w, int32_t h) {
  for (int32_t j = 0; j < h; ++j) {
    for (int32_t i = 0; i < w; ++i) {
      const bool dark = ((i / 8) + (j / 8)) % 2 == 0;
      sheet.Set(x + i, y + j, dark ? Rgba{70, 74, 82, 255} : Rgba{96, 100, 108, 255});
    }
  }
}

// The files of a folder with the extension, in name order.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<SheetTile> PicturesIn(const std::filesystem::path& folder, const std::filesystem::path& kit,
                                  int32_t divisor) {
  std::vector<SheetTile> tiles;
  for (const auto& file : FilesIn(folder, ".qli")) {
    PaletteImage image;
    if (ReadImageFile(image, file) != kImageOk) continue;
    tiles.push_back({std::filesystem::relative(file, kit).string(), Scaled(FromPaletteImage(image), divisor)});
  }
  return tiles;
}

// The lobby client's bitmaps of a folder, their transparent colour shown as such; the screen
// backgrounds at half their size.
std::vector<SheetTile> ClientPicturesIn(const std::filesystem::path& folder, const std::filesystem::path& kit) {
  std::vector<SheetTile> tiles;
  for (const auto& file : FilesIn(folder, ".bmp")) {
    const auto bytes = ReadFileBytes(file);
    const std::optional<Canvas> picture = bytes ? ReadBmp24(*bytes) : std::nullopt;
    if (!picture) continue;
    const std::string label = std::filesystem::relative(file, kit).string();
    const bool large = picture->width() > 400;
    tiles.push_back({large ? label + " (1/2)" : label, large ? Scaled(*picture, 2) : *picture});
  }
  return tiles;
}

// Colours of the top view, by SurfaceKind.
constexpr std::array<Rgba, kSurfaceKindCount> kKindColours = {{
    {120, 200, 90, 255},   // tee
    {90, 180, 60, 255},    // fairway
    {140, 235, 120, 255},  // green
    {45, 110, 35, 255},    // rough
    {235, 215, 150, 255},  // bunker
    {160, 160, 160, 255},  // cart way
    {50, 110, 200, 255},   // water
    {90, 70, 60, 255},     // out of bounds
    {200, 120, 200, 255},  // another hole's green
}};

// One pixel per two yards over the course grid, the hole running up the picture.
constexpr int32_t kX0 = -200, kZ0 = -100, kW = 400, kH = 800;

double TopX(double x) { return (x - kX0) / 2.0; }
double TopY(double z) { return (kH - (z - kZ0)) / 2.0; }

// The hole file's points over the top view: tee white, aim point yellow, green point red with
// the 5-yard square the pin is drawn in.
void MarkHolePoints(Canvas& view, const std::filesystem::path& hole_file) {
  const auto bytes = ReadFileBytes(hole_file);
  if (!bytes) return;
  const HoleParseResult hole = ParseHoleRecord(*bytes);
  if (hole.error != HoleFileError::kNone) return;
  const HoleRecord& r = hole.record;
  view.FillCircle(TopX(r.tee_x), TopY(r.tee_z), 2.5, {255, 255, 255, 255});
  view.FillCircle(TopX(r.aim_x), TopY(r.aim_z), 2.5, {255, 230, 0, 255});
  view.FrameRect(static_cast<int32_t>(TopX(r.green_x - 5)), static_cast<int32_t>(TopY(r.green_z + 5)), 6, 6,
                 {230, 30, 30, 255});
}

Canvas TopView(const MeshModel& model) {
  Canvas view(kW / 2, kH / 2, {20, 20, 20, 255});
  for (const ModelGroup& g : model.groups) {
    const std::string_view name = NameOf(g.name);
    const SurfaceKind kind = SurfaceKindOfName(name);
    Rgba colour = kind >= 0 ? kKindColours[size_t(kind)] : Rgba{0, 0, 0, 0};
    if (IsTreeGroup(name)) colour = IsTurningTreeGroup(name) ? Rgba{20, 70, 20, 255} : Rgba{10, 50, 40, 255};
    if (colour.a == 0) continue;
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
      std::vector<double> xy;
      for (size_t k = 0; k < 3; ++k) {
        const Vector3& p = g.vertices[g.indices[i + k]].position;
        xy.push_back(TopX(p.x));
        xy.push_back(TopY(p.z));
      }
      if (IsTreeGroup(name)) {
        view.FillCircle(xy[0], xy[1], 2.5, colour);
      } else {
        view.FillPolygon(xy, colour);
      }
    }
  }
  return view;
}

}  // namespace

bool WriteCanvasPng(const Canvas& canvas, const std::filesystem::path& path) {
  auto surface = Surface::Create(uint32_t(canvas.width()), uint32_t(canvas.height()),
                                 PixelFormat::kRgb888);
  if (!surface) return false;
  SurfaceLock lock;
  if (surface->Lock(lock) != 0) return false;
  for (int32_t y = 0; y < canvas.height(); ++y) {
    for (int32_t x = 0; x < canvas.width(); ++x) {
      const Rgba p = canvas.At(x, y);
      WritePixelValue(lock.bits + size_t(y) * lock.pitch + size_t(x) * 3, 3,
                      uint32_t{p.r} << 16 | uint32_t{p.g} << 8 | p.b);
    }
  }
  surface->Unlock();
  return WriteSurfacePng(*surface, path);
}

Canvas PackSheet(const std::vector<SheetTile>& tiles, TextRenderer& renderer, int32_t width) {
  const CaptionStyle label{{"Arial", 0, 13, false}, kLabelColour};
  struct Placed {
    int32_t x, y;
  };
  std::vector<Placed> placed;
  int32_t x = 8, y = 8, row_height = 0;
  for (const SheetTile& t : tiles) {
    const int32_t w = std::max(t.picture.width(), renderer.Measure(label.font, t.label));
    if (x + w > width - 8 && x > 8) {
      x = 8;
      y += row_height + 8;
      row_height = 0;
    }
    placed.push_back({x, y});
    x += w + 12;
    row_height = std::max(row_height, t.picture.height() + 16);
  }
  Canvas sheet(width, y + row_height + 8, kSheetBackground);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const SheetTile& t = tiles[i];
    Checker(sheet, placed[i].x, placed[i].y, t.picture.width(), t.picture.height());
    sheet.Draw(t.picture, placed[i].x, placed[i].y);
    DrawCaption(sheet, renderer, label, t.label, placed[i].x, placed[i].y + t.picture.height() + 1);
  }
  return sheet;
}

Status WriteContactSheets(const std::filesystem::path& kit, const std::filesystem::path& sheets) {
  std::error_code ec;
  std::filesystem::create_directories(sheets, ec);
  if (ec) return Status::Failure("cannot make " + sheets.string() + ": " + ec.message());
  TextRenderer renderer("ENG");
  std::vector<std::string> failed;
  const auto save = [&](const std::vector<SheetTile>& tiles, const std::string& name) {
    if (tiles.empty()) return;
    if (!WriteCanvasPng(PackSheet(tiles, renderer), sheets / name)) failed.push_back(name);
  };

  std::vector<SheetTile> hud = PicturesIn(kit / "Image", kit, 1);
  for (const char* lang : {"ENG", "KOR", "JPN"}) {
    auto more = PicturesIn(kit / "Image" / lang, kit, 1);
    hud.insert(hud.end(), more.begin(), more.end());
  }
  // Small pictures at their own size; strips and screens shrunk to fit a sheet.
  std::vector<SheetTile> small, large;
  for (SheetTile& t : hud) {
    const int32_t side = std::max(t.picture.width(), t.picture.height());
    if (side <= 300) {
      small.push_back(std::move(t));
    } else {
      const int32_t divisor = (side + 399) / 400;
      large.push_back({t.label + (divisor > 1 ? " (1/" + std::to_string(divisor) + ")" : ""),
                       Scaled(t.picture, divisor)});
    }
  }
  save(small, "hud.png");
  save(large, "hud_large.png");
  save(PicturesIn(kit / "Image" / "Shot", kit, 1), "gauge.png");
  save(PicturesIn(kit / "Image" / "Golfer" / "Small", kit, 2), "golfers_small.png");
  // One sheet per sex and swing kind: each strip laid out left to right, frame by frame.
  for (const char sex : {'M', 'W'}) {
    for (const char kind : {'D', 'I', 'L', 'S', 'P'}) {
      std::vector<SheetTile> strips;
      for (auto& tile : PicturesIn(kit / "Golfer", kit, 2)) {
        if (tile.label.find(std::string("Golfer/") + sex + kind) == std::string::npos) continue;
        strips.push_back({tile.label, FramesSideBySide(tile.picture, 160)});
      }
      save(strips, std::string("swing_") + sex + kind + ".png");
    }
  }
  std::vector<SheetTile> art = PicturesIn(kit / "Texture", kit, 1);
  for (const char* folder : {"Nature"}) {
    auto more = PicturesIn(kit / folder, kit, 1);
    art.insert(art.end(), more.begin(), more.end());
  }
  auto skies = PicturesIn(kit / "Sky", kit, 4);
  art.insert(art.end(), skies.begin(), skies.end());
  save(art, "textures.png");
  save(ClientPicturesIn(kit / "ChatImg" / "Public", kit), "client_public.png");
  for (const char* lang : {"ENG", "KOR", "JPN"}) {
    save(ClientPicturesIn(kit / "ChatImg" / lang, kit), std::string("client_") + lang + ".png");
  }

  for (int32_t club = 0; club < 100; ++club) {
    char name[32];
    std::snprintf(name, sizeof name, "Club_%02d", club);
    const auto club_folder = kit / "Map" / name;
    if (!std::filesystem::exists(club_folder)) break;
    std::vector<SheetTile> holes;
    for (int32_t hole = 0; hole < 18; ++hole) {
      char hole_name[32];
      std::snprintf(hole_name, sizeof hole_name, "Hole_%02d", hole);
      std::unique_ptr<MeshModel> model;
      if (!ReadModelFile(club_folder / hole_name / "HoleData.qlx", model)) continue;
      Canvas view = TopView(*model);
      MarkHolePoints(view, club_folder / hole_name / "Hole.ini");
      holes.push_back({std::string(name) + "/" + hole_name, std::move(view)});
    }
    save(holes, std::string("holes_") + name + ".png");
  }
  if (!failed.empty()) return Status::Failure("cannot write " + failed.front());
  return Status::Success();
}

}  // namespace wz::tools
