// The C interface of the launcher control over QVExecControl: identity, class object, reference
// counts, late-bound and typed calls, events, and registration into this system's registry.
#include "qvctrl/qvctrl.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "installer/control_identity.h"
#include "installer/control_members.h"
#include "installer/qvexec_control.h"
#include "platform/net/archive_extraction.h"
#include "platform/net/http_download.h"
#include "platform/net/program_start.h"
#include "registration.h"

namespace wz::installer {
namespace {

QVGuid ToC(const Guid& g) {
  QVGuid out{g.data1, g.data2, g.data3, {}};
  std::memcpy(out.data4, g.data4.data(), sizeof out.data4);
  return out;
}

bool Same(const QVGuid* a, const Guid& b) {
  if (a == nullptr) return false;
  const QVGuid c = ToC(b);
  return std::memcmp(a, &c, sizeof c) == 0;
}

// What one loaded library shares between its controls: the install flag and the count of live
// objects that DllCanUnloadNow answers from.
struct LibraryState {
  std::shared_ptr<InstallBusy> busy = std::make_shared<InstallBusy>();
  std::atomic<int> objects{0};
};

LibraryState& Library() {
  static LibraryState state;
  return state;
}

char* CopyString(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

std::string Text(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// The types of QVExec's members are not file-local: QVExec itself is global for the C interface,
// and a global type may not hold members of file-local types once sources are combined. The
// library exports only the C interface, so these stay inside it.

class SiteTimers final : public WindowTimers {
 public:
  void Start(int id, uint32_t interval_ms) override {
    if (site.start_timer != nullptr) site.start_timer(site.context, id, interval_ms);
  }
  void Stop(int id) override {
    if (site.stop_timer != nullptr) site.stop_timer(site.context, id);
  }
  QVHostSite site{};
};

// Passes the panel's events to the connected C sink, by-reference arguments in and out.
class SinkEvents final : public ControlEvents {
 public:
  void OnCanResize(int32_t& width, int32_t& height, bool& resize) override {
    QVVariant args[3] = {Number(QV_VT_I4, width), Number(QV_VT_I4, height),
                         Number(QV_VT_BOOL, resize ? -1 : 0)};
    Fire(dispid::kOnCanResize, args, 3);
    width = args[0].number;
    height = args[1].number;
    resize = args[2].number != 0;
  }
  void OnClick() override { Fire(dispid::kOnClick, nullptr, 0); }
  void OnConstrainedResize(int32_t& min_width, int32_t& min_height, int32_t& max_width,
                           int32_t& max_height) override {
    QVVariant args[4] = {Number(QV_VT_I4, min_width), Number(QV_VT_I4, min_height),
                         Number(QV_VT_I4, max_width), Number(QV_VT_I4, max_height)};
    Fire(dispid::kOnConstrainedResize, args, 4);
    min_width = args[0].number;
    min_height = args[1].number;
    max_width = args[2].number;
    max_height = args[3].number;
  }
  void OnDblClick() override { Fire(dispid::kOnDblClick, nullptr, 0); }
  void OnResize() override { Fire(dispid::kOnResize, nullptr, 0); }

  QVEventSink sink{};

 private:
  static QVVariant Number(int32_t vt, int32_t value) {
    QVVariant v{};
    v.vt = vt;
    v.number = value;
    return v;
  }
  void Fire(int32_t id, QVVariant* args, uint32_t count) {
    if (sink.invoke != nullptr) sink.invoke(sink.context, id, args, count);
  }
};

namespace {

// The user's home folder; none when HOME is not set to an absolute path, and then only a drive
// root from the host lets the control install or start anything.
std::filesystem::path DefaultDriveRoot() {
  const char* home = std::getenv("HOME");
  return home != nullptr && home[0] == '/' ? std::filesystem::path(home) : std::filesystem::path();
}

}  // namespace
}  // namespace wz::installer

// The C interface's entries below are global; what they call is the installer's.
using namespace wz::installer;

struct QVClassFactory {
  std::atomic<uint32_t> references{1};
};

struct QVExec {
  QVExec()
      : registry(wz::RegistryStore::DefaultFolder()),
        control({downloader, unpacker, starter, timers}, registry, Library().busy,
                ControlSettings{DefaultDriveRoot(), DefaultRegistryScopes()}, [this] {
                  if (timers.site.frame_changed != nullptr) {
                    timers.site.frame_changed(timers.site.context);
                  }
                }) {
    control.SetEventSink(&events);
  }

  std::atomic<uint32_t> references{1};
  SiteTimers timers;
  SinkEvents events;
  wz::CurlDownloader downloader;
  wz::ZipUnpacker unpacker;
  wz::SpawnProgramStarter starter;
  wz::RegistryStore registry;
  QVExecControl control;
  uint32_t next_cookie = 1;
  uint32_t cookie = 0;
  std::string error;
  std::string frame_message;
  std::string frame_progress;
  std::string frame_detail;
};

namespace wz::installer {
namespace {

// Every entry runs under this guard: an exception becomes a failing result with its message as
// the error information, as the page's script host expects of a control.
template <typename Body>
QVResult Guarded(QVExec* control, Body body) {
  if (control == nullptr) return QV_E_POINTER;
  control->error.clear();
  try {
    return body();
  } catch (const std::exception& e) {
    control->error = e.what();
    return QV_E_FAIL;
  }
}

QVResult Answer(QVExec* control, const MemberAnswer& answer) {
  control->error = answer.error;
  return answer.result;
}

QVVariant NumberVariant(MemberKind kind, int32_t value) {
  QVVariant v{};
  v.vt = kind == MemberKind::kBool ? QV_VT_BOOL : kind == MemberKind::kShort ? QV_VT_I2 : QV_VT_I4;
  v.number = value;
  return v;
}

QVFont ToC(const PanelFont& font) {
  QVFont out{};
  std::strncpy(out.name, font.name.c_str(), sizeof out.name - 1);
  out.height = font.height;
  out.bold = font.bold ? -1 : 0;
  out.italic = font.italic ? -1 : 0;
  out.underline = font.underline ? -1 : 0;
  out.strikeout = font.strikeout ? -1 : 0;
  return out;
}

PanelFont FromC(const QVFont& font) {
  PanelFont out;
  out.name = std::string(font.name, strnlen(font.name, sizeof font.name));
  out.height = font.height;
  out.bold = font.bold != 0;
  out.italic = font.italic != 0;
  out.underline = font.underline != 0;
  out.strikeout = font.strikeout != 0;
  return out;
}

bool AllText(const QVVariant* args, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    if (args[i].vt != QV_VT_BSTR) return false;
  }
  return true;
}

QVResult CallMethod(QVExec* c, const MemberInfo& member, const QVVariant* args, uint32_t count,
                    QVVariant* result) {
  if (count != static_cast<uint32_t>(member.arguments)) return QV_DISP_E_BADPARAMCOUNT;
  if (count > 0 && (args == nullptr || !AllText(args, count))) return QV_DISP_E_TYPEMISMATCH;
  auto arg = [&](uint32_t i) { return Text(args[i].text); };
  switch (member.dispid) {
    case dispid::kExecute:
      return Answer(c, c->control.Execute(arg(0), arg(1), arg(2), arg(3), arg(4)));
    case dispid::kFreeInsExe:
      return Answer(c,
                    c->control.FreeInsExe(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5), arg(6)));
    case dispid::kGetRegist: {
      const RegistryAnswer answer = c->control.GetRegist(arg(0), arg(1), arg(2));
      c->error = answer.error;
      if (answer.result == QV_S_OK && result != nullptr) {
        *result = QVVariant{};
        result->vt = QV_VT_BSTR;
        result->text = CopyString(answer.value);
      }
      return answer.result;
    }
    case dispid::kSetRegist:
      return Answer(c, c->control.SetRegist(arg(0), arg(1), arg(2), arg(3)));
    case dispid::kCancel:
      c->control.Cancel();
      return QV_S_OK;
    default:
      return QV_DISP_E_MEMBERNOTFOUND;
  }
}

QVResult GetProperty(QVExec* c, const MemberInfo& member, QVVariant* result) {
  if (result == nullptr) return QV_E_POINTER;
  *result = QVVariant{};
  if (member.kind == MemberKind::kText) {
    result->vt = QV_VT_BSTR;
    result->text = CopyString(c->control.Caption());
    return QV_S_OK;
  }
  if (member.kind == MemberKind::kFont) {
    result->vt = QV_VT_FONT;
    result->font = ToC(c->control.Font());
    return QV_S_OK;
  }
  int32_t value = 0;
  const QVResult code = Answer(c, c->control.GetNumber(member.dispid, value));
  if (code == QV_S_OK) *result = NumberVariant(member.kind, value);
  return code;
}

QVResult PutProperty(QVExec* c, const MemberInfo& member, uint16_t flags, const QVVariant* args,
                     uint32_t count) {
  if (count != 1 || args == nullptr) return QV_DISP_E_BADPARAMCOUNT;
  const QVVariant& value = args[0];
  if (member.kind == MemberKind::kFont) {
    if (value.vt != QV_VT_FONT) return QV_DISP_E_TYPEMISMATCH;
    c->control.PutFont(FromC(value.font));
    return QV_S_OK;
  }
  if ((flags & QV_DISPATCH_PROPERTYPUT) == 0) return QV_DISP_E_MEMBERNOTFOUND;
  if (member.kind == MemberKind::kText) {
    if (value.vt != QV_VT_BSTR) return QV_DISP_E_TYPEMISMATCH;
    c->control.PutCaption(Text(value.text));
    return QV_S_OK;
  }
  if (value.vt != QV_VT_I4 && value.vt != QV_VT_I2 && value.vt != QV_VT_BOOL) {
    return QV_DISP_E_TYPEMISMATCH;
  }
  return Answer(c, c->control.PutNumber(member.dispid, value.number));
}

}  // namespace
}  // namespace wz::installer

extern "C" {

const QVGuid QV_LIBID_QVCtrl = ToC(kLibidQVCtrl);
const QVGuid QV_IID_IQVExec = ToC(kIidIQVExec);
const QVGuid QV_IID_IQVExecEvents = ToC(kIidIQVExecEvents);
const QVGuid QV_CLSID_QVExec = ToC(kClsidQVExec);
const QVGuid QV_IID_IUnknown = ToC(kIidIUnknown);
const QVGuid QV_IID_IDispatch = ToC(kIidIDispatch);
const QVGuid QV_IID_IClassFactory = ToC(kIidIClassFactory);
const QVGuid QV_GUID_TxAlignment = ToC(kGuidTxAlignment);
const QVGuid QV_GUID_TxBevelCut = ToC(kGuidTxBevelCut);
const QVGuid QV_GUID_TxBorderStyle = ToC(kGuidTxBorderStyle);
const QVGuid QV_GUID_TxDragMode = ToC(kGuidTxDragMode);
const QVGuid QV_GUID_TxMouseButton = ToC(kGuidTxMouseButton);

QVResult DllRegisterServer(void) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 ||
      info.dli_fname == nullptr) {
    return QV_E_FAIL;
  }
  wz::RegistryStore store(wz::RegistryStore::DefaultFolder());
  return RegisterControl(store, std::filesystem::absolute(info.dli_fname)) ? QV_S_OK : QV_E_FAIL;
}

