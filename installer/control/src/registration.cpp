#include "registration.h"

#include <string>
#include <vector>

#include "installer/control_identity.h"

namespace wz::installer {

namespace {

struct Entry {
  std::string key;
  std::string name;  // "" is the key's default value
  std::string value;
};

std::vector<Entry> Entries(const std::filesystem::path& library) {
  const std::string clsid = "CLSID\\" + GuidText(kClsidQVExec);
  const std::string libid = GuidText(kLibidQVCtrl);
  const std::string typelib = "TypeLib\\" + libid + "\\1.0";
  const std::string path = library.string();
  std::vector<Entry> entries = {
      {clsid, "", std::string(kControlHelp)},
      {clsid + "\\InprocServer32", "", path},
      {clsid + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {clsid + "\\ProgID", "", std::string(kProgId)},
      {clsid + "\\Control", "", ""},
      {clsid + "\\MiscStatus", "", "0"},
      {clsid + "\\MiscStatus\\1", "", std::to_string(kOleMiscStatus)},
      {clsid + "\\ToolboxBitmap32", "", path + ",1"},
      {clsid + "\\TypeLib", "", libid},
      {clsid + "\\Version", "", "1.0"},
      {std::string(kProgId), "", std::string(kControlHelp)},
      {std::string(kProgId) + "\\CLSID", "", GuidText(kClsidQVExec)},
      {typelib, "", std::string(kLibraryHelp)},
      {typelib + "\\0\\win32", "", path},
      {typelib + "\\FLAGS", "", "0"},
      {typelib + "\\HELPDIR", "", library.parent_path().string()},
  };
  const std::pair<Guid, const char*> interfaces[] = {{kIidIQVExec, "IQVExec"},
                                                     {kIidIQVExecEvents, "IQVExecEvents"}};
  for (const auto& [iid, name] : interfaces) {
    const std::string key = "Interface\\" + GuidText(iid);
    entries.push_back({key, "", name});
    entries.push_back({key + "\\ProxyStubClsid32", "", GuidText(kClsidPSOAInterface)});
    entries.push_back({key + "\\TypeLib", "", libid});
    entries.push_back({key + "\\TypeLib", "Version", "1.0"});
  }
  return entries;
}

}  // namespace

bool RegisterControl(RegistryStore& store, const std::filesystem::path& library) {
  for (const auto& entry : Entries(library)) {
    if (store.CreateKey(RegistryRoot::kClassesRoot, entry.key) != RegistryStatus::kOk) return false;
    if (store.WriteValue(RegistryRoot::kClassesRoot, entry.key, entry.name,
                         {RegistryValueType::kString, entry.value}) != RegistryStatus::kOk) {
      return false;
    }
  }
  return true;
}

bool UnregisterControl(RegistryStore& store) {
  const std::string keys[] = {
      "CLSID\\" + GuidText(kClsidQVExec),          std::string(kProgId),
      "TypeLib\\" + GuidText(kLibidQVCtrl),        "Interface\\" + GuidText(kIidIQVExec),
      "Interface\\" + GuidText(kIidIQVExecEvents),
  };
  bool ok = true;
  for (const auto& key : keys) {
    ok = store.DeleteKey(RegistryRoot::kClassesRoot, key) == RegistryStatus::kOk && ok;
  }
  return ok;
}

}  // namespace wz::installer
