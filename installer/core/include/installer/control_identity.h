#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace wz::installer {

// The identity of the launcher control library, as pages and the registry know it.
struct Guid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  std::array<uint8_t, 8> data4;
  bool operator==(const Guid&) const = default;
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
std::string GuidText(const Guid& guid);

inline constexpr Guid kLibidQVCtrl = {
    0x65AC8DB9, 0x320D, 0x4295, {0x9E, 0x78, 0x0D, 0x8B, 0x53, 0xB3, 0x0E, 0xC9}};
inline constexpr Guid kIidIQVExec = {
    0xAB644167, 0x7C78, 0x4EE9, {0xAB, 0xED, 0xAC, 0xE0, 0x88, 0x35, 0x4F, 0x2C}};
inline constexpr Guid kIidIQVExecEvents = {
    0xBDFB40EE, 0x19C8, 0x4957, {0xA9, 0xB3, 0x30, 0x58, 0xEA, 0xF1, 0x84, 0xAC}};
inline constexpr Guid kClsidQVExec = {
    0x55A548B3, 0xAFA8, 0x41E3, {0x80, 0x57, 0xFD, 0x24, 0x93, 0x1C, 0x63, 0x88}};
inline constexpr Guid kGuidTxAlignment = {
    0x328036D3, 0x0D5B, 0x4559, {0x8B, 0x9A, 0x7C, 0xF0, 0x90, 0xFB, 0xA8, 0x37}};
inline constexpr Guid kGuidTxBevelCut = {
    0xED1182AC, 0xFC1B, 0x478B, {0xB1, 0x8E, 0x40, 0xA3, 0xE3, 0xEC, 0xA8, 0xDD}};
inline constexpr Guid kGuidTxBorderStyle = {
    0xD2FAD731, 0xB9D0, 0x4769, {0xA5, 0xFE, 0x26, 0x5A, 0xC2, 0xDC, 0xC9, 0xB4}};
inline constexpr Guid kGuidTxDragMode = {
    0x9FCBF489, 0x5DC4, 0x400B, {0x8C, 0x2E, 0x73, 0xE2, 0x00, 0x0C, 0x71, 0x69}};
inline constexpr Guid kGuidTxMouseButton = {
    0xB5B689C4, 0xE86F, 0x4804, {0xA2, 0x4D, 0x0D, 0x95, 0xF2, 0x4B, 0xC3, 0xAA}};
// The standard interfaces the control answers to besides its own.
inline constexpr Guid kIidIUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr Guid kIidIDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr Guid kIidIClassFactory = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// The automation marshaller that serves dual interfaces.
inline constexpr Guid kClsidPSOAInterface = {
    0x00020424, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

inline constexpr std::string_view kProgId = "QVCtrl.QVExec";
inline constexpr std::string_view kControlHelp = "QVExec Control";
inline constexpr std::string_view kLibraryHelp = "QVCtrl Library";
inline constexpr uint32_t kOleMiscStatus = 0x12000;  // simple frame, acts like a label

// Results of the members, with the values of the original platform.
using HResult = int32_t;
inline constexpr HResult kSOk = 0;
inline constexpr HResult kSFalse = 1;
inline constexpr HResult kENotImpl = static_cast<HResult>(0x80004001);
inline constexpr HResult kENoInterface = static_cast<HResult>(0x80004002);
inline constexpr HResult kEPointer = static_cast<HResult>(0x80004003);
inline constexpr HResult kEFail = static_cast<HResult>(0x80004005);
inline constexpr HResult kEAccessDenied = static_cast<HResult>(0x80070005);
inline constexpr HResult kEInvalidArg = static_cast<HResult>(0x80070057);
inline constexpr HResult kDispEMemberNotFound = static_cast<HResult>(0x80020003);
inline constexpr HResult kDispETypeMismatch = static_cast<HResult>(0x80020005);
inline constexpr HResult kDispEUnknownName = static_cast<HResult>(0x80020006);
inline constexpr HResult kDispEBadParamCount = static_cast<HResult>(0x8002000E);
inline constexpr HResult kClassEClassNotAvailable = static_cast<HResult>(0x80040111);

}  // namespace wz::installer
