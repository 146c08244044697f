// Writes a kit and reads every file of it back with the game's own loaders.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/assets/asset_paths.h"
#include "engine/assets/text_utils.h"
#include "engine/files/mesh_model.h"
#include "engine/files/palette_image.h"
#include "engine/sound/sound_id.h"
#include "engine/views/view_inputs.h"
#include "game/config/game_config.h"
#include "game/config/message_box.h"
#include "game/records/hole_record.h"
#include "game/state/game.h"
#include "game/state/hole_start.h"
#include "game/state/model_course.h"
#include "game/testing/fake_services.h"
#include "platform/base/files.h"
#include "platform/sound/wave_file.h"
#include "protocol/start_ini/start_settings.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/golfer_frames.h"
#include "tools/kit/kit_writer.h"
#include "protocol/settings_files/option_file.h"

namespace wz::tools {
namespace {

// A kit holding every kind of file: both clubs with their first holes (the first club's holes
// include a par 3 with water, a par 5 and a dog-leg), one golfer type, everything else in full.
constexpr KitScope kSampleScope = {2, 4, 1};

class RecordedErrorBoxes final : public ErrorBoxes {
 public:
  void ShowErrorBox(std::string_view text) override { texts.emplace_back(text); }
  std::vector<std::string> texts;
};

std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& root,
                                                      std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  return files;
}

std::string Relative(const std::filesystem::path& root, const std::filesystem::path& path) {
  return std::filesystem::relative(path, root).string();
}


std::map<std::string, std::vector<uint8_t>> Contents(const std::filesystem::path& root) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), root).string()] = *ReadFileBytes(entry.path());
    }
  }
  return files;
}


void EveryPictureLoadsAndDecodes(const std::filesystem::path& root) {
  const auto files = FilesWithExtension(root, ".qli");
  EXPECT_FALSE(files.empty());
  for (const auto& file : files) {
    PaletteImage image;
    ASSERT_EQ(LoadImageFile(image, file, 0), kImageOk) << Relative(root, file);
    EXPECT_EQ(image.pixels.size(), size_t{image.header.width} * image.header.height) << Relative(root, file);
  }
}

void EveryModelLoadsAndTheBallsShareTheirIndexList(const std::filesystem::path& root) {
  for (const auto& file : FilesWithExtension(root, ".qlx")) {
    std::unique_ptr<MeshModel> model;
    ASSERT_EQ(ReadModelFileChecked(file, model), ModelFileError::kNone) << Relative(root, file);
  }
  std::unique_ptr<MeshModel> ball, small;
  ASSERT_TRUE(ReadModelFile(root / "Image/Ball.qlx", ball));
  ASSERT_TRUE(ReadModelFile(root / "Image/SBall.qlx", small));
  EXPECT_EQ(ball->groups[0].vertices.size(), small->groups[0].vertices.size());
  EXPECT_EQ(ball->groups[0].indices, small->groups[0].indices);
}

void EveryWaveParsesWithSound(const std::filesystem::path& root) {
  const auto files = FilesWithExtension(root, ".wav");
  std::set<std::string> names;
  for (const auto& file : files) {
    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes.has_value());
    const ParsedWave wave = ParseWave(*bytes);
    ASSERT_TRUE(wave.ok()) << Relative(root, file) << ": " << DescribeWaveError(wave.error);
    size_t loud = 0;
    for (size_t i = 0; i + 1 < wave.samples.size(); i += 2) {
      const auto v = static_cast<int16_t>(wave.samples[i] | (wave.samples[i + 1] << 8));
      if (std::abs(v) > 1000) ++loud;
    }
    EXPECT_GT(loud, 10u) << Relative(root, file) << " is silent";
    names.insert(Relative(root, file));
  }
  for (std::string_view path : kSoundWavePaths) {
    if (path.empty()) continue;
    std::string relative(path);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    EXPECT_TRUE(names.contains(relative)) << relative;
  }
  for (const char* loop : {"Sound/SBack00.wav", "Sound/SBack02.wav", "Sound/SBack04.wav", "Sound/SBack05.wav"}) {
    EXPECT_TRUE(names.contains(loop)) << loop;
  }
}