QVResult DllUnregisterServer(void) {
  wz::RegistryStore store(wz::RegistryStore::DefaultFolder());
  return UnregisterControl(store) ? QV_S_OK : QV_E_FAIL;
}

QVResult DllCanUnloadNow(void) { return Library().objects.load() == 0 ? QV_S_OK : QV_S_FALSE; }

QVResult DllGetClassObject(const QVGuid* clsid, const QVGuid* iid, void** object) {
  if (object == nullptr) return QV_E_POINTER;
  *object = nullptr;
  if (!Same(clsid, kClsidQVExec)) return QV_CLASS_E_CLASSNOTAVAILABLE;
  if (!Same(iid, kIidIClassFactory) && !Same(iid, kIidIUnknown)) return QV_E_NOINTERFACE;
  *object = new QVClassFactory;
  ++Library().objects;
  return QV_S_OK;
}

QVResult QVClassFactory_CreateInstance(QVClassFactory* factory, const QVGuid* iid, void** object) {
  if (factory == nullptr || object == nullptr) return QV_E_POINTER;
  *object = nullptr;
  if (!Same(iid, kIidIQVExec) && !Same(iid, kIidIDispatch) && !Same(iid, kIidIUnknown)) {
    return QV_E_NOINTERFACE;
  }
  try {
    *object = new QVExec;
  } catch (const std::exception& e) {
    // No control exists yet to hold the error information, so the reason goes to stderr.
    std::fprintf(stderr, "QVCtrl: cannot create the control: %s\n", e.what());
    return QV_E_FAIL;
  }
  ++Library().objects;
  return QV_S_OK;
}

