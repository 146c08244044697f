#include "game/state/hole_start.h"

#include <array>
#include <ctime>
#include <string_view>

#include "engine/assets/asset_paths.h"
#include "engine/assets/text_utils.h"
#include "game/config/game_strings.h"
#include "game/records/hole_record.h"
#include "platform/base/files.h"

namespace wz::game {

namespace {

// Course 6 plays its own music loop on its first six holes.
constexpr int32_t kMusicCourse = 6;
constexpr std::array<std::string_view, 6> kCourseSixLoops = {
    "Sound\\SBack00.wav", "Sound\\Back.wav",     "Sound\\SBack02.wav",
    "Sound\\Back.wav",    "Sound\\SBack04.wav", "Sound\\SBack05.wav"};

constexpr size_t kObserverNoticeText = 9;

}  // namespace

void StartNewGame(Game& game, GameServices& services) {
  MatchState& match = game.match;
  match.next_hole_sent = 0;
  match.current_hole = game.config.start.start_hole;
  for (int32_t i = 0; i < PlayersInGame(match); ++i) {
    match.tee_order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    PlayerState& player = game.players[static_cast<size_t>(i)];
    player.score_against_par = 0;
    player.total_strokes = 0;
    player.won_this_hole = 0;
  }
  // In team play the first two entries hold team numbers.
  if (match.team_play) match.tee_order = {0, 1, 0, 1};
  match.players_at_start = match.player_count;
  services.chat.ClearChatLog();
  game.sky_picture_count = static_cast<int32_t>(services.files.Glob("Sky\\sky*.qli").size());
}

int ReadHoleFile(Game& game, GameServices& services) {
  const int32_t hole_number = game.match.current_hole;
  if (hole_number < 0 || hole_number >= kHoleCount) return 1;
  const auto path =
      services.files.Resolve(MakeHolePath(game.config.start.club_code, hole_number, "Hole.ini"));
  if (!path) return 1;
  const auto bytes = ReadFileBytes(*path, kMaxHoleFileBytes);
  if (!bytes) return 1;
  const HoleParseResult parsed = ParseHoleRecord(*bytes);
  if (parsed.error != HoleFileError::kNone) return 1;
  const HoleRecord& record = parsed.record;

  HoleData& hole = game.hole;
  hole.name = record.name;
  hole.length_text = FormatInteger(record.length_yards);
  hole.tee = {record.tee_x, 0.0f, record.tee_z};
  hole.aim_point = {record.aim_x, 0.0f, record.aim_z};
  game.match.pin = {record.green_x, 0.0f, record.green_z};
  game.match.green_point = game.match.pin;

  if (game.config.start.club_code == kMusicCourse && services.music.SoundOn() &&
      hole_number < static_cast<int32_t>(kCourseSixLoops.size())) {
    services.music.ChangeBackgroundMusic(kCourseSixLoops[static_cast<size_t>(hole_number)]);
  }

  hole.length = static_cast<float>(record.length_yards);
  hole.par = record.par;
  hole.par_per_hole[static_cast<size_t>(hole_number)] = record.par;
  return 0;
}

void StartHolePlay(Game& game, OwnPlay& own, GameServices& services) {
  // Values all games share are drawn only by the master and the shooter and travel in messages;
  // this seed only feeds this game's own draws.
  services.random.SeedRand(services.calendar.SecondsNow());

  FreeCourseData(services.course);
  services.course.Build();

  HoleData& hole = game.hole;
  MatchState& match = game.match;
  services.course.DropToTerrain(hole.tee);
  services.course.DropToTerrain(match.green_point);
  services.course.DropToTerrain(hole.aim_point);

  match.nearest_winner = -1;
  match.longest_winner = -1;
  match.hole_over = 0;
  match.first_turn = 1;
  own.input.power_ball_hover = 0;

  for (int32_t i = 0; i < PlayersInGame(match); ++i) {
    PlayerState& player = game.players[static_cast<size_t>(i)];
    player.strokes_this_hole = 0;
    player.ball = hole.tee;
    player.last_club = 0;
    player.lie = 0;
    player.previous_lie = 0;
    player.ready = 0;
    player.holed = 0;
    player.ground_normal = {0.0f, 1.0f, 0.0f};
  }

  const StartSettings& start = game.config.start;
  if (match.current_hole <= start.start_hole && start.observer && !own.observer_notice_shown) {
    services.chat.AddChatLine(game.config.strings[kObserverNoticeText], ChatColour::kYellow);
    own.observer_notice_shown = true;
  }

  own.swing.power_hint_mark = 8;
  if (own.input.power_balls_left > 0) own.input.power_ball_allowed = 1;

  if (match.player_count == 1) game.players[0].ready = 1;

  match.shot_counter = 0;
  ResetMaster(match);
}

void ResetMaster(MatchState& match) { match.master = 0; }

void FreeCourseData(CourseTerrain& course) { course.Free(); }

}  // namespace wz::game
