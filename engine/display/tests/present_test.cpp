#include "engine/display/present.h"

#include <gtest/gtest.h>

#include "engine/display/display_setup.h"
#include "engine/files/image_writer.h"
#include "platform/display/display_result.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

constexpr uint16_t kCursorW = 24;
constexpr uint16_t kCursorH = 28;
constexpr uint32_t kSentinel = 0xDEAD;
constexpr uint32_t kCursorPixel = 0xF800;  // red, the only colour of the cursor pictures

// Cursor pictures with a transparent checkerboard corner, so both key and drawn pixels show.
bool CursorInked(int x, int y) { return !(x < 8 && y < 8 && (x + y) % 2 == 0); }

uint32_t BackPixel(int x, int y) { return uint32_t((x * 7 + y * 131) & 0xFFFF) | 1u; }

class PresentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_ / "Image");
    std::vector<PaletteEntry> palette = {{0, 0, 0, 0}, {0, 0, 255, 0}};
    std::vector<uint8_t> pixels(kCursorW * kCursorH);
    for (int y = 0; y < kCursorH; ++y)
      for (int x = 0; x < kCursorW; ++x) pixels[y * kCursorW + x] = CursorInked(x, y) ? 1 : 0;
    for (const char* name : {"Mouse00.qli", "Mouse01.qli", "Mouse02.qli"}) {
      WriteImageFile(root_ / "Image" / name,
                     *MakePaletteImage(kCursorW, kCursorH, 0, palette, pixels));
    }
    paths_.emplace(root_);
  }
  void TearDown() override {
    ReleaseDisplay(display_);
  }

  void Init(bool japanese) {
    ASSERT_EQ(InitDisplay(display_, {window_, *paths_, clock_, text_}, {false, japanese}), kDisplayOk);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const Rect px{x, y, x + 1, y + 1};
        display_.back_buffer->Fill(&px, BackPixel(x, y));
      }
    }
    display_.primary->Fill(nullptr, kSentinel);
  }

  // What the primary must show at (x, y) outside the chat box: the cursor where it is inked,
  // else the frame.
  uint32_t Expected(int x, int y) const {
    const int cx = x - cursor_.x, cy = y - cursor_.y;
    const bool on_cursor = cursor_.visible && cx >= 0 && cy >= 0 && cx < kCursorW && cy < kCursorH;
    return on_cursor && CursorInked(cx, cy) ? kCursorPixel : BackPixel(x, y);
  }

  // A present of an active, ready display with the fixture's cursor.
  PresentConditions WithCursor() const {
    PresentConditions conditions;
    conditions.cursor = cursor_;
    return conditions;
  }

  const test::TempFolder folder_{"wz-present"};
  const std::filesystem::path root_ = folder_.Path();
  std::optional<InstallPaths> paths_;
  HeadlessWindow window_{{"Tarvel", false}};
  VirtualClock clock_;
  TextRenderer text_{"JPN"};
  DisplayDevice display_;
  Cursor cursor_;
};

TEST_F(PresentTest, WithoutCursorTheWholeFrameIsCopied) {
  Init(false);
  ASSERT_EQ(PresentBackBuffer(display_, {}), kDisplayOk);
  for (int y = 0; y < 600; y += 7)
    for (int x = 0; x < 800; x += 3) ASSERT_EQ(display_.primary->ReadPixel(x, y), BackPixel(x, y));
}

TEST_F(PresentTest, BandsAndCursorCoverTheFrameExactlyWherEverTheCursorIs) {
  Init(false);
  cursor_.visible = 1;
  const struct {
    uint16_t x, y;
  } positions[] = {{0, 0}, {400, 300}, {790, 10}, {5, 590}, {799, 599}, {776, 572}};
  for (const auto& p : positions) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    display_.primary->Fill(nullptr, kSentinel);
    cursor_.x = p.x;
    cursor_.y = p.y;
    cursor_.frame = 2;
    ASSERT_EQ(PresentBackBuffer(display_, WithCursor()), kDisplayOk);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) ASSERT_EQ(display_.primary->ReadPixel(x, y), Expected(x, y)) << x << "," << y;
  }
  // The cursor is composed on the side: the back buffer keeps the frame.
  EXPECT_EQ(display_.back_buffer->ReadPixel(0, 0), BackPixel(0, 0));
}

