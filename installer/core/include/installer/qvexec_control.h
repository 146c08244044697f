#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "installer/control_identity.h"
#include "installer/install_frame.h"
#include "installer/page_registry.h"

namespace wz::installer {

// What the hosting program decides, never the page.
struct ControlSettings {
  // The folder that stands for "C:\"; without one, Execute and FreeInsExe refuse.
  std::filesystem::path drive_root;
  std::vector<RegistryScope> registry_scopes = DefaultRegistryScopes();
};

struct PanelFont {
  std::string name = "MS Sans Serif";
  int32_t height = -11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool operator==(const PanelFont&) const = default;
};

// The connected event sink. By-reference arguments may be changed by the sink.
class ControlEvents {
 public:
  virtual ~ControlEvents() = default;
  virtual void OnCanResize(int32_t& new_width, int32_t& new_height, bool& resize) = 0;
  virtual void OnClick() = 0;
  virtual void OnConstrainedResize(int32_t& min_width, int32_t& min_height, int32_t& max_width,
                                   int32_t& max_height) = 0;
  virtual void OnDblClick() = 0;
  virtual void OnResize() = 0;
};

struct MemberAnswer {
  HResult result = kSOk;
  std::string error;
};

// The launcher control: a panel whose appearance a page sets, that hosts the install frame,
// reads and writes registry values for the page, and starts or installs a program.
class QVExecControl {
 public:
  QVExecControl(InstallFrame::Services services, RegistryStore& registry,
                std::shared_ptr<InstallBusy> busy, ControlSettings settings,
                std::function<void()> frame_changed);

  // The host's settings may come after the control was made.
  void Configure(ControlSettings settings);

  // Panel properties (every kind but kText and kFont).
  MemberAnswer GetNumber(int32_t id, int32_t& value) const;
  MemberAnswer PutNumber(int32_t id, int32_t value);
  const std::string& Caption() const { return caption_; }
  void PutCaption(std::string caption) { caption_ = std::move(caption); }
  const PanelFont& Font() const { return font_; }
  void PutFont(PanelFont font) { font_ = std::move(font); }

  MemberAnswer Execute(const std::string& root, const std::string& key, const std::string& name,
                       const std::string& file_name, const std::string& parameter);
  MemberAnswer FreeInsExe(const std::string& exe_file, const std::string& parameter,
                          const std::string& ins_file, const std::string& ins_source,
                          const std::string& ins_path, const std::string& ins_name,
                          const std::string& ins_desc);
  RegistryAnswer GetRegist(const std::string& root, const std::string& key,
                           const std::string& name) const;
  MemberAnswer SetRegist(const std::string& root, const std::string& key, const std::string& name,
                         const std::string& value);
  void Cancel();
  int32_t Status() const { return busy_->busy ? 1 : 0; }

  void SetEventSink(ControlEvents* sink) { sink_ = sink; }

  // What the panel's window reports.
  void PanelResize(int32_t width, int32_t height);
  void PanelClick();
  void PanelDblClick();
  int32_t PanelWidth() const { return panel_width_; }
  int32_t PanelHeight() const { return panel_height_; }

  InstallFrame& Frame() { return frame_; }
  const InstallFrame& Frame() const { return frame_; }

 private:
  InstallFrame::Services services_;
  std::shared_ptr<InstallBusy> busy_;
  ControlSettings settings_;
  PageRegistry registry_;
  InstallFrame frame_;
  ControlEvents* sink_ = nullptr;
  std::map<int32_t, int32_t> numbers_;
  std::string caption_;
  PanelFont font_;
  int32_t panel_width_ = 0;
  int32_t panel_height_ = 0;
};

}  // namespace wz::installer
