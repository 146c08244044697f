#pragma once

#include <cstdint>
#include <string>

namespace wz {

// The client area of the game window equals the back buffer: mouse positions are its pixels.
inline constexpr int32_t kClientWidth = 800;
inline constexpr int32_t kClientHeight = 600;

// The keys the game's window procedures act on; every other key arrives as kOther (or kLetter).
enum class Key : uint8_t {
  kOther,
  kLetter,  // an ASCII letter key; the upper-case letter is in WindowEvent::letter
  kEnter,
  kEscape,
  kBackspace,
  kDelete,
  kTab,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kLeftSystem,   // left Windows key
  kRightSystem,  // right Windows key
  kApplication,  // the context-menu key
};

enum class WindowEventKind : uint8_t {
  kMouseMove,       // x, y in back-buffer pixels
  kLeftButtonDown,  // x, y in back-buffer pixels
  kClose,           // the player closes the window
  kMinimised,
  kRestored,
  kExposed,         // the window must be painted again
  kMoved,           // x, y: the client area's new top-left corner on the desktop
  kKeyDown,         // key, letter, alt
  kTextInput,       // text: typed characters, UTF-8
  kTextEditing,     // text: the input method's composition, UTF-8; empty when it ends
};

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::kExposed;
  int32_t x = 0;
  int32_t y = 0;
  Key key = Key::kOther;
  char letter = 0;
  bool alt = false;
  std::string text;
};

// A mouse position limited to the client area, 0..799 x 0..599.
WindowEvent MouseEvent(WindowEventKind kind, int64_t x, int64_t y);

}  // namespace wz
