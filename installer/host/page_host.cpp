#include "page_host.h"

#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "installer/control_members.h"
#include "installer/views/installer_style.h"

namespace wz::installer {

// The control's panel: paints its ground and caption behind the install frame and reports
// clicks to the control.
class PageHost::Panel final : public QFrame {
 public:
  Panel(QWidget* parent, QVExec* control) : QFrame(parent), control_(control) {}
  QString caption;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    installer_style::PaintPagePanel(painter, rect(), caption);
  }
  void mousePressEvent(QMouseEvent*) override { QVExec_PanelClick(control_); }
  void mouseDoubleClickEvent(QMouseEvent*) override { QVExec_PanelDblClick(control_); }

 private:
  QVExec* control_;
};

PageHost::PageHost(const std::string& drive_root, const std::string& registry_scopes)
    : timers_([this](int id) { QVExec_OnTimer(control_, id); }) {
  setWindowTitle("qvhost");
  void* factory = nullptr;
  void* object = nullptr;
  if (DllGetClassObject(&QV_CLSID_QVExec, &QV_IID_IClassFactory, &factory) != QV_S_OK) return;
  const QVResult made = QVClassFactory_CreateInstance(static_cast<QVClassFactory*>(factory),
                                                      &QV_IID_IQVExec, &object);
  QVClassFactory_Release(static_cast<QVClassFactory*>(factory));
  if (made != QV_S_OK) return;
  control_ = static_cast<QVExec*>(object);
  const QVHostSite site{
      this,
      [](void* self, int32_t id, uint32_t ms) {
        static_cast<PageHost*>(self)->timers_.Start(id, ms);
      },
      [](void* self, int32_t id) { static_cast<PageHost*>(self)->timers_.Stop(id); },
      [](void* self) { static_cast<PageHost*>(self)->Repaint(); }};
  const QVHostSettings settings{drive_root.c_str(), registry_scopes.c_str()};
  if (QVExec_SetHostSite(control_, &site, &settings) != QV_S_OK) {
    std::fprintf(stderr, "qvhost: %s\n", QVExec_GetErrorInfo(control_));
    QVExec_Release(control_);
    control_ = nullptr;
    return;
  }
  panel_ = new Panel(this, control_);
  frame_ = new InstallFrameWidget(panel_, [this] { QVExec_FrameCancelClick(control_); });
  resize(466 + 2 * 16, 104 + 2 * 16);
  Repaint();
}

PageHost::~PageHost() {
  if (control_ != nullptr) {
    QVExec_Cancel(control_);
    QVExec_Release(control_);
  }
}

void PageHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (panel_ == nullptr) return;
  panel_->setGeometry(16, 16, width() - 32, height() - 32);
  QVExec_PanelResize(control_, panel_->width(), panel_->height());
}

void PageHost::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  installer_style::PaintGround(painter, rect());
}

void PageHost::Repaint() {
  if (frame_ == nullptr) return;
  QVFrameState state{};
  if (QVExec_GetFrameState(control_, &state) != QV_S_OK) return;
  InstallFrameLook look;
  look.message = state.message;
  look.progress = state.progress;
  look.bar_position = state.bar_position;
  look.bar_maximum = state.bar_maximum;
  look.visible = state.visible != 0;
  look.width = state.width;
  look.height = state.height;
  look.phase = static_cast<InstallPhase>(state.phase);
  look.detail = state.detail;
  frame_->ShowLook(look);
  WatchInstall(state);
}

void PageHost::WatchInstall(const QVFrameState& state) {
  const int32_t before = phase_;
  phase_ = state.phase;
  if (phase_ != before) {
    if (phase_ == QV_PHASE_STARTING) {
      install_seen_ = true;
      install_failed_ = false;
      install_ended_ = false;
    } else if (phase_ == QV_PHASE_STARTED) {
      std::printf("FreeInsExe: %s\n", install_seen_ ? "installed; the program was started"
                                                     : "the program was started");
      install_failed_ = false;
      install_ended_ = true;
    } else if (phase_ == QV_PHASE_FAILED) {
      std::printf("FreeInsExe: failed: %s %s%s%s\n", state.message, state.progress,
                  state.detail[0] != '\0' ? " - " : "", state.detail);
      install_failed_ = true;
      install_ended_ = true;
    } else if (phase_ == QV_PHASE_CANCELLED) {
      std::printf("FreeInsExe: cancelled\n");
      install_failed_ = false;
      install_ended_ = true;
    }
    std::fflush(stdout);
  }
  CloseIfInstallEnded();
}

void PageHost::CloseWhenInstallEnds(std::function<void(int)> close) {
  close_ = std::move(close);
  CloseIfInstallEnded();
}

void PageHost::CloseIfInstallEnded() {
  if (!close_ || !install_ended_) return;
  QVFrameState state{};
  int32_t status = 0;
  if (QVExec_GetFrameState(control_, &state) != QV_S_OK || state.visible != 0) return;
  if (QVExec_get_Status(control_, &status) != QV_S_OK || status != 0) return;
  // Later, so that the control is not freed inside its own call.
  const int code = install_failed_ ? 1 : 0;
  auto close = std::move(close_);
  close_ = nullptr;
  QTimer::singleShot(0, this, [close, code] { close(code); });
}

bool PageHost::Report(const char* what, QVResult result) {
  if (result == QV_S_OK) return true;
  std::printf("%s: error 0x%08X %s\n", what, static_cast<uint32_t>(result),
              QVExec_GetErrorInfo(control_));
  std::fflush(stdout);
  return false;
}

bool PageHost::Run(const std::vector<HostCommand>& commands) {
  bool ok = true;
  for (const auto& command : commands) {
    if (quit_) break;
    ok = Do(command) && ok;
  }
  return ok;
}

