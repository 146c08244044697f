#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/registry_types.h"

namespace wz {

// The keys and values of one registry root, as held in its file. Keys are full paths below the
// root ("Software\Tarvel"); key paths and value names match without regard to ASCII letter case
// and keep the spelling they were created with.
class RegistryTree {
 public:
  struct Value {
    std::string name;
    RegistryValue value;
  };
  struct Key {
    std::string path;
    std::map<std::string, Value> values;  // by lower-cased name
  };

  bool HasKey(std::string_view path) const;
  // Creates the key and every missing level above it.
  void CreateKey(std::string_view path);
  // Removes the key with every key below it.
  void DeleteKey(std::string_view path);
  const Value* FindValue(std::string_view path, std::string_view name) const;
  // False when the key does not exist.
  bool SetValue(std::string_view path, std::string_view name, const RegistryValue& value);

  const std::map<std::string, Key>& Keys() const { return keys_; }

 private:
  std::map<std::string, Key> keys_;  // by lower-cased path; the root itself is ""
};

// A key path in the store's form: components joined by '\', no empty components, none holding a
// control character. Leading and trailing '\' are dropped. Empty optional when refused.
std::optional<std::string> NormalizeKeyPath(std::string_view path);
bool IsValidValueName(std::string_view name);

// The file's text: one line per key ("K<TAB>path") followed by its values
// ("V<TAB>type<TAB>name<TAB>data"), with '%', tab, CR and LF written as %XX.
std::string WriteRegistryFile(const RegistryTree& tree);
// Empty optional for a file that is not in this form.
std::optional<RegistryTree> ParseRegistryFile(std::string_view text);

}  // namespace wz