// The game's start-up reads Option.ini, Start.ini (the lobby writes it), GameString.ini,
// ChatMessage.ini and Abuse.qls, then GameInfo.ini; every language of the kit must pass.
void TheGameConfigurationLoadsInEveryLanguage(const std::filesystem::path& root) {
  for (const char* language : {"ENG", "KOR", "JPN"}) {
    testing::TempInstall install;
    std::filesystem::copy(root, install.Root(), std::filesystem::copy_options::recursive |
                                                      std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(WriteFileAtomic(install.Root() / "Option.ini",
                                WriteOptionFile({.acc_3d = true, .language = language})));
    StartSettings start;
    start.max_players = 1;
    start.club_code = 1;
    start.start_hole = 0;
    start.end_hole = 3;
    start.players[0] = {"PLAYER", 3, 0, 0, 1, 100};
    ASSERT_TRUE(WriteFileAtomic(install.Root() / "Info" / language / "Start.ini", WriteStartFile(start)));

    RecordedErrorBoxes boxes;
    GameConfig config;
    MatchState match;
    PlayerSlots players = {};
    ASSERT_EQ(LoadGameConfig(install.Paths(), true, boxes, config, match, players), 0) << language;
    EXPECT_TRUE(boxes.texts.empty()) << language << ": " << boxes.texts.front();
    EXPECT_EQ(config.options.language, language);
    EXPECT_FALSE(config.strings[30].empty());
    EXPECT_FALSE(config.macros[0].empty());
    EXPECT_FALSE(config.abuse.words.empty());
    ASSERT_EQ(ReadGameInfoFile(install.Paths(), config), 0);
    EXPECT_EQ(config.impact_frames[1][0][0], kSwingTimings[0].impact);
  }
}

// Each hole file reads into the game, and its points lie where play needs them on the course the
// game builds from the model.
void EveryHoleReadsAndItsPointsLieOnTheirSurfaces(const std::filesystem::path& root) {
  int holes = 0;
  for (int32_t club = 0; club < kSampleScope.clubs; ++club) {
    for (int32_t hole = 0; hole < kSampleScope.holes_per_club; ++hole) {
      SCOPED_TRACE(HoleFolder(club, hole));
      std::unique_ptr<MeshModel> model;
      ASSERT_TRUE(ReadModelFile(root / (HoleFolder(club, hole) + "HoleData.qlx"), model));
      // The ground and the trees stand above 0; only the hills' skirt hangs below the course.
      for (const ModelGroup& g : model->groups) {
        if (IsBackgroundGroup(NameOf(g.name))) continue;
        for (const ModelVertex& v : g.vertices) ASSERT_GT(v.position.y, 0.0f) << NameOf(g.name);
      }
      ModelCourse course;
      course.SetCourseModel(model.get());
      course.Build();

      testing::FakeServices fake;
      InstallPaths paths(root);
      GameServices services{fake.clock, fake.random, fake.calendar, paths, course,
                            fake.outbox, fake.chat, fake.music, fake.hooks};
      Game game;
      game.config.start.club_code = club;
      game.match.current_hole = static_cast<uint8_t>(hole);
      ASSERT_EQ(ReadHoleFile(game, services), 0);
      const HolePlan& plan = KitClubs()[size_t(club)].holes[size_t(hole)];
      EXPECT_EQ(game.hole.par, plan.par);

      const auto kind_at = [&](float x, float z) {
        Vector3 point(x, 0.0f, z), normal;
        uint16_t group = 0;
        if (!course.QueryTerrain(point, normal, group)) return SURFACE_NONE;
        return course.SurfaceKindOfGroup(group);
      };
      EXPECT_EQ(kind_at(game.hole.tee.x, game.hole.tee.z), SURFACE_TEE);
      EXPECT_EQ(kind_at(game.hole.aim_point.x, game.hole.aim_point.z),
                plan.par == 3 ? SURFACE_GREEN : SURFACE_FAIRWAY);
      // The pin is drawn within 5 yards of the green point, again until it lands on the green.
      const Vector3 green = game.match.green_point;
      for (float dx = -5.0f; dx <= 5.0f; dx += 2.5f) {
        for (float dz = -5.0f; dz <= 5.0f; dz += 2.5f) {
          EXPECT_EQ(kind_at(green.x + dx, green.z + dz), SURFACE_GREEN) << dx << "," << dz;
        }
      }
      std::set<SurfaceKind> kinds;
      bool turning = false, standing = false;
      for (uint16_t g = 0; g < model->groups.size(); ++g) {
        kinds.insert(course.SurfaceKindOfGroup(g));
        turning = turning || IsTurningTreeGroup(NameOf(model->groups[g].name));
        standing = standing || IsStandingTreeGroup(NameOf(model->groups[g].name));
      }
      for (SurfaceKind k : {SURFACE_TEE, SURFACE_GREEN, SURFACE_ROUGH, SURFACE_BUNKER, SURFACE_WAY,
                            SURFACE_OUT_OF_BOUNDS}) {
        EXPECT_TRUE(kinds.contains(k)) << k;
      }
      EXPECT_TRUE(!plan.water || kinds.contains(SURFACE_WATER));
      EXPECT_TRUE(plan.par == 3 || kinds.contains(SURFACE_FAIRWAY));
      EXPECT_TRUE(turning && standing);
      ++holes;
    }
  }
  EXPECT_EQ(holes, kSampleScope.clubs * kSampleScope.holes_per_club);
}

// Every material of every hole names a picture that exists where the scene looks for it: "T"
// names in Nature\ by number, "B" names in the hole's folder, others in Texture\.
void EveryMaterialTextureExists(const std::filesystem::path& root) {
  for (int32_t club = 0; club < kSampleScope.clubs; ++club) {
    for (int32_t hole = 0; hole < kSampleScope.holes_per_club; ++hole) {
      std::unique_ptr<MeshModel> model;
      ASSERT_TRUE(ReadModelFile(root / (HoleFolder(club, hole) + "HoleData.qlx"), model));
      for (const ModelMaterial& m : model->materials) {
        const std::string name(NameOf(m.texture_name));
        ASSERT_GT(name.size(), 4u);
        std::string path;
        if (name[0] == 'T') {
          path = "Nature/T" + name.substr(1, 3) + ".qli";
        } else if (name[0] == 'B') {
          path = HoleFolder(club, hole) + name.substr(0, name.size() - 4) + ".qli";
        } else {
          path = "Texture/" + name.substr(0, name.size() - 4) + ".qli";
        }
        EXPECT_TRUE(std::filesystem::exists(root / path)) << path;
      }
    }
  }
  for (const char* flag : {"Nature/T997.qli", "Nature/T998.qli"}) {
    EXPECT_TRUE(std::filesystem::exists(root / flag)) << flag;
  }
}

// The game counts the sky pictures at the start of a game, the master draws an index below that
// count, and the main view shows the picture numbered one above the index: every index must name
// a picture that loads.
void EverySkyTheMasterCanDrawExists(const std::filesystem::path& root) {
  testing::FakeServices fake;
  InstallPaths paths(root);
  ModelCourse course;
  GameServices services{fake.clock, fake.random, fake.calendar, paths, course,
                        fake.outbox, fake.chat, fake.music, fake.hooks};
  Game game;
  ASSERT_EQ(StartNewGame(game, services), 0);
  EXPECT_EQ(game.sky_picture_count, 4);
  for (int32_t index = 0; index < game.sky_picture_count; ++index) {
    const std::string name =
        MakeAssetPath(AssetFolder::kSky, FormatText("Sky%02d", SkyNumberOfIndex(index)) + ".qli");
    const std::optional<std::filesystem::path> file = paths.Resolve(name);
    ASSERT_TRUE(file.has_value()) << name;
    PaletteImage sky;
    EXPECT_EQ(LoadImageFile(sky, *file, 0), kImageOk) << name;
  }
}

// The strips hold the frames the game steps through: swing strips of 320-pixel frames whose
// impact frame (GameInfo.ini) lies inside the strip, lie effects with their fixed frame counts,
// the gauge from 0 to 120, and the wind and splash grids.
void StripsHoldTheFramesTheGameSteps(const std::filesystem::path& root) {
  const auto size_at = [&](const std::string& path) {
    PaletteImage image;
    EXPECT_EQ(ReadImageFile(image, root / (path + ".qli")), kImageOk) << path;
    return std::make_pair(int32_t{image.header.width}, int32_t{image.header.height});
  };
  const auto size_of = [&](const std::string& name) { return size_at("Image/" + name); };
  for (int32_t sex = 0; sex < kGolferSexes; ++sex) {
    for (int32_t kind = 0; kind < kKitSwingKinds; ++kind) {
      std::string name;
      name += kSexLetters[size_t(sex)];
      name += kSwingKindLetters[size_t(kind)];
      name += "00";
      const auto [w, h] = size_at("Golfer/" + name);
      EXPECT_EQ(h, kSwingTimings[size_t(kind)].frames * kSwingFrameHeight) << name;
      EXPECT_LT(kSwingTimings[size_t(kind)].impact, kSwingTimings[size_t(kind)].frames);
      EXPECT_EQ(size_of("Golfer/Small/" + name).second, kSwingFrameHeight);
    }
  }
  const std::map<std::string, int32_t> effects = {
      {"ATee", 12}, {"AMower", 15}, {"ASand", 9}, {"AMowerS", 15}, {"ASandS", 10}};
  for (const auto& [name, frames] : effects) EXPECT_EQ(size_of(name).second % frames, 0) << name;
  for (int v = 0; v <= 120; ++v) {
    char name[24];
    std::snprintf(name, sizeof name, "Shot/AShot%03d", v);
    EXPECT_EQ(size_of(name), size_of("BShot"));
  }
  EXPECT_EQ(size_of("AWind"), std::make_pair(500, 16 * 80));
  EXPECT_EQ(size_of("AWater"), std::make_pair(3 * 40, 10 * 64));
  EXPECT_EQ(size_of("ULevel").second, 18 * 16);
  EXPECT_EQ(size_of("ABall").second, 7 * 12);
  EXPECT_EQ(size_of("APoll").first, 9 * 8);
  EXPECT_EQ(size_of("GlaKind").second, 8 * 50);
  EXPECT_EQ(size_of("Mouse01"), size_of("Mouse00"));
  EXPECT_EQ(size_of("Main_start"), std::make_pair(800, 600));
}

// Every picture the HUD, the cursor and the loading screens name is there.
void EveryHudPictureIsThere(const std::filesystem::path& root) {
  std::vector<std::string> names = {
      "BShot", "BShotOn", "NoWind", "AWind", "BClub", "BClubOn", "BClubBk", "ULevel", "PWait",
      "ABall", "PDivot", "OtBall", "MkFlag", "MkHole", "AWater", "APoll", "SPoll", "GlaKind",
      "BGolfOn", "BGolfOnU", "BGolfOf", "BGolfOfU", "BGridOn", "BGridOnU", "BGridOf", "BGridOfU",
      "BSpinFalse", "BSpinFalseOver", "BSpinTrue", "BSpinTrueOver", "BPow", "BPowOn", "BChat",
      "BChatD", "BAngleDn", "BAngleDnD", "BAngleUp", "BAngleUpD", "BCurveLeft", "BCurveLeftD",
      "BCurveRight", "BCurveRightD", "BeginerArrowBig0", "BeginerArrowBig1",
      "BeginerArrowSmall0", "BeginerArrowSmall1", "BGive", "BGiveOn", "BClose", "BClubM0",
      "BClubM1", "BClubM2", "Main_start", "Main_00", "Main_01", "Main_02", "SHeader", "Mouse00",
      "Mouse01", "Mouse02", "ATee", "AMower", "ASand", "AMowerS", "ASandS"};
  for (int i = 0; i < 14; ++i) names.push_back((i < 10 ? "BClub_0" : "BClub_1") + std::to_string(i % 10));
  for (int i = 0; i < 5; ++i) {
    names.push_back("BAngleStep" + std::to_string(i));
    names.push_back("BCurveStep" + std::to_string(i));
  }
  for (const char* language : {"ENG", "KOR", "JPN"}) {
    for (int i = 0; i < 3; ++i) names.push_back(std::string(language) + "/BeginerGuide" + std::to_string(i));
  }
  for (const std::string& name : names) {
    EXPECT_TRUE(std::filesystem::exists(root / "Image" / (name + ".qli"))) << name;
  }
}


// One kit serves every check: writing it is the slow part.
TEST(KitLoads, AWrittenKitLoadsThroughTheGameReaders) {
  testing::TempInstall install;
  const Status written = WriteKit(install.Root(), 7, kSampleScope);
  ASSERT_TRUE(written) << written.Error();
  {
    SCOPED_TRACE("EveryPictureLoadsAndDecodes");
    EveryPictureLoadsAndDecodes(install.Root());
  }
  {
    SCOPED_TRACE("EveryModelLoadsAndTheBallsShareTheirIndexList");
    EveryModelLoadsAndTheBallsShareTheirIndexList(install.Root());
  }
  {
    SCOPED_TRACE("EveryWaveParsesWithSound");
    EveryWaveParsesWithSound(install.Root());
  }
  {
    SCOPED_TRACE("TheGameConfigurationLoadsInEveryLanguage");
    TheGameConfigurationLoadsInEveryLanguage(install.Root());
  }
  {
    SCOPED_TRACE("EveryHoleReadsAndItsPointsLieOnTheirSurfaces");
    EveryHoleReadsAndItsPointsLieOnTheirSurfaces(install.Root());
  }
  {
    SCOPED_TRACE("EveryMaterialTextureExists");
    EveryMaterialTextureExists(install.Root());
  }
  {
    SCOPED_TRACE("EverySkyTheMasterCanDrawExists");
    EverySkyTheMasterCanDrawExists(install.Root());
  }
  {
    SCOPED_TRACE("StripsHoldTheFramesTheGameSteps");
    StripsHoldTheFramesTheGameSteps(install.Root());
  }
  {
    SCOPED_TRACE("EveryHudPictureIsThere");
    EveryHudPictureIsThere(install.Root());
  }
}

TEST(KitLoads, TheSameSeedWritesTheSameFiles) {
  testing::TempInstall first, second;
  for (const testing::TempInstall* install : {&first, &second}) {
    const Status written = WriteKit(install->Root(), 7, {1, 1, 1});
    ASSERT_TRUE(written) << written.Error();
  }
  EXPECT_EQ(Contents(first.Root()), Contents(second.Root()));
}

}  // namespace
}  // namespace wz::tools
