#include "screen_rig.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_paths.h"
#include "engine/display/display_setup.h"
#include "engine/display/present.h"
#include "engine/draw/fill.h"
#include "engine/draw/text.h"
#include "engine/geometry/surface_kind.h"
#include "engine/views/views.h"
#include "game/config/game_config.h"
#include "game/flight/ball_flight.h"
#include "game/flight/flight_course.h"
#include "game/flight/surface_table.h"
#include "game/hud/hud_layout.h"
#include "game/hud/shot_view.h"
#include "game/records/hole_record.h"
#include "platform/base/files.h"
#include "platform/display/png_writer.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::game {

namespace {

constexpr int32_t kClub = 0;
constexpr int32_t kStartHole = 0;
constexpr int32_t kEndHole = 8;
constexpr int32_t kShownHole = 2;
constexpr int32_t kBetting = 10;
constexpr uint8_t kIronFour = 5;
constexpr size_t kMaxSmallFile = 1 << 20;

std::string ReadText(const InstallPaths& files, std::string_view path) {
  const auto resolved = files.Resolve(path);
  if (!resolved) return {};
  const auto bytes = ReadFileBytes(*resolved, kMaxSmallFile);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string FontOfLanguage(std::string_view language) {
  if (language == "KOR") return "굴림체";
  if (language == "JPN") return "MS Gothic";
  return "Arial";
}

struct Member {
  const char* id;
  uint8_t level;
  uint8_t sex;
  int32_t balls;
  std::array<uint8_t, 2> earlier_strokes;  // on the first two holes
};

constexpr std::array<Member, kMaxPlayers> kMembers = {{
    {"ALBATROSS", 11, 0, 1240, {4, 5}},
    {"BIRDIE_KIM", 4, 1, 860, {5, 4}},
    {"CHIPSHOT", 15, 0, 2300, {3, 4}},
    {"DUFFER99", 1, 1, 430, {6, 6}},
}};

}  // namespace

ScreenRig::ScreenRig(const std::filesystem::path& kit)
    : files_(kit), window_({"Tarvel", true}) {
  GameConfig& config = game.config;
  config.options = ParseOptionFile(ReadText(files_, "Option.ini"));
  const std::string& language = config.options.language;
  text = std::make_unique<TextRenderer>(language);
  language_font = FontOfLanguage(language);
  ParseGameStrings(ReadText(files_, MakeLanguagePath("Image", "GameString.ini", language)),
                   text->GetCodePage(), config.strings);
  config.macros = ReadChatMacros(ReadText(files_, MakeLanguagePath("Info", "ChatMessage.ini", language)),
                                  text->GetCodePage());
  ReadGameInfoFile(files_, config);
  japanese = language == "JPN";
  edit_font = language == "ENG" ? "Courier New" : "";
  chat_state.edit = ChatEditLine(text->GetCodePage());
  chat = std::make_unique<ChatHud>(*text, edit_font, chat_state.log, config.macros,
                                   aim.chat_menu_item);

  if (InitDisplay(display_, {window_, files_, clock_, *text}, {true, japanese}) != 0 ||
      !BindDeviceToDisplay(device_, display_)) {
    error_ = "the display could not be created";
    return;
  }

  StartSettings& start = config.start;
  start.club_code = kClub;
  start.club_name = "Tarvel Hills";
  start.start_hole = kStartHole;
  start.end_hole = kEndHole;
  start.game_mode = ModeNumber(GameMode::kVegas);
  start.betting = kBetting;
  start.max_players = kMaxPlayers;
  start.my_no = 0;
  game.match.player_count = kMaxPlayers;
  game.match.current_hole = kShownHole;
  game.match.game_state = STATE_AIM;
  for (size_t i = 0; i < kMembers.size(); ++i) {
    PlayerState& p = game.players[i];
    p.id = MakeField<kPlayerIdBytes>(kMembers[i].id);
    p.level = kMembers[i].level;
    p.sex = kMembers[i].sex;
    p.colour = static_cast<uint8_t>(i);
    p.golfer_type = static_cast<uint8_t>(i);
    p.balls = kMembers[i].balls;
    p.ready = i != 3;
  }
  if (!LoadHole()) return;
  LoadHudImages(pictures, files_, language, game.players, game.match.player_count);
  views_ = std::make_unique<SceneHudViews>(
      ViewContext{device_, display_, scene_, course_.Collision(), camera_, files_});
  RenderView();
}

ScreenRig::~ScreenRig() {
  course_.SetCourseModel(nullptr);
  FreeHoleModels(scene_);
  ReleaseDisplay(display_);
}

bool ScreenRig::LoadHole() {
  const int32_t hole = game.match.current_hole;
  if (LoadHoleModels(scene_, device_, files_, kClub, hole, camera_) != 0) {
    error_ = "the hole's models could not be loaded";
    return false;
  }
  course_.SetCourseModel(scene_.course_model.get());
  course_.Build();
  const auto path = files_.Resolve(MakeHolePath(kClub, hole, "Hole.ini"));
  const auto bytes = path ? ReadFileBytes(*path, kMaxSmallFile) : std::nullopt;
  const HoleParseResult parsed = bytes ? ParseHoleRecord(*bytes) : HoleParseResult{HoleFileError::kShort, {}};
  if (parsed.error != HoleFileError::kNone) {
    error_ = "the hole's Hole.ini could not be read";
    return false;
  }
  HoleData& data = game.hole;
  data.name = parsed.record.name;
  data.par = parsed.record.par;
  data.tee = {parsed.record.tee_x, 0.0f, parsed.record.tee_z};
  data.aim_point = {parsed.record.aim_x, 0.0f, parsed.record.aim_z};
  game.match.pin = {parsed.record.green_x, 0.0f, parsed.record.green_z};
  course_.DropToTerrain(data.tee);
  course_.DropToTerrain(data.aim_point);
  course_.DropToTerrain(game.match.pin);
  game.match.green_point = game.match.pin;
  data.par_per_hole = {4, 5, data.par};
  for (size_t i = 0; i < kMembers.size(); ++i) {
    PlayerState& p = game.players[i];
    p.ball = data.tee;
    p.lie = SURFACE_TEE;
    p.strokes_this_hole = i == 0 ? 1 : 0;
    for (size_t h = 0; h < 2; ++h) {
      p.strokes_per_hole[h] = kMembers[i].earlier_strokes[h];
      p.total_strokes += p.strokes_per_hole[h];
      p.score_against_par += p.strokes_per_hole[h] - data.par_per_hole[h];
    }
  }
  ShotRecord& shot = game.shot;
  shot.player = 0;
  shot.ball = shot.shot_start = data.tee;
  shot.aim_point = data.aim_point;
  shot.lie = shot.start_lie = SURFACE_TEE;
  shot.lie_difficulty = 0;
  shot.club = kIronFour;
  shot.swing_kind = kClubSwingKinds[kIronFour];
  shot.distance_to_pin = DistanceXZ(data.tee, game.match.pin);
  game.wind = {2.4f, 1.8f};
  own.input.golfer_shown = 1;
  own.input.spin_allowed = 0;
  own.input.power_balls_left = 1000;
  return true;
}

ViewInputs ScreenRig::Inputs() const { return ViewInputsOf(game, own); }

void ScreenRig::RenderView() {
  ViewContext context{device_, display_, scene_, course_.Collision(), camera_, files_};
  const ViewInputs inputs = Inputs();
  views_->SetInputs(inputs);
  OverviewMarkers markers;
  UpdateCameras(context, inputs, markers);
  KeepOverviewMarkers(own.markers, markers);
  DrawMainView(context, inputs);
}

HudContext ScreenRig::Context() {
  return HudContext{*display_.back_buffer, &*display_.view_copy, &*display_.overview_map, *text,
                    language_font,          files_,                pictures,                state,
                    game,                   own,                   rules,                   aim,
                    gauge,
                    playback,               *views_,               *chat,                   now};
}

bool ScreenRig::WaterOnScreen(Vector3& point, int32_t& x, int32_t& y) {
  double sx = 0, sy = 0, sz = 0;
  size_t n = 0;
  for (const ModelGroup& group : scene_.course_model->groups) {
    if (SurfaceKindOfName(NameOf(group.name)) != SURFACE_WATER) continue;
    for (const ModelVertex& v : group.vertices) {
      sx += v.position.x;
      sy += v.position.y;
      sz += v.position.z;
      ++n;
    }
  }
  if (n == 0) return false;
  point = Vector3(static_cast<float>(sx / n), static_cast<float>(sy / n), static_cast<float>(sz / n));
  float depth = 0.0f;
  return views_->WorldToScreen(point, x, y, depth) && x >= 0 && x < 800 && y >= 0 && y < 600;
}

void ScreenRig::ComputeDrive() {
  ShotRecord& shot = game.shot;
  shot.ball_speed = 80.0f;
  shot.launch_angle = 18.0f;
  shot.curve = -1.0f;
  shot.first_click_error = 4.0f;
  DeviceView view(device_);
  CollisionFlightCourse course(course_.Collision(), *scene_.course_model, texels_, &view, camera_.ball);
  const ShotFlight flown = SimulateFlight(FlightInputsOf(game, shot, 0), course);
  playback.path = flown.path;
  ApplyFlightResult(flown.result, shot);
  game.last_flight_surface = flown.result.last_surface;
  playback.shot = shot;
  LoadSwingPictures(pictures, files_, game, playback.swing_frames, playback.lie_effect_frames);
  game.match.game_state = STATE_FLIGHT;
}

void ScreenRig::SetPlayback(int32_t steps) {
  const PlayerState* shooter = PlayerInGame(game, game.shot.player);
  if (shooter == nullptr) return;
  const int32_t impact = game.config.impact_frames[shooter->sex % 2][shooter->golfer_type % 8]
                                                 [game.shot.swing_kind % kSwingKindCount];
  const int32_t last = std::clamp(playback.path.last_index, 0, kTrajectoryPoints - 1);
  playback.swing_step = playback.ball_index = playback.swing_frame = playback.lie_effect_frame = 0;
  playback.splash_counter = -1;
  for (int32_t i = 0; i < steps; ++i) {
    ++playback.swing_step;
    if (playback.ball_index < last && playback.swing_step >= impact) ++playback.ball_index;
    if (playback.swing_frame < playback.swing_frames - 1) ++playback.swing_frame;
    if (playback.lie_effect_frame < playback.lie_effect_frames - 1 && playback.swing_step >= impact) {
      ++playback.lie_effect_frame;
    }
  }
  const TrajectoryPoint& start = playback.path.points[0];
  const TrajectoryPoint& point = playback.path.points[static_cast<size_t>(playback.ball_index)];
  playback.ball_screen_x = point.screen_x;
  playback.ball_screen_y = point.screen_y;
  const double scaled = (1.0 - double{start.depth} / point.depth) * kBallSizeCount;
  playback.ball_picture_size = std::isfinite(scaled) ? std::clamp(static_cast<int32_t>(scaled), 0, 6) : 0;
  playback.ball_visible = 1;
  playback.ball_3d = point.position;
}

void ScreenRig::StopBall() {
  const TrajectoryPoint& last = LastPoint(playback.path);
  game.shot.ball = last.position;
  game.shot.lie = static_cast<uint8_t>(LieOfGroupKind(last.surface));
  if (PlayerState* shooter = PlayerInGame(game, game.shot.player)) shooter->ball = last.position;
  game.match.game_state = STATE_BALL_STOPPED;
}

void ScreenRig::SettleVegasHole() {
  const size_t hole = static_cast<size_t>(game.match.current_hole);
  const std::array<int32_t, kMaxPlayers> over_par = {0, 1, -1, 2};
  std::array<int32_t, kMaxPlayers> strokes{};
  for (size_t i = 0; i < kMaxPlayers; ++i) {
    PlayerState& p = game.players[i];
    strokes[i] = game.hole.par + over_par[i];
    p.strokes_this_hole = static_cast<int16_t>(strokes[i]);
    p.strokes_per_hole[hole] = static_cast<uint8_t>(strokes[i]);
    p.total_strokes += strokes[i];
    p.score_against_par += over_par[i];
    p.holed = 1;
    p.won_this_hole = 0;
  }
  // Every player pays each player with fewer strokes the difference times the bet.
  for (size_t b = 0; b < kMaxPlayers; ++b) {
    for (size_t w = 0; w < kMaxPlayers; ++w) {
      if (strokes[w] <= strokes[b]) continue;
      const int32_t amount = (strokes[w] - strokes[b]) * kBetting;
      game.players[w].won_this_hole -= amount;
      game.players[b].won_this_hole += amount;
    }
  }
  for (PlayerState& p : game.players) p.balls += p.won_this_hole;
  game.match.hole_over = 1;
  game.match.game_state = STATE_SCORE_CARD;
}

bool ScreenRig::WritePng(const std::filesystem::path& path) {
  if (!japanese) return WriteSurfacePng(*display_.back_buffer, path);
  // The Japanese chat input box stands above the frame: the presented screen shows it.
  size_t caret = 0;
  const std::string shown = chat_state.edit.ShownText(caret);
  SetChatEditBox(display_, shown, caret);
  display_.edit_box.changed = true;
  if (PresentBackBuffer(display_, PresentConditions{}) != 0) return false;
  return WriteSurfacePng(*display_.primary, path);
}

void ScreenRig::DrawChatInputLine() {
  ChatPen pen{*text, edit_font};
  game::DrawChatInputLine(*display_.back_buffer, pen, chat_state.edit, japanese);
}

}  // namespace wz::game