uint32_t QVClassFactory_Release(QVClassFactory* factory) {
  if (factory == nullptr) return 0;
  const uint32_t left = --factory->references;
  if (left == 0) {
    delete factory;
    --Library().objects;
  }
  return left;
}

QVResult QVExec_QueryInterface(QVExec* control, const QVGuid* iid, void** object) {
  if (control == nullptr || object == nullptr) return QV_E_POINTER;
  *object = nullptr;
  if (!Same(iid, kIidIQVExec) && !Same(iid, kIidIDispatch) && !Same(iid, kIidIUnknown)) {
    return QV_E_NOINTERFACE;
  }
  QVExec_AddRef(control);
  *object = control;
  return QV_S_OK;
}

uint32_t QVExec_AddRef(QVExec* control) { return control != nullptr ? ++control->references : 0; }

uint32_t QVExec_Release(QVExec* control) {
  if (control == nullptr) return 0;
  const uint32_t left = --control->references;
  if (left == 0) {
    delete control;
    --Library().objects;
  }
  return left;
}

QVResult QVExec_SetHostSite(QVExec* control, const QVHostSite* site,
                            const QVHostSettings* settings) {
  return Guarded(control, [&] {
    control->timers.site = site != nullptr ? *site : QVHostSite{};
    if (settings == nullptr) return QV_S_OK;
    ControlSettings configured{DefaultDriveRoot(), {}};
    if (settings->drive_root != nullptr && settings->drive_root[0] != '\0') {
      configured.drive_root = settings->drive_root;
    }
    const std::string scopes = Text(settings->registry_scopes);
    size_t start = 0;
    while (start < scopes.size()) {
      size_t end = scopes.find(';', start);
      if (end == std::string::npos) end = scopes.size();
      const auto scope = ParseRegistryScope(scopes.substr(start, end - start));
      if (!scope) {
        control->error = "Unknown registry scope: " + scopes.substr(start, end - start);
        return QV_E_INVALIDARG;
      }
      configured.registry_scopes.push_back(*scope);
      start = end + 1;
    }
    if (configured.registry_scopes.empty()) configured.registry_scopes = DefaultRegistryScopes();
    control->control.Configure(configured);
    return QV_S_OK;
  });
}

