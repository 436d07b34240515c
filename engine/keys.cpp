/*
 * Translates between key names and codes. Names are tried first, then single letters, then decimal
 * codes, and case does not matter. For codes 1 to 255, what key_name() gives leads back to the
 * same code through key_from_name().
 */
#include "engine/keys.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace eng {
namespace {
constexpr std::array<std::pair<std::string_view, int>, 9> kNamed{{
    {"Backspace", key::Backspace},
    {"Enter", key::Enter},
    {"Esc", key::Esc},
    {"Space", key::Space},
    {"Left", key::Left},
    {"Up", key::Up},
    {"Right", key::Right},
    {"Down", key::Down},
    {"Escape", key::Esc},
}};

bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower() needs the cast, as a negative char is undefined there.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}
}  // namespace

std::optional<int> key_from_name(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (const auto& [n, code] : kNamed) {
    if (same_word(n, name)) return code;
  }
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
    return std::toupper(static_cast<unsigned char>(name[0]));
  }
  // A digit is read as a code, so "5" gives 5. The whole name must be used up: "12x" fails, and so
  // do "0" and "256" by range.
  int code = 0;
  const auto res = std::from_chars(name.data(), name.data() + name.size(), code);
  if (res.ec == std::errc{} && res.ptr == name.data() + name.size() && code > 0 &&
      code < key::kCount)
    return code;
  return std::nullopt;
}

std::string key_name(int code) {
  for (const auto& [n, c] : kNamed) {
    // Escape is accepted as input, but 27 is written as Esc.
    if (c == code && n != "Escape") return std::string(n);
  }
  if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code));
  return std::to_string(code);
}

}  // namespace eng
