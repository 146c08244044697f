/* The launcher control QVCtrl: a plain C interface in place of the control's COM identity,
 * members, events and registration. A web page's host (qvhost) loads the library, creates the
 * control through its class object, hands it a site for timers and repaints, and calls its
 * members through Invoke by dispatch id or through the typed entries, as a page script would.
 *
 * Strings are UTF-8. Strings the library returns are freed with QVFreeString. Every entry
 * returns an HRESULT-style code: 0 success, negative failure. */
#ifndef QVCTRL_QVCTRL_H
#define QVCTRL_QVCTRL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QVCTRL_BUILDING)
#define QV_API __attribute__((visibility("default")))
#else
#define QV_API
#endif

typedef int32_t QVResult;
#define QV_S_OK ((QVResult)0)
#define QV_S_FALSE ((QVResult)1)
#define QV_E_NOINTERFACE ((QVResult)0x80004002)
#define QV_E_POINTER ((QVResult)0x80004003)
#define QV_E_FAIL ((QVResult)0x80004005)
#define QV_E_ACCESSDENIED ((QVResult)0x80070005)
#define QV_E_INVALIDARG ((QVResult)0x80070057)
#define QV_DISP_E_MEMBERNOTFOUND ((QVResult)0x80020003)
#define QV_DISP_E_TYPEMISMATCH ((QVResult)0x80020005)
#define QV_DISP_E_UNKNOWNNAME ((QVResult)0x80020006)
#define QV_DISP_E_BADPARAMCOUNT ((QVResult)0x8002000E)
#define QV_CLASS_E_CLASSNOTAVAILABLE ((QVResult)0x80040111)

typedef struct QVGuid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
} QVGuid;

/* Identity: the type library, the interfaces, the control class and the enumerations. */
QV_API extern const QVGuid QV_LIBID_QVCtrl;
QV_API extern const QVGuid QV_IID_IQVExec;
QV_API extern const QVGuid QV_IID_IQVExecEvents;
QV_API extern const QVGuid QV_CLSID_QVExec;
QV_API extern const QVGuid QV_IID_IUnknown;
QV_API extern const QVGuid QV_IID_IDispatch;
QV_API extern const QVGuid QV_IID_IClassFactory;
QV_API extern const QVGuid QV_GUID_TxAlignment;
QV_API extern const QVGuid QV_GUID_TxBevelCut;
QV_API extern const QVGuid QV_GUID_TxBorderStyle;
QV_API extern const QVGuid QV_GUID_TxDragMode;
QV_API extern const QVGuid QV_GUID_TxMouseButton;

enum { QV_taLeftJustify = 0, QV_taRightJustify = 1, QV_taCenter = 2 };
enum { QV_bvNone = 0, QV_bvLowered = 1, QV_bvRaised = 2, QV_bvSpace = 3 };
enum { QV_bsNone = 0, QV_bsSingle = 1 };
enum { QV_dmManual = 0, QV_dmAutomatic = 1 };
enum { QV_mbLeft = 0, QV_mbRight = 1, QV_mbMiddle = 2 };

