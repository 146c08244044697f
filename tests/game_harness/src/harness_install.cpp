#include "game_harness/harness_install.h"

#include <map>

#include "engine/assets/asset_paths.h"
#include "engine/files/image_writer.h"
#include "engine/files/model_writer.h"
#include "engine/geometry/fixtures/course_builder.h"
#include "engine/scene/fixtures/hole_install.h"
#include "game/config/abuse_list.h"
#include "game/config/game_strings.h"
#include "game/config/option_file.h"
#include "protocol/settings_files/option_file.h"
#include "game/hud/hud_picture_set.h"
#include "game/records/hole_record.h"
#include "protocol/game_info/game_info_file.h"

namespace wz::game::testing {

namespace {

constexpr float kTeeZ = -20.0f;
constexpr int kSceneryClub = 99;

struct PictureSpec {
  const char* name;
  uint16_t width;
  uint16_t height;
};

// Sizes chosen so that no two hit rectangles of the aim screen overlap.
constexpr PictureSpec kButtonPictures[] = {
    {"BShot", 160, 120},      {"BClub", 60, 30},        {"BClose", 16, 16},
    {"BGolfOn", 40, 30},      {"BGridOn", 40, 30},      {"BGive", 60, 40},
    {"BPow", 40, 20},         {"BSpinFalse", 30, 20},   {"BChat", 40, 20},
    {"BAngleStep0", 20, 20},  {"BCurveStep0", 20, 20},  {"BAngleDn", 20, 20},
    {"BAngleUp", 20, 20},     {"BCurveLeft", 15, 20},   {"BCurveRight", 15, 20},
};

void WritePicture(const TempInstall& install, const PictureSpec& spec) {
  const std::vector<PaletteEntry> palette = {{0, 0, 0, 0}, {200, 200, 200, 0}};
  const std::vector<uint8_t> pixels(size_t{spec.width} * spec.height, 1);
  const auto image = MakePaletteImage(spec.width, spec.height, 0, palette, pixels);
  install.Write(MakeAssetPath(AssetFolder::kImage, std::string(spec.name) + ".qli"),
                SerializeImageFile(*image));
}

void WriteHole(const TempInstall& install, int hole) {
  const int par = ParOfHole(hole);
  const float green_z = GreenZForPar(par);
  MeshModel model;
  AddGroundPatch(model, "TEE01", -10, -30, 10, -10, 5, [](double, double) { return 1.25; });
  AddGroundPatch(model, "GRE01", -20, green_z - 25, 20, green_z + 15, 4,
                 [](double, double) { return 2.5; });
  AddGroundPatch(model, "FWY01", -25, -10, 25, green_z - 25, 5,
                 [](double x, double z) { return 1.3 + 0.004 * z + 0.0005 * x * x; });
  AddGroundPatch(model, "ROU01", -80, -60, 80, green_z + 60, 10,
                 [](double, double z) { return 0.8 + 0.004 * z; });
  AddGroundPatch(model, "OOB01", -200, -100, 200, green_z + 300, 40,
                 [](double, double) { return 0.5; });
  install.Write(MakeHolePath(kTestClub, hole, "HoleData.qlx"), *SerializeModelFile(model));

  HoleRecord record;
  record.name = MakeField<17>(Numbered("Hole ", hole + 1));
  record.length_yards = static_cast<uint16_t>(green_z - kTeeZ);
  record.tee_z = kTeeZ;
  record.aim_z = green_z * 0.6f;
  record.green_z = green_z;
  record.par = static_cast<uint8_t>(par);
  install.Write(MakeHolePath(kTestClub, hole, "Hole.ini"), WriteHoleRecord(record));
}

std::map<int, std::string> Texts() {
  std::map<int, std::string> texts;
  for (int i = 0; i < 42; ++i) texts[i] = Numbered("T", i).append(" {id} {ballcount}");
  return texts;
}

}  // namespace

int ParOfHole(int hole) {
  static constexpr int kPars[] = {4, 3, 5};
  return kPars[hole % 3];
}

float GreenZForPar(int par) { return par == 3 ? 130.0f : par == 4 ? 225.0f : 330.0f; }

void WriteGameInstall(const TempInstall& install, const StartSettings& start) {
  install.Write("Option.ini", WriteOptionFile({.acc_3d = true, .language = "ENG"}));
  install.Write("Info\\ENG\\Start.ini", WriteStartFile(start));
  install.Write("Image\\ENG\\GameString.ini", WriteGameStrings(Texts()));
  ChatMacros macros;
  for (size_t i = 0; i < macros.size(); ++i) macros[i] = Numbered("Macro ", i);
  install.Write("Info\\ENG\\ChatMessage.ini", WriteChatMacros(macros));
  install.Write("Info\\ENG\\Abuse.qls", WriteAbuseList({{"rude!", 3}}));
  std::vector<GameInfoRecord> info;
  for (int sex = 0; sex < 2; ++sex) {
    for (int kind = 0; kind < kSwingKindCount; ++kind) {
      info.push_back({"FRAMECNT", sex, start.players[0].golfer_type, kind, 2, ""});
    }
  }
  install.Write("Info\\ENG\\GameInfo.ini", WriteGameInfo(info));
  for (const PictureSpec& spec : kButtonPictures) WritePicture(install, spec);
  for (int hole = start.start_hole; hole <= start.end_hole; ++hole) WriteHole(install, hole);
  // The ball models, the flag pictures and a sky come with a scenery hole of another club.
  HoleInstallOptions scenery;
  scenery.club = kSceneryClub;
  scenery.cell = 40.0f;
  scenery.tree_count = 0;
  HoleInstallLayout layout;
  WriteHoleInstall(install.Root(), scenery, layout);
}

}  // namespace wz::game::testing