QVResult QVExec_OnTimer(QVExec* control, int32_t timer_id) {
  return Guarded(control, [&] {
    control->control.Frame().OnTimer(timer_id);
    return QV_S_OK;
  });
}

static_assert(QV_PHASE_IDLE == static_cast<int32_t>(InstallPhase::kIdle) &&
              QV_PHASE_STARTING == static_cast<int32_t>(InstallPhase::kStarting) &&
              QV_PHASE_DOWNLOADING == static_cast<int32_t>(InstallPhase::kDownloading) &&
              QV_PHASE_UNPACKING == static_cast<int32_t>(InstallPhase::kUnpacking) &&
              QV_PHASE_COMPLETE == static_cast<int32_t>(InstallPhase::kComplete) &&
              QV_PHASE_STARTED == static_cast<int32_t>(InstallPhase::kStarted) &&
              QV_PHASE_FAILED == static_cast<int32_t>(InstallPhase::kFailed) &&
              QV_PHASE_CANCELLED == static_cast<int32_t>(InstallPhase::kCancelled),
              "the C interface's phases are the frame's");

QVResult QVExec_GetFrameState(QVExec* control, QVFrameState* state) {
  if (state == nullptr) return QV_E_POINTER;
  return Guarded(control, [&] {
    const InstallFrame& frame = control->control.Frame();
    const InstallFrameLook& look = frame.Look();
    control->frame_message = look.message;
    control->frame_progress = look.progress;
    control->frame_detail = look.detail;
    state->message = control->frame_message.c_str();
    state->progress = control->frame_progress.c_str();
    state->detail = control->frame_detail.c_str();
    state->phase = static_cast<int32_t>(look.phase);
    state->bar_position = look.bar_position;
    state->bar_maximum = look.bar_maximum;
    state->visible = look.visible ? 1 : 0;
    state->width = look.width;
    state->height = look.height;
    state->install_state = frame.State();
    return QV_S_OK;
  });
}

