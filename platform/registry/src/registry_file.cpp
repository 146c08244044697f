#include "platform/registry/registry_file.h"

#include <algorithm>

namespace wz {

namespace {

constexpr size_t kMaxComponentBytes = 255;
constexpr size_t kMaxNameBytes = 16383;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

constexpr std::string_view kTypeNames[] = {"sz", "expand_sz", "dword"};

std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    if (c == '%' || c == '\t' || c == '\r' || c == '\n') {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

std::optional<std::string> NormalizeKeyPath(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  if (HasControlCharacter(path)) return std::nullopt;
  size_t start = 0;
  while (start <= path.size() && !path.empty()) {
    size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    const size_t length = end - start;
    if (length == 0 || length > kMaxComponentBytes) return std::nullopt;
    start = end + 1;
  }
  return std::string(path);
}

bool IsValidValueName(std::string_view name) {
  return name.size() <= kMaxNameBytes && !HasControlCharacter(name);
}

bool RegistryTree::HasKey(std::string_view path) const {
  return path.empty() || keys_.contains(Lower(path));
}

void RegistryTree::CreateKey(std::string_view path) {
  size_t end = 0;
  while (end < path.size()) {
    end = path.find('\\', end + 1);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view level = path.substr(0, end);
    auto [it, inserted] = keys_.try_emplace(Lower(level));
    if (inserted) it->second.path = std::string(level);
  }
}

void RegistryTree::DeleteKey(std::string_view path) {
  const std::string key = Lower(path);
  const std::string below = key + "\\";
  std::erase_if(keys_, [&](const auto& entry) {
    return key.empty() || entry.first == key || entry.first.starts_with(below);
  });
}

const RegistryTree::Value* RegistryTree::FindValue(std::string_view path,
                                                   std::string_view name) const {
  const auto key = keys_.find(Lower(path));
  if (key == keys_.end()) return nullptr;
  const auto value = key->second.values.find(Lower(name));
  return value == key->second.values.end() ? nullptr : &value->second;
}

bool RegistryTree::SetValue(std::string_view path, std::string_view name,
                            const RegistryValue& value) {
  if (path.empty()) keys_.try_emplace("");  // the root always exists
  const auto key = keys_.find(Lower(path));
  if (key == keys_.end()) return false;
  auto [it, inserted] = key->second.values.try_emplace(Lower(name));
  if (inserted) it->second.name = std::string(name);
  it->second.value = value;
  return true;
}

std::string WriteRegistryFile(const RegistryTree& tree) {
  std::string text;
  for (const auto& [lower, key] : tree.Keys()) {
    text += "K\t";
    text += Escape(key.path);
    text += '\n';
    for (const auto& [lower_name, value] : key.values) {
      text += "V\t";
      text += kTypeNames[static_cast<size_t>(value.value.type)];
      text += '\t';
      text += Escape(value.name);
      text += '\t';
      text += Escape(value.value.data);
      text += '\n';
    }
  }
  return text;
}

std::optional<RegistryTree> ParseRegistryFile(std::string_view text) {
  RegistryTree tree;
  std::optional<std::string> current;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    const auto fields = SplitTabs(line);
    if (fields[0] == "K" && fields.size() == 2) {
      auto path = Unescape(fields[1]);
      if (!path) return std::nullopt;
      auto normal = NormalizeKeyPath(*path);
      if (!normal || *normal != *path) return std::nullopt;
      if (!path->empty()) tree.CreateKey(*path);
      current = *path;
    } else if (fields[0] == "V" && fields.size() == 4 && current) {
      const auto type = std::find(std::begin(kTypeNames), std::end(kTypeNames), fields[1]);
      auto name = Unescape(fields[2]);
      auto data = Unescape(fields[3]);
      if (type == std::end(kTypeNames) || !name || !data || !IsValidValueName(*name)) {
        return std::nullopt;
      }
      const RegistryValue value{static_cast<RegistryValueType>(type - std::begin(kTypeNames)),
                                std::move(*data)};
      tree.SetValue(*current, *name, value);
    } else {
      return std::nullopt;
    }
  }
  return tree;
}

}  // namespace wz
