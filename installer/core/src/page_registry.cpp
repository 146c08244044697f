#include "installer/page_registry.h"

#include "platform/base/install_paths.h"
#include "platform/registry/registry_file.h"

namespace wz::installer {

namespace {

RegistryRoot RootOrCurrentUser(std::string_view name) {
  return RegistryRootByName(name).value_or(RegistryRoot::kCurrentUser);
}

RegistryAnswer Failure(HResult result, std::string error) {
  RegistryAnswer answer;
  answer.result = result;
  answer.error = std::move(error);
  return answer;
}

}  // namespace

std::vector<RegistryScope> DefaultRegistryScopes() {
  return {{RegistryRoot::kCurrentUser, "Software\\Tarvel"},
          {RegistryRoot::kLocalMachine, "Software\\Tarvel"}};
}

std::optional<RegistryScope> ParseRegistryScope(std::string_view text) {
  const size_t slash = text.find('\\');
  const auto root = RegistryRootByName(text.substr(0, slash));
  if (!root) return std::nullopt;
  const auto key = NormalizeKeyPath(slash == std::string_view::npos ? "" : text.substr(slash + 1));
  if (!key) return std::nullopt;
  return RegistryScope{*root, *key};
}

bool PageRegistry::InScope(RegistryRoot root, const std::string& key) const {
  for (const auto& scope : scopes_) {
    if (scope.root != root) continue;
    if (scope.key.empty()) return true;
    if (key.size() < scope.key.size()) continue;
    if (!EqualsIgnoringAsciiCase(std::string_view(key).substr(0, scope.key.size()), scope.key)) {
      continue;
    }
    if (key.size() == scope.key.size() || key[scope.key.size()] == '\\') return true;
  }
  return false;
}

RegistryAnswer PageRegistry::Get(std::string_view root_name, std::string_view key_text,
                                 std::string_view name) const {
  const RegistryRoot root = RootOrCurrentUser(root_name);
  const auto key = NormalizeKeyPath(key_text);
  if (!key || !InScope(root, *key)) {
    return Failure(kEAccessDenied, "Access denied to key " + std::string(key_text));
  }
  RegistryValue value;
  switch (store_.ReadValue(root, *key, name, value)) {
    case RegistryStatus::kOk:
      break;
    case RegistryStatus::kNotFound:
      return {};
    case RegistryStatus::kInvalid:
      return Failure(kEInvalidArg, "Invalid value name '" + std::string(name) + "'");
    case RegistryStatus::kIoError:
      return Failure(kEFail, "Failed to read key " + std::string(key_text));
  }
  if (value.type == RegistryValueType::kDword) {
    return Failure(kEFail, "Invalid data type for '" + std::string(name) + "'");
  }
  RegistryAnswer answer;
  answer.value = value.data.substr(0, value.data.find('\0'));
  return answer;
}

RegistryAnswer PageRegistry::Set(std::string_view root_name, std::string_view key_text,
                                 std::string_view name, std::string_view value) {
  const RegistryRoot root = RootOrCurrentUser(root_name);
  const auto key = NormalizeKeyPath(key_text);
  if (!key || !InScope(root, *key)) {
    return Failure(kEAccessDenied, "Access denied to key " + std::string(key_text));
  }
  if (store_.CreateKey(root, *key) != RegistryStatus::kOk) {
    return Failure(kEFail, "Failed to create key " + std::string(key_text));
  }
  const RegistryValue stored{RegistryValueType::kString, std::string(value)};
  if (store_.WriteValue(root, *key, name, stored) != RegistryStatus::kOk) {
    return Failure(kEFail, "Failed to set data for '" + std::string(name) + "'");
  }
  return {};
}

}  // namespace wz::installer