QVResult QVExec_FrameCancelClick(QVExec* control) {
  return Guarded(control, [&] {
    control->control.Frame().Cancel();
    return QV_S_OK;
  });
}

QVResult QVExec_PanelResize(QVExec* control, int32_t width, int32_t height) {
  return Guarded(control, [&] {
    control->control.PanelResize(width, height);
    return QV_S_OK;
  });
}

QVResult QVExec_PanelClick(QVExec* control) {
  return Guarded(control, [&] {
    control->control.PanelClick();
    return QV_S_OK;
  });
}

QVResult QVExec_PanelDblClick(QVExec* control) {
  return Guarded(control, [&] {
    control->control.PanelDblClick();
    return QV_S_OK;
  });
}

QVResult QVExec_Advise(QVExec* control, const QVGuid* iid, const QVEventSink* sink,
                       uint32_t* cookie) {
  return Guarded(control, [&] {
    if (sink == nullptr || cookie == nullptr) return QV_E_POINTER;
    if (!Same(iid, kIidIQVExecEvents)) return QV_E_NOINTERFACE;
    control->events.sink = *sink;
    control->cookie = control->next_cookie++;
    *cookie = control->cookie;
    return QV_S_OK;
  });
}

QVResult QVExec_Unadvise(QVExec* control, uint32_t cookie) {
  return Guarded(control, [&] {
    if (cookie == 0 || cookie != control->cookie) return QV_E_INVALIDARG;
    control->events.sink = QVEventSink{};
    control->cookie = 0;
    return QV_S_OK;
  });
}

QVResult QVExec_GetIDsOfNames(QVExec* control, const char* name, int32_t* id) {
  return Guarded(control, [&] {
    if (name == nullptr || id == nullptr) return QV_E_POINTER;
    const MemberInfo* member = FindMember(std::string_view(name));
    if (member == nullptr) return QV_DISP_E_UNKNOWNNAME;
    *id = member->dispid;
    return QV_S_OK;
  });
}