TEST_F(PresentTest, JapaneseBoxIsLeftAloneAndTheCursorCutAtItsEdges) {
  Init(true);
  cursor_.visible = 1;
  const Rect box = kChatEditBoxRect;
  const struct {
    uint16_t x, y;
  } positions[] = {{100, 560}, {100, 580}, {300, 100}, {600, 575}, {0, 0}};
  for (const auto& p : positions) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    display_.primary->Fill(nullptr, kSentinel);
    cursor_.x = p.x;
    cursor_.y = p.y;
    display_.edit_box.changed = false;  // nothing to paint: the box must stay as it was
    ASSERT_EQ(PresentBackBuffer(display_, WithCursor()), kDisplayOk);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const bool in_box = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        ASSERT_EQ(display_.primary->ReadPixel(x, y), in_box ? kSentinel : Expected(x, y))
            << x << "," << y;
      }
    }
  }
}

TEST_F(PresentTest, BoxIsPaintedAfterLoadingOnceAndWhenItsTextChanges) {
  Init(true);
  const Rect box = kChatEditBoxRect;
  auto at_box = [&] { return display_.primary->ReadPixel(box.left + 1, box.top + 1); };

  ASSERT_EQ(PresentBackBuffer(display_, {true, true, true, {}}), kDisplayOk);
  EXPECT_EQ(at_box(), BackPixel(box.left + 1, box.top + 1));  // the loading picture covers it
  EXPECT_EQ(display_.edit_box_overdrawn, 1);

  ASSERT_EQ(PresentBackBuffer(display_, {}), kDisplayOk);
  EXPECT_EQ(at_box(), 0u);  // painted: black
  EXPECT_EQ(display_.edit_box_overdrawn, 0);
  const Rect spot{box.left + 1, box.top + 1, box.left + 2, box.top + 2};
  display_.primary->Fill(&spot, kSentinel);
  ASSERT_EQ(PresentBackBuffer(display_, {}), kDisplayOk);
  EXPECT_EQ(at_box(), kSentinel);  // not painted again

  SetChatEditBox(display_, "abc", 3);
  ASSERT_EQ(PresentBackBuffer(display_, {}), kDisplayOk);
  EXPECT_EQ(at_box(), 0u);
  int white = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) white += display_.primary->ReadPixel(x, y) == 0xFFFF;
  EXPECT_GT(white, 20);  // text and caret
}

TEST_F(PresentTest, PresentFrameShowsOnlyAnActiveReadyDisplayAndRestoresLostSurfaces) {
  Init(false);
  Presenter& presenter = window_.GetPresenter();
  EXPECT_EQ(PresentFrame(display_, {false, true, false, {}}), kDisplayOk);
  EXPECT_EQ(PresentFrame(display_, {true, false, false, {}}), kDisplayOk);
  EXPECT_EQ(presenter.PresentedFrames(), 0u);
  EXPECT_EQ(PresentFrame(display_, {}), kDisplayOk);
  EXPECT_EQ(presenter.PresentedFrames(), 1u);
  EXPECT_EQ(display_.primary->ReadPixel(10, 10), BackPixel(10, 10));

  display_.back_buffer->MarkLost();
  EXPECT_EQ(PresentFrame(display_, {}), kDisplayOk);
  EXPECT_FALSE(display_.back_buffer->IsLost());
  EXPECT_EQ(presenter.PresentedFrames(), 1u);
}

TEST_F(PresentTest, NoPrimaryIsAFailure) {
  EXPECT_EQ(PresentBackBuffer(display_, {}), kDisplayErrGeneric);
  EXPECT_EQ(PresentFrame(display_, {}), kDisplayOk);
}

}  // namespace
}  // namespace wz