/* Dispatch ids of the members of IQVExec and of the events of IQVExecEvents. */
enum {
  QV_DISPID_Alignment = 1,
  QV_DISPID_AutoSize = 2,
  QV_DISPID_BevelInner = 3,
  QV_DISPID_BevelOuter = 4,
  QV_DISPID_BorderStyle = 5,
  QV_DISPID_Caption = -518,
  QV_DISPID_Color = -501,
  QV_DISPID_Ctl3D = 6,
  QV_DISPID_UseDockManager = 7,
  QV_DISPID_DockSite = 8,
  QV_DISPID_DragCursor = 9,
  QV_DISPID_DragMode = 10,
  QV_DISPID_Enabled = -514,
  QV_DISPID_FullRepaint = 11,
  QV_DISPID_Font = -512,
  QV_DISPID_Locked = 12,
  QV_DISPID_ParentColor = 13,
  QV_DISPID_ParentCtl3D = 14,
  QV_DISPID_Visible = 15,
  QV_DISPID_DoubleBuffered = 16,
  QV_DISPID_VisibleDockClientCount = 17,
  QV_DISPID_Cursor = 26,
  QV_DISPID_Execute = 33,
  QV_DISPID_FreeInsExe = 34,
  QV_DISPID_GetRegist = 35,
  QV_DISPID_SetRegist = 37,
  QV_DISPID_Cancel = 18,
  QV_DISPID_Status = 19,
  QV_DISPID_OnCanResize = 1,
  QV_DISPID_OnClick = 2,
  QV_DISPID_OnConstrainedResize = 3,
  QV_DISPID_OnDblClick = 7,
  QV_DISPID_OnResize = 16
};

/* Values passed to and from Invoke and the events. */
typedef enum QVVarType {
  QV_VT_EMPTY = 0,
  QV_VT_I2 = 2,
  QV_VT_I4 = 3,
  QV_VT_BSTR = 8,
  QV_VT_FONT = 9,
  QV_VT_BOOL = 11
} QVVarType;

typedef struct QVFont {
  char name[64];
  int32_t height;
  int32_t bold;
  int32_t italic;
  int32_t underline;
  int32_t strikeout;
} QVFont;

typedef struct QVVariant {
  int32_t vt;     /* QVVarType */
  int32_t number; /* I2, I4, BOOL (-1 true, 0 false) */
  char* text;     /* BSTR; a result's text is freed with QVFreeString */
  QVFont font;    /* FONT */
} QVVariant;

enum {
  QV_DISPATCH_METHOD = 1,
  QV_DISPATCH_PROPERTYGET = 2,
  QV_DISPATCH_PROPERTYPUT = 4,
  QV_DISPATCH_PROPERTYPUTREF = 8
};

typedef struct QVClassFactory QVClassFactory;
typedef struct QVExec QVExec;

/* What the host offers the control: its timers and a repaint of the install frame. The control
 * calls start_timer / stop_timer; the host calls QVExec_OnTimer with the id every interval. */
typedef struct QVHostSite {
  void* context;
  void (*start_timer)(void* context, int32_t timer_id, uint32_t interval_ms);
  void (*stop_timer)(void* context, int32_t timer_id);
  void (*frame_changed)(void* context);
} QVHostSite;

/* The host's settings, never the page's: the folder that stands for drive C:, and the registry
 * keys pages may use ("ROOT\key", separated by ';'; empty for the default
 * HKEY_CURRENT_USER\Software\Tarvel and HKEY_LOCAL_MACHINE\Software\Tarvel). */
typedef struct QVHostSettings {
  const char* drive_root;
  const char* registry_scopes;
} QVHostSettings;

/* An event sink: invoke is called with the event's dispatch id and its arguments; by-reference
 * arguments (all of OnCanResize and OnConstrainedResize) may be changed by the sink. */
typedef struct QVEventSink {
  void* context;
  void (*invoke)(void* context, int32_t dispid, QVVariant* args, uint32_t arg_count);
} QVEventSink;

/* Where an install stands (QVFrameState.phase). */
enum {
  QV_PHASE_IDLE = 0,        /* no install asked for */
  QV_PHASE_STARTING = 1,    /* asked for, no byte has come yet */
  QV_PHASE_DOWNLOADING = 2,
  QV_PHASE_UNPACKING = 3,
  QV_PHASE_COMPLETE = 4,    /* installed; the program starts at the next step */
  QV_PHASE_STARTED = 5,     /* the program was started; the frame is hidden */
  QV_PHASE_FAILED = 6,      /* the install ended; message and progress say why */
  QV_PHASE_CANCELLED = 7    /* cancelled; the frame is hidden */
};