QVResult QVExec_Invoke(QVExec* control, int32_t id, uint16_t flags, const QVVariant* args,
                       uint32_t arg_count, QVVariant* result) {
  return Guarded(control, [&] {
    const MemberInfo* member = FindMember(id);
    if (member == nullptr) return QV_DISP_E_MEMBERNOTFOUND;
    if (member->kind == MemberKind::kMethod) {
      if ((flags & QV_DISPATCH_METHOD) == 0) return QV_DISP_E_MEMBERNOTFOUND;
      return CallMethod(control, *member, args, arg_count, result);
    }
    if (flags & (QV_DISPATCH_PROPERTYPUT | QV_DISPATCH_PROPERTYPUTREF)) {
      return PutProperty(control, *member, flags, args, arg_count);
    }
    if (flags & (QV_DISPATCH_PROPERTYGET | QV_DISPATCH_METHOD)) {
      if (arg_count != 0) return QV_DISP_E_BADPARAMCOUNT;
      return GetProperty(control, *member, result);
    }
    return QV_DISP_E_MEMBERNOTFOUND;
  });
}

const char* QVExec_GetErrorInfo(QVExec* control) {
  return control != nullptr ? control->error.c_str() : "";
}

QVResult QVExec_Execute(QVExec* control, const char* root_key, const char* reg_path,
                        const char* name, const char* file_name, const char* parameter) {
  return Guarded(control, [&] {
    return Answer(control, control->control.Execute(Text(root_key), Text(reg_path), Text(name),
                                                    Text(file_name), Text(parameter)));
  });
}

QVResult QVExec_FreeInsExe(QVExec* control, const char* exe_file, const char* parameter,
                           const char* ins_file, const char* ins_source, const char* ins_path,
                           const char* ins_name, const char* ins_desc) {
  return Guarded(control, [&] {
    return Answer(control, control->control.FreeInsExe(
                               Text(exe_file), Text(parameter), Text(ins_file), Text(ins_source),
                               Text(ins_path), Text(ins_name), Text(ins_desc)));
  });
}

QVResult QVExec_GetRegist(QVExec* control, const char* root_key, const char* reg_path,
                          const char* name, char** value) {
  return Guarded(control, [&] {
    if (value == nullptr) return QV_E_POINTER;
    *value = nullptr;
    const RegistryAnswer answer =
        control->control.GetRegist(Text(root_key), Text(reg_path), Text(name));
    control->error = answer.error;
    if (answer.result == QV_S_OK) *value = CopyString(answer.value);
    return answer.result;
  });
}

QVResult QVExec_SetRegist(QVExec* control, const char* root_key, const char* reg_path,
                          const char* name, const char* value) {
  return Guarded(control, [&] {
    return Answer(control, control->control.SetRegist(Text(root_key), Text(reg_path), Text(name),
                                                      Text(value)));
  });
}

QVResult QVExec_Cancel(QVExec* control) {
  return Guarded(control, [&] {
    control->control.Cancel();
    return QV_S_OK;
  });
}

QVResult QVExec_get_Status(QVExec* control, int32_t* status) {
  return Guarded(control, [&] {
    if (status == nullptr) return QV_E_POINTER;
    *status = control->control.Status();
    return QV_S_OK;
  });
}

QVResult QVExec_get_Caption(QVExec* control, char** caption) {
  return Guarded(control, [&] {
    if (caption == nullptr) return QV_E_POINTER;
    *caption = CopyString(control->control.Caption());
    return QV_S_OK;
  });
}

QVResult QVExec_put_Caption(QVExec* control, const char* caption) {
  return Guarded(control, [&] {
    control->control.PutCaption(Text(caption));
    return QV_S_OK;
  });
}

void QVFreeString(char* text) { std::free(text); }

void QVVariantClear(QVVariant* value) {
  if (value == nullptr) return;
  if (value->vt == QV_VT_BSTR) std::free(value->text);
  *value = QVVariant{};
}

}  // extern "C"
