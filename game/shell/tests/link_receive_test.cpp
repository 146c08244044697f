#include "game/shell/link_receive.h"

#include <gtest/gtest.h>

#include "engine/sound/sound_id.h"
#include "game/state/snapshot.h"
#include "shell_rig.h"

namespace wz::game::testing {
namespace {

TEST(LinkReceive, ChatIsShownOnArrivalAndGameMessagesWaitForTheirFrame) {
  ShellRig rig;
  rig.Receive("BOB", "", TextPayload(GM_CHAT, "hello"));
  rig.Receive("", "ALICE", TextPayload(GM_NOTICE_SOUND, "notice"));
  rig.Receive("BOB", "", PlayerNumberPayload(GM_READY, 1));
  const auto& lines = rig.session.Chat().Log().lines;
  EXPECT_EQ(lines[1].Text(), "[BOB] hello");
  EXPECT_EQ(lines[0].Text(), "notice");
  EXPECT_EQ(lines[0].colour, kChatYellow);
  EXPECT_TRUE(lines[2].Hidden());
  EXPECT_EQ(rig.sound.played, std::vector<int32_t>{SOUND_NOTIFY});
  EXPECT_EQ(rig.Instance().queues.game_messages.size(), 1u);
  EXPECT_EQ(rig.G().players[1].ready, 0);
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_EQ(rig.G().players[1].ready, 1);
}

TEST(LinkReceive, ABlockTooShortForItsEnvelopeIsDropped) {
  ShellRig rig;
  std::vector<uint8_t> block = EncodeEnvelope({MakeEnvelopeId("BOB"), {}, TextPayload(GM_CHAT, "hi")});
  block.resize(46);
  rig.session.CopyData(block);
  EXPECT_TRUE(rig.session.Chat().Log().lines[0].Hidden());
  EXPECT_TRUE(rig.Instance().queues.game_messages.empty());
}

// Each message changes nothing: its body is short or a value lies outside its table.
TEST(LinkReceive, MessagesWithBadBodiesAreDroppedWhole) {
  struct Case {
    const char* what;
    std::vector<uint8_t> payload;
  };
  ShotRecord other_player;
  other_player.player = 2;  // a two-player game
  ShotRecord falling_wind;
  falling_wind.wind = {0.0f, -3.4e7f, 0.0f};
  std::vector<uint8_t> short_turn = ShotPayload(GM_TURN_BEGIN, {});
  short_turn.resize(50);
  PinRecord far_sky;
  far_sky.sky_index = 3;
  std::vector<uint8_t> bad_wind = WindPayload({});
  bad_wind[4] = 0xFF;
  bad_wind[5] = 0xFF;
  bad_wind[6] = 0xFF;
  bad_wind[7] = 0x7F;
  const Case cases[] = {
      {"short turn", short_turn},
      {"turn for a player not in the game", ShotPayload(GM_TURN_BEGIN, other_player)},
      {"ready for player 4", PlayerNumberPayload(GM_READY, 4)},
      {"time-out without its number", {GM_TIME_OUT, 0, 0, 0}},
      {"pin with a sky past the pictures", PinPayload(far_sky)},
      {"wind that is not a number", bad_wind},
      {"shot for a player not in the game", ShotPayload(GM_SHOT, other_player)},
      {"shot with a wind out of the ground plane", ShotPayload(GM_SHOT, falling_wind)},
      {"turn with a wind out of the ground plane", ShotPayload(GM_TURN_BEGIN, falling_wind)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellRig rig;
    rig.G().match.game_state = STATE_WAIT;
    rig.Instance().own.input.forced_swing = 0;
    const Game before = rig.G();
    rig.Receive("BOB", "", c.payload);
    ProcessGameMessage(rig.Instance(), rig.session.Services());
    EXPECT_EQ(rig.G().match, before.match) << c.what;
    EXPECT_EQ(rig.G().players, before.players) << c.what;
    EXPECT_EQ(rig.G().shot, before.shot) << c.what;
    EXPECT_EQ(rig.G().wind, before.wind) << c.what;
    EXPECT_EQ(rig.G().pin, before.pin) << c.what;
    EXPECT_EQ(rig.Instance().own.input.forced_swing, 0) << c.what;
  }
}

TEST(LinkReceive, NextHoleIsTakenOnlyWhenTheHoleIsOver) {
  ShellRig rig;
  Game& game = rig.G();
  game.match.game_state = STATE_WAIT;
  rig.Receive("ALICE", "", PlayerNumberPayload(GM_NEXT_HOLE, 0));
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_EQ(game.match.current_hole, 0);
  EXPECT_EQ(game.match.game_state, STATE_WAIT);

  game.match.hole_over = 1;
  rig.Instance().stops.ball_stop_seen = 1;
  rig.Receive("ALICE", "", PlayerNumberPayload(GM_NEXT_HOLE, 0));
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_EQ(game.match.current_hole, 1);
  EXPECT_EQ(game.match.game_state, STATE_LOAD_HOLE);
  EXPECT_EQ(rig.Instance().stops.ball_stop_seen, 0);
  EXPECT_EQ(rig.holes.frees, 1);
  EXPECT_EQ(rig.sound.stops, 1);
}

TEST(LinkReceive, TimeOutForcesTheSwingAndCountsAgainstTheShooter) {
  ShellRig rig;
  rig.G().match.game_state = STATE_WAIT;
  rig.G().match.current_player = 1;
  rig.Receive("BOB", "", PlayerNumberPayload(GM_TIME_OUT, 1));
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_EQ(rig.Instance().own.input.forced_swing, 1);
  EXPECT_EQ(rig.G().timed_out_player, 1);
  EXPECT_EQ(rig.G().players[1].time_outs, 1);
}

TEST(LinkReceive, AfterABallStopTheNextSwingStartsFromNeutralSelectors) {
  ShellRig rig;
  Game& game = rig.G();
  game.match.game_state = STATE_WAIT;
  game.match.current_player = 1;
  game.shot.player = 1;
  game.shot.lie = game.shot.start_lie = SURFACE_FAIRWAY;
  SwingState& swing = rig.Instance().own.swing;
  swing.trajectory_selector = 0;
  swing.curve_selector = 4;
  rig.Receive("BOB", "", ShotPayload(GM_BALL_STOPPED, game.shot));
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_EQ(game.match.game_state, STATE_BALL_STOPPED);
  EXPECT_EQ(swing.trajectory_selector, 2);
  EXPECT_EQ(swing.curve_selector, 2);
}

TEST(LinkReceive, AJoiningObserverTakesNothingButItsSnapshot) {
  ShellRig rig;
  StartSettings& start = rig.G().config.start;
  start.my_observer = true;
  start.obs_game_join = true;
  start.observer_id = "WATCHER";
  start.my_no = kObserverNumber;
  rig.G().match.game_state = STATE_WAIT;

  ShellRig source;
  source.G().match.current_hole = 1;
  source.G().match.game_state = STATE_AIM;
  source.G().players[1].balls = 321;
  const std::vector<uint8_t> snapshot = SaveSnapshot(source.G(), source.Instance().own.markers);

  rig.Receive("ALICE", "", ShotPayload(GM_TURN_BEGIN, rig.G().shot));
  rig.Receive("", "", PlayerNumberPayload(GM_READY, 1));
  for (int i = 0; i < 2; ++i) ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_EQ(rig.G().match.game_state, STATE_WAIT);
  EXPECT_EQ(rig.G().players[1].ready, 0);

  rig.Receive("", "WATCHER", SnapshotPayload(snapshot));
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_FALSE(rig.G().config.start.obs_game_join);
  EXPECT_EQ(rig.G().match.current_hole, 1);
  EXPECT_EQ(rig.G().match.game_state, STATE_AIM);
  EXPECT_EQ(rig.G().players[1].balls, 321);
  EXPECT_EQ(rig.holes.loads, 1);

  // A second snapshot is not taken.
  source.G().players[1].balls = 5;
  rig.Receive("", "WATCHER", SnapshotPayload(SaveSnapshot(source.G(), source.Instance().own.markers)));
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_EQ(rig.G().players[1].balls, 321);
}

TEST(LinkReceive, ASnapshotOnAPlayersGameIsIgnored) {
  ShellRig rig;
  rig.G().match.game_state = STATE_WAIT;
  ShellRig source;
  source.G().players[1].balls = 999;
  rig.Receive("", "ALICE", SnapshotPayload(SaveSnapshot(source.G(), source.Instance().own.markers)));
  ProcessGameMessage(rig.Instance(), rig.session.Services());
  EXPECT_NE(rig.G().players[1].balls, 999);
  EXPECT_EQ(rig.holes.loads, 0);
}

TEST(LinkReceive, JoinedObserversWaitForTheAimStateAndATwentyFirstIsDropped) {
  ShellRig rig;
  rig.G().match.game_state = STATE_WAIT;
  for (int i = 0; i < 21; ++i) {
    rig.Receive("OBSERVER_NUMBER_" + std::to_string(i), "ALICE", CodeOnlyPayload(GM_OBSERVER_JOINED));
    ProcessGameMessage(rig.Instance(), rig.session.Services());
  }
  EXPECT_EQ(rig.Instance().queues.pending_snapshots.count, 20);
  EXPECT_EQ(rig.transport.Count(GM_SNAPSHOT), 0u);

  rig.EnterMyTurn();
  rig.session.Frame();
  ASSERT_EQ(rig.transport.Count(GM_SNAPSHOT), 20u);
  // The long IDs keep their whole width on the way to the client.
  EXPECT_EQ(rig.transport.sent.front().TargetText(), "OBSERVER_NUMBER_0");
  EXPECT_EQ(rig.Instance().queues.pending_snapshots.count, 0);

  rig.Receive("LATE", "ALICE", CodeOnlyPayload(GM_OBSERVER_JOINED));
  rig.session.Frame();
  EXPECT_EQ(rig.transport.sent.back().TargetText(), "LATE");
}

TEST(LinkReceive, ForcedEndTellsEverybodyPausesAndCloses) {
  ShellRig rig;
  rig.G().match.game_state = STATE_WAIT;
  rig.Receive("", "ALICE", CodeOnlyPayload(GM_FORCED_END));
  rig.session.Frame();
  EXPECT_EQ(rig.transport.Codes(), (std::vector<GameMessageCode>{GM_NOTICE_SOUND, GM_GAME_END}));
  EXPECT_EQ(ReadTextBody(rig.transport.sent[0].Body()), "T40 ALICE");
  EXPECT_EQ(rig.window.pauses, std::vector<uint32_t>(10, 100));
  EXPECT_EQ(rig.window.destroyed, 1);
  EXPECT_TRUE(rig.session.Closing());
  // A closing game handles nothing more.
  rig.Receive("BOB", "", TextPayload(GM_CHAT, "late"));
  EXPECT_EQ(rig.session.Chat().Log().lines[0].Text(), "T40 ALICE");
}

}  // namespace
}  // namespace wz::game::testing
