#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace wz::installer {

// Dispatch ids of the control's members and events.
namespace dispid {
inline constexpr int32_t kAlignment = 1;
inline constexpr int32_t kAutoSize = 2;
inline constexpr int32_t kBevelInner = 3;
inline constexpr int32_t kBevelOuter = 4;
inline constexpr int32_t kBorderStyle = 5;
inline constexpr int32_t kCaption = -518;
inline constexpr int32_t kColor = -501;
inline constexpr int32_t kCtl3D = 6;
inline constexpr int32_t kUseDockManager = 7;
inline constexpr int32_t kDockSite = 8;
inline constexpr int32_t kDragCursor = 9;
inline constexpr int32_t kDragMode = 10;
inline constexpr int32_t kEnabled = -514;
inline constexpr int32_t kFullRepaint = 11;
inline constexpr int32_t kFont = -512;
inline constexpr int32_t kLocked = 12;
inline constexpr int32_t kParentColor = 13;
inline constexpr int32_t kParentCtl3D = 14;
inline constexpr int32_t kVisible = 15;
inline constexpr int32_t kDoubleBuffered = 16;
inline constexpr int32_t kVisibleDockClientCount = 17;
inline constexpr int32_t kCursor = 26;
inline constexpr int32_t kExecute = 33;
inline constexpr int32_t kFreeInsExe = 34;
inline constexpr int32_t kGetRegist = 35;
inline constexpr int32_t kSetRegist = 37;
inline constexpr int32_t kCancel = 18;
inline constexpr int32_t kStatus = 19;

inline constexpr int32_t kOnCanResize = 1;
inline constexpr int32_t kOnClick = 2;
inline constexpr int32_t kOnConstrainedResize = 3;
inline constexpr int32_t kOnDblClick = 7;
inline constexpr int32_t kOnResize = 16;
}  // namespace dispid

enum class MemberKind : uint8_t {
  kEnum,   // a number within [min, max]
  kBool,   // -1 true, 0 false; a put takes any non-zero value as true
  kShort,  // a 16-bit number (cursor numbers)
  kColor,  // an OLE colour
  kLong,   // a 32-bit number
  kText,   // a text (the caption)
  kFont,   // a face with its height and styles
  kMethod,
};

struct MemberInfo {
  std::string_view name;
  int32_t dispid;
  MemberKind kind;
  bool read_only = false;
  int32_t min = 0;  // for kEnum
  int32_t max = 0;
  int32_t initial = 0;    // the value a new control starts with
  int32_t arguments = 0;  // for kMethod
};

// A new panel's colour: the system's button face colour, as an OLE system colour index.
inline constexpr int32_t kColorButtonFace = static_cast<int32_t>(0x8000000F);
inline constexpr int32_t kCursorDrag = -12;

// Every member of the control's interface, in the interface's order.
inline constexpr MemberInfo kMembers[] = {
    {"Alignment", dispid::kAlignment, MemberKind::kEnum, false, 0, 2, 2},
    {"AutoSize", dispid::kAutoSize, MemberKind::kBool},
    {"BevelInner", dispid::kBevelInner, MemberKind::kEnum, false, 0, 3, 0},
    {"BevelOuter", dispid::kBevelOuter, MemberKind::kEnum, false, 0, 3, 0},
    {"BorderStyle", dispid::kBorderStyle, MemberKind::kEnum, false, 0, 1, 0},
    {"Caption", dispid::kCaption, MemberKind::kText},
    {"Color", dispid::kColor, MemberKind::kColor, false, 0, 0, kColorButtonFace},
    {"Ctl3D", dispid::kCtl3D, MemberKind::kBool, false, 0, 0, -1},
    {"UseDockManager", dispid::kUseDockManager, MemberKind::kBool},
    {"DockSite", dispid::kDockSite, MemberKind::kBool},
    {"DragCursor", dispid::kDragCursor, MemberKind::kShort, false, 0, 0, kCursorDrag},
    {"DragMode", dispid::kDragMode, MemberKind::kEnum, false, 0, 1, 0},
    {"Enabled", dispid::kEnabled, MemberKind::kBool, false, 0, 0, -1},
    {"FullRepaint", dispid::kFullRepaint, MemberKind::kBool, false, 0, 0, -1},
    {"Font", dispid::kFont, MemberKind::kFont},
    {"Locked", dispid::kLocked, MemberKind::kBool},
    {"ParentColor", dispid::kParentColor, MemberKind::kBool},
    {"ParentCtl3D", dispid::kParentCtl3D, MemberKind::kBool, false, 0, 0, -1},
    {"Visible", dispid::kVisible, MemberKind::kBool, false, 0, 0, -1},
    {"DoubleBuffered", dispid::kDoubleBuffered, MemberKind::kBool},
    {"VisibleDockClientCount", dispid::kVisibleDockClientCount, MemberKind::kLong, true},
    {"Cursor", dispid::kCursor, MemberKind::kShort},
    {"Execute", dispid::kExecute, MemberKind::kMethod, false, 0, 0, 0, 5},
    {"FreeInsExe", dispid::kFreeInsExe, MemberKind::kMethod, false, 0, 0, 0, 7},
    {"GetRegist", dispid::kGetRegist, MemberKind::kMethod, false, 0, 0, 0, 3},
    {"SetRegist", dispid::kSetRegist, MemberKind::kMethod, false, 0, 0, 0, 4},
    {"Cancel", dispid::kCancel, MemberKind::kMethod, false, 0, 0, 0, 0},
    {"Status", dispid::kStatus, MemberKind::kLong, true},
};

// The member of a dispatch id, or of a name (without regard to case, as scripts call them).
const MemberInfo* FindMember(int32_t id);
const MemberInfo* FindMember(std::string_view name);

}  // namespace wz::installer
