#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/handle.hpp"

namespace eng {

// A kind's own field, named in code by a hashed key: `self.num("hp"_f)`.
struct FieldKey {
  std::uint32_t hash = 0;
  friend bool operator==(FieldKey, FieldKey) = default;
};

constexpr FieldKey field_key(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return FieldKey{h};
}

namespace literals {
constexpr FieldKey operator""_f(const char* s, std::size_t n) {
  return field_key(std::string_view(s, n));
}
}  // namespace literals

using FieldValue = std::variant<double, std::string, Handle>;

// Declared with the kind: its name, the value a new entity starts with, and whether the
// command line's dump shows it.
struct FieldDecl {
  std::string name;
  FieldValue initial = 0.0;
  bool shown = false;
};

// The fields of one entity: few, so a flat list searched in order.
class FieldStore {
 public:
  void reset(const std::vector<FieldDecl>& decls);
  [[nodiscard]] FieldValue* find(FieldKey key);
  [[nodiscard]] const FieldValue* find(FieldKey key) const;

 private:
  std::vector<std::pair<FieldKey, FieldValue>> values_;
};

}  // namespace eng