/* What the install frame shows; texts stay valid until the next call for the same control. */
typedef struct QVFrameState {
  const char* message;
  const char* progress; /* the amount, or a failure's reason in words */
  int64_t bar_position;
  int64_t bar_maximum;
  int32_t visible;
  int32_t width;
  int32_t height;
  int32_t install_state;
  int32_t phase;        /* QV_PHASE_... */
  const char* detail;   /* a failure's particulars, or "" */
} QVFrameState;

/* The library's four server entries. Registration writes the control into the registry of
 * this system (see the README). */
QV_API QVResult DllRegisterServer(void);
QV_API QVResult DllUnregisterServer(void);
QV_API QVResult DllCanUnloadNow(void);
QV_API QVResult DllGetClassObject(const QVGuid* clsid, const QVGuid* iid, void** object);

QV_API QVResult QVClassFactory_CreateInstance(QVClassFactory* factory, const QVGuid* iid,
                                              void** object);
QV_API uint32_t QVClassFactory_Release(QVClassFactory* factory);

QV_API QVResult QVExec_QueryInterface(QVExec* control, const QVGuid* iid, void** object);
QV_API uint32_t QVExec_AddRef(QVExec* control);
QV_API uint32_t QVExec_Release(QVExec* control);

/* Host side. */
QV_API QVResult QVExec_SetHostSite(QVExec* control, const QVHostSite* site,
                                   const QVHostSettings* settings);
QV_API QVResult QVExec_OnTimer(QVExec* control, int32_t timer_id);
QV_API QVResult QVExec_GetFrameState(QVExec* control, QVFrameState* state);
QV_API QVResult QVExec_FrameCancelClick(QVExec* control);
QV_API QVResult QVExec_PanelResize(QVExec* control, int32_t width, int32_t height);
QV_API QVResult QVExec_PanelClick(QVExec* control);
QV_API QVResult QVExec_PanelDblClick(QVExec* control);

/* Events. One sink at a time; advising again replaces it. */
QV_API QVResult QVExec_Advise(QVExec* control, const QVGuid* iid, const QVEventSink* sink,
                              uint32_t* cookie);
QV_API QVResult QVExec_Unadvise(QVExec* control, uint32_t cookie);

/* The page's side: late-bound calls. `args` in the interface's order. */
QV_API QVResult QVExec_GetIDsOfNames(QVExec* control, const char* name, int32_t* dispid);
QV_API QVResult QVExec_Invoke(QVExec* control, int32_t dispid, uint16_t flags,
                              const QVVariant* args, uint32_t arg_count, QVVariant* result);
/* The error information of the control's last failing call, or "" (valid until the next call). */
QV_API const char* QVExec_GetErrorInfo(QVExec* control);

/* The page's side: the typed entries of the dual interface for the methods. */
QV_API QVResult QVExec_Execute(QVExec* control, const char* root_key, const char* reg_path,
                               const char* name, const char* file_name, const char* parameter);
QV_API QVResult QVExec_FreeInsExe(QVExec* control, const char* exe_file, const char* parameter,
                                  const char* ins_file, const char* ins_source,
                                  const char* ins_path, const char* ins_name, const char* ins_desc);
QV_API QVResult QVExec_GetRegist(QVExec* control, const char* root_key, const char* reg_path,
                                 const char* name, char** value);
QV_API QVResult QVExec_SetRegist(QVExec* control, const char* root_key, const char* reg_path,
                                 const char* name, const char* value);
QV_API QVResult QVExec_Cancel(QVExec* control);
QV_API QVResult QVExec_get_Status(QVExec* control, int32_t* status);
QV_API QVResult QVExec_get_Caption(QVExec* control, char** caption);
QV_API QVResult QVExec_put_Caption(QVExec* control, const char* caption);

QV_API void QVFreeString(char* text);
QV_API void QVVariantClear(QVVariant* value);

#ifdef __cplusplus
}
#endif

#endif /* QVCTRL_QVCTRL_H */
