#include "installer/control_members.h"

#include <cstdio>

#include "installer/control_identity.h"
#include "platform/base/install_paths.h"

namespace wz::installer {

const MemberInfo* FindMember(int32_t id) {
  for (const auto& member : kMembers) {
    if (member.dispid == id) return &member;
  }
  return nullptr;
}

const MemberInfo* FindMember(std::string_view name) {
  for (const auto& member : kMembers) {
    if (EqualsIgnoringAsciiCase(member.name, name)) return &member;
  }
  return nullptr;
}

std::string GuidText(const Guid& g) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1,
                g.data2, g.data3, g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4],
                g.data4[5], g.data4[6], g.data4[7]);
  return text;
}

}  // namespace wz::installer
