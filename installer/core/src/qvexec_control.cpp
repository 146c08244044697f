#include "installer/qvexec_control.h"

#include <algorithm>

#include "installer/control_members.h"
#include "installer/page_parameters.h"

namespace wz::installer {

namespace {

MemberAnswer Refuse(HResult result, std::string error) { return {result, std::move(error)}; }

// Without a folder for "C:\" every path a page names would land in the root of the file system.
MemberAnswer RefuseWithoutDrive() {
  return Refuse(kEAccessDenied,
                "No folder stands for C:\\: the host gave no drive root and HOME is not set");
}

}  // namespace

QVExecControl::QVExecControl(InstallFrame::Services services, RegistryStore& registry,
                             std::shared_ptr<InstallBusy> busy, ControlSettings settings,
                             std::function<void()> frame_changed)
    : services_(services),
      busy_(busy),
      settings_(std::move(settings)),
      registry_(registry, settings_.registry_scopes),
      frame_(services, busy, std::move(frame_changed)) {
  for (const auto& member : kMembers) {
    if (member.kind != MemberKind::kMethod && member.kind != MemberKind::kText &&
        member.kind != MemberKind::kFont) {
      numbers_[member.dispid] = member.initial;
    }
  }
}

void QVExecControl::Configure(ControlSettings settings) {
  settings_ = std::move(settings);
  registry_.SetScopes(settings_.registry_scopes);
}

MemberAnswer QVExecControl::GetNumber(int32_t id, int32_t& value) const {
  if (id == dispid::kStatus) {
    value = Status();
    return {};
  }
  const auto found = numbers_.find(id);
  if (found == numbers_.end()) return Refuse(kDispEMemberNotFound, "no such property");
  value = found->second;
  return {};
}

MemberAnswer QVExecControl::PutNumber(int32_t id, int32_t value) {
  const MemberInfo* member = FindMember(id);
  if (member == nullptr || !numbers_.contains(id)) {
    return Refuse(kDispEMemberNotFound, "no such property");
  }
  if (member->read_only) return Refuse(kDispEMemberNotFound, "read-only property");
  switch (member->kind) {
    case MemberKind::kEnum:
      if (value < member->min || value > member->max) {
        return Refuse(kEInvalidArg, "Invalid property value");
      }
      break;
    case MemberKind::kBool:
      value = value != 0 ? -1 : 0;
      break;
    case MemberKind::kShort:
      if (value < INT16_MIN || value > INT16_MAX)
        return Refuse(kEInvalidArg, "Invalid property value");
      break;
    default:
      break;
  }
  numbers_[id] = value;
  return {};
}

RegistryAnswer QVExecControl::GetRegist(const std::string& root, const std::string& key,
                                        const std::string& name) const {
  return registry_.Get(root, key, name);
}

MemberAnswer QVExecControl::SetRegist(const std::string& root, const std::string& key,
                                      const std::string& name, const std::string& value) {
  const RegistryAnswer answer = registry_.Set(root, key, name, value);
  return {answer.result, answer.error};
}

MemberAnswer QVExecControl::Execute(const std::string& root, const std::string& key,
                                    const std::string& name, const std::string& file_name,
                                    const std::string& parameter) {
  const RegistryAnswer folder_name = registry_.Get(root, key, name);
  if (folder_name.result != kSOk) return {folder_name.result, folder_name.error};
  if (settings_.drive_root.empty()) return RefuseWithoutDrive();
  if (!IsBareFileName(file_name)) {
    return Refuse(kEInvalidArg, "The program must be a file name: " + file_name);
  }
  const auto folder = FolderBelowDriveRoot(settings_.drive_root, folder_name.value);
  if (!folder) {
    return Refuse(kEAccessDenied,
                  "No install folder for " + file_name + ": '" + folder_name.value + "'");
  }
  std::string ignored;
  services_.starter.Start(*folder / file_name, SplitCommandLine(parameter), {}, ignored);
  return {};
}

MemberAnswer QVExecControl::FreeInsExe(const std::string& exe_file, const std::string& parameter,
                                       const std::string& ins_file, const std::string& ins_source,
                                       const std::string& ins_path, const std::string& ins_name,
                                       const std::string& ins_desc) {
  if (busy_->busy) return Refuse(kEFail, "An install is already under way");
  if (!IsBareFileName(exe_file)) {
    return Refuse(kEInvalidArg, "The program must be a file name: " + exe_file);
  }
  if (!IsBareFileName(ins_file)) {
    return Refuse(kEInvalidArg, "The install file must be a file name: " + ins_file);
  }
  if (!IsPageDownloadUrl(ins_source)) {
    return Refuse(kEInvalidArg, "Only http and https addresses can be fetched: " + ins_source);
  }
  if (settings_.drive_root.empty()) return RefuseWithoutDrive();
  const auto folder = FolderBelowDriveRoot(settings_.drive_root, ins_path);
  if (!folder) return Refuse(kEAccessDenied, "The install folder leaves the drive: " + ins_path);

  busy_->busy = true;
  InstallOrder order;
  order.name = ins_name;
  order.description = ins_desc;
  order.file_name = ins_file;
  order.source = ins_source;
  order.folder = *folder;
  order.program = *folder / exe_file;
  order.arguments = SplitCommandLine(parameter);
  frame_.Fill(order);

  std::error_code ec;
  if (std::filesystem::is_regular_file(order.program, ec)) {
    frame_.StartProgram();
    return {};
  }
  frame_.BeginInstall();
  return {};
}

void QVExecControl::Cancel() { frame_.Cancel(); }

void QVExecControl::PanelResize(int32_t width, int32_t height) {
  bool resize = true;
  if (sink_ != nullptr) sink_->OnCanResize(width, height, resize);
  // The frame always fills what the panel was offered, whether or not it takes it.
  frame_.Resize(width, height);
  if (!resize) return;
  int32_t min_width = 0;
  int32_t min_height = 0;
  int32_t max_width = 0;
  int32_t max_height = 0;
  if (sink_ != nullptr) sink_->OnConstrainedResize(min_width, min_height, max_width, max_height);
  if (max_width > 0) width = std::min(width, max_width);
  if (max_height > 0) height = std::min(height, max_height);
  width = std::max(width, min_width);
  height = std::max(height, min_height);
  panel_width_ = width;
  panel_height_ = height;
  if (sink_ != nullptr) sink_->OnResize();
}

void QVExecControl::PanelClick() {
  if (sink_ != nullptr) sink_->OnClick();
}

void QVExecControl::PanelDblClick() {
  if (sink_ != nullptr) sink_->OnDblClick();
}

}  // namespace wz::installer