bool PageHost::Do(const HostCommand& c) {
  const auto number = [](const std::string& text) { return std::atoi(text.c_str()); };
  if (c.verb == "set") return Set(c.args[0], c.args[1]);
  if (c.verb == "get") return Get(c.args[0]);
  if (c.verb == "call") return Call(c.args);
  if (c.verb == "resize") {
    resize(number(c.args[0]) + 32, number(c.args[1]) + 32);
    return true;
  }
  if (c.verb == "click") return Report("click", QVExec_PanelClick(control_));
  if (c.verb == "dblclick") return Report("dblclick", QVExec_PanelDblClick(control_));
  if (c.verb == "cancel-button") return Report("cancel-button", QVExec_FrameCancelClick(control_));
  if (c.verb == "wait-idle") {
    WaitIdle(c.args.empty() ? 60 : number(c.args[0]));
    int32_t status = 0;
    QVExec_get_Status(control_, &status);
    return status == 0;
  }
  if (c.verb == "sleep") {
    Sleep(number(c.args[0]));
    return true;
  }
  if (c.verb == "screenshot") {
    Sleep(50);  // let pending repaints land
    const bool saved = grab().save(QString::fromStdString(c.args[0]), "PNG");
    if (!saved) std::printf("screenshot: cannot write %s\n", c.args[0].c_str());
    return saved;
  }
  if (c.verb == "register") return Report("register", DllRegisterServer());
  if (c.verb == "unregister") return Report("unregister", DllUnregisterServer());
  if (c.verb == "quit") quit_ = true;
  return true;
}

bool PageHost::Set(const std::string& name, const std::string& value) {
  const MemberInfo* member = FindMember(std::string_view(name));
  if (member == nullptr || member->kind == MemberKind::kMethod) {
    std::printf("set %s: no such property\n", name.c_str());
    return false;
  }
  QVVariant v{};
  if (member->kind == MemberKind::kText) {
    v.vt = QV_VT_BSTR;
    v.text = const_cast<char*>(value.c_str());
  } else if (member->kind == MemberKind::kFont) {
    v.vt = QV_VT_FONT;
    const size_t comma = value.find(',');
    std::strncpy(v.font.name, value.substr(0, comma).c_str(), sizeof v.font.name - 1);
    v.font.height = comma == std::string::npos ? -11 : std::atoi(value.c_str() + comma + 1);
  } else {
    v.vt = member->kind == MemberKind::kBool ? QV_VT_BOOL : QV_VT_I4;
    v.number = value == "true"    ? -1
               : value == "false" ? 0
                                  : static_cast<int32_t>(std::strtol(value.c_str(), nullptr, 0));
  }
  const bool ok =
      Report(("set " + name).c_str(),
             QVExec_Invoke(control_, member->dispid, QV_DISPATCH_PROPERTYPUT, &v, 1, nullptr));
  if (ok && member->kind == MemberKind::kText) {
    panel_->caption = QString::fromStdString(value);
    panel_->update();
  }
  return ok;
}

bool PageHost::Get(const std::string& name) {
  int32_t id = 0;
  if (!Report(("get " + name).c_str(), QVExec_GetIDsOfNames(control_, name.c_str(), &id)))
    return false;
  QVVariant result{};
  if (!Report(("get " + name).c_str(),
              QVExec_Invoke(control_, id, QV_DISPATCH_PROPERTYGET, nullptr, 0, &result))) {
    return false;
  }
  if (result.vt == QV_VT_BSTR) {
    std::printf("%s = %s\n", name.c_str(), result.text);
  } else if (result.vt == QV_VT_FONT) {
    std::printf("%s = %s,%d\n", name.c_str(), result.font.name, result.font.height);
  } else {
    std::printf("%s = %d\n", name.c_str(), result.number);
  }
  std::fflush(stdout);
  QVVariantClear(&result);
  return true;
}

bool PageHost::Call(const std::vector<std::string>& words) {
  const std::string& name = words[0];
  int32_t id = 0;
  if (!Report(("call " + name).c_str(), QVExec_GetIDsOfNames(control_, name.c_str(), &id))) {
    return false;
  }
  std::vector<QVVariant> args;
  for (size_t i = 1; i < words.size(); ++i) {
    QVVariant v{};
    v.vt = QV_VT_BSTR;
    v.text = const_cast<char*>(words[i].c_str());
    args.push_back(v);
  }
  QVVariant result{};
  const QVResult code = QVExec_Invoke(control_, id, QV_DISPATCH_METHOD, args.data(),
                                      static_cast<uint32_t>(args.size()), &result);
  if (!Report(("call " + name).c_str(), code)) return false;
  if (result.vt == QV_VT_BSTR) {
    std::printf("%s = %s\n", name.c_str(), result.text);
  } else if (id == QV_DISPID_FreeInsExe) {
    // The install runs on after the call; its end is printed when it comes.
    if (phase_ != QV_PHASE_STARTED && phase_ != QV_PHASE_FAILED) {
      std::printf("FreeInsExe: installing (the end follows)\n");
    }
  } else {
    std::printf("%s: ok\n", name.c_str());
  }
  std::fflush(stdout);
  QVVariantClear(&result);
  return true;
}

void PageHost::WaitIdle(int seconds) {
  QEventLoop loop;
  QTimer poll;
  QTimer limit;
  connect(&poll, &QTimer::timeout, &loop, [&] {
    int32_t status = 0;
    QVExec_get_Status(control_, &status);
    if (status == 0) loop.quit();
  });
  connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(20);
  limit.start(seconds * 1000);
  loop.exec();
}

void PageHost::Sleep(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace wz::installer
