#include "platform/display/frame_fit.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(FrameFit, TheFrameKeepsItsAspectCentredInTheDrawable) {
  struct Case {
    int32_t width, height;
    Rect frame;
  };
  for (const Case& c : {Case{800, 600, {0, 0, 800, 600}}, Case{1024, 768, {0, 0, 1024, 768}},
                        Case{1920, 1080, {240, 0, 1680, 1080}},
                        Case{1280, 1024, {0, 32, 1280, 992}}, Case{0, 0, {0, 0, 800, 600}}}) {
    EXPECT_EQ(FitFrame(c.width, c.height), c.frame) << c.width << "x" << c.height;
  }
}

TEST(FrameFit, MousePositionsMapIntoTheFrameAndAreClamped) {
  struct Case {
    const char* name;
    int32_t x, y, window_w, window_h, output_w, output_h;
    int32_t frame_x, frame_y;
  };
  for (const Case& c : {
           Case{"window of the frame's size", 123, 456, 800, 600, 800, 600, 123, 456},
           Case{"1024x768 desktop, centre", 512, 384, 1024, 768, 1024, 768, 400, 300},
           Case{"1024x768 desktop, close button corner", 1023, 0, 1024, 768, 1024, 768, 799, 0},
           Case{"1024x768 desktop, near the bottom", 512, 700, 1024, 768, 1024, 768, 400, 546},
           Case{"wide desktop, left border", 100, 540, 1920, 1080, 1920, 1080, 0, 300},
           Case{"wide desktop, right border", 1900, 10, 1920, 1080, 1920, 1080, 799, 5},
           Case{"high-density screen", 400, 300, 800, 600, 1600, 1200, 400, 300},
           Case{"outside the window", -50, 9000, 1024, 768, 1024, 768, 0, 599},
       }) {
    const WindowEvent event = MouseEventInFrame(WindowEventKind::kMouseMove, c.x, c.y, c.window_w,
                                                c.window_h, c.output_w, c.output_h);
    EXPECT_EQ(event.x, c.frame_x) << c.name;
    EXPECT_EQ(event.y, c.frame_y) << c.name;
  }
}

}  // namespace
}  // namespace wz
