#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "platform/display/display_backend.h"
#include "platform/display/game_window.h"

namespace wz {
namespace {

TEST(WindowEventsTest, MousePositionsAreClampedToTheClientArea) {
  struct Case {
    int64_t x, y;
    int32_t want_x, want_y;
  } cases[] = {{0, 0, 0, 0},         {799, 599, 799, 599}, {800, 600, 799, 599},
               {-5, -1, 0, 0},       {400, 9000, 400, 599}, {int64_t(1) << 40, 3, 799, 3}};
  for (const Case& c : cases) {
    const WindowEvent e = MouseEvent(WindowEventKind::kMouseMove, c.x, c.y);
    EXPECT_EQ(e.x, c.want_x);
    EXPECT_EQ(e.y, c.want_y);
  }
}

TEST(HeadlessWindowTest, DeliversPushedEventsInOrderWithClampedMouse) {
  HeadlessWindow window({"Tarvel", true});
  WindowEvent move;
  move.kind = WindowEventKind::kMouseMove;
  move.x = 1000;
  move.y = -3;
  window.PushEvent(move);
  window.Minimise();
  WindowEvent e;
  ASSERT_TRUE(window.PollEvent(e));
  EXPECT_EQ(e.kind, WindowEventKind::kMouseMove);
  EXPECT_EQ(e.x, 799);
  EXPECT_EQ(e.y, 0);
  ASSERT_TRUE(window.PollEvent(e));
  EXPECT_EQ(e.kind, WindowEventKind::kMinimised);
  EXPECT_FALSE(window.PollEvent(e));
  EXPECT_EQ(window.Caption(), "Tarvel");
  EXPECT_EQ(window.ClientAreaOnScreen(), (Rect{0, 0, 800, 600}));
}

// The wait ends on a pending event or a readable descriptor at once, else after its time. "At
// once" is told from "after its time" by a time no machine's slowness reaches.
TEST(HeadlessWindowTest, WaitsForAnEventTheDescriptorOrTheTime) {
  constexpr uint32_t kLongMs = 30000;
  using Clock = std::chrono::steady_clock;
  auto waited_ms = [](HeadlessWindow& window, uint32_t timeout, int fd) {
    const auto start = Clock::now();
    window.WaitForEvents(timeout, fd);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  };
  HeadlessWindow window({});
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  EXPECT_GE(waited_ms(window, 30, pipe_ends[0]), 25);
  window.PushEvent({});
  EXPECT_LT(waited_ms(window, kLongMs, pipe_ends[0]), kLongMs) << "an event is pending";
  WindowEvent event;
  ASSERT_TRUE(window.PollEvent(event));
  ASSERT_EQ(::write(pipe_ends[1], "x", 1), 1);
  EXPECT_LT(waited_ms(window, kLongMs, pipe_ends[0]), kLongMs) << "a message came";
  EXPECT_GE(waited_ms(window, 20, -1), 15) << "no descriptor: the time alone";
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
}

TEST(DisplayBackendTest, EnvironmentChoosesTheBackend) {
  struct Case {
    const char* headless;
    const char* driver;
    const char* display;
    std::optional<DisplayBackend> want;
  } cases[] = {
      {nullptr, nullptr, nullptr, DisplayBackend::kSdl},
      {"1", nullptr, nullptr, DisplayBackend::kHeadless},
      {"0", nullptr, nullptr, DisplayBackend::kSdl},
      {nullptr, "dummy", nullptr, DisplayBackend::kHeadless},
      {nullptr, "x11", "headless", DisplayBackend::kHeadless},
      {nullptr, nullptr, "sdl", DisplayBackend::kSdl},
      {nullptr, nullptr, "vulkan", std::nullopt},
  };
  for (const Case& c : cases) {
    const Result<DisplayBackend> chosen = ChooseDisplayBackend(c.headless, c.driver, c.display);
    EXPECT_EQ(chosen.Ok() ? std::optional(*chosen) : std::nullopt, c.want);
    EXPECT_EQ(chosen.Error().empty(), c.want.has_value());
  }
}

TEST(DisplayBackendTest, EnvironmentChoosesHowFramesReachTheWindow) {
  struct Case {
    const char* present;
    std::optional<PresentPath> want;
  } cases[] = {
      {nullptr, PresentPath::kAuto},
      {"", PresentPath::kAuto},
      {"surface", PresentPath::kWindowSurface},
      {"renderer", PresentPath::kRenderer},
      {"opengl", std::nullopt},
      {"Surface", std::nullopt},
  };
  for (const Case& c : cases) {
    const Result<PresentPath> chosen = ChoosePresentPath(c.present);
    EXPECT_EQ(chosen.Ok() ? std::optional(*chosen) : std::nullopt, c.want)
        << (c.present ? c.present : "unset");
    EXPECT_EQ(chosen.Error().empty(), c.want.has_value());
  }
}

}  // namespace
}  // namespace wz
