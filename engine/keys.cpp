/*
 * Translates key and controller-button codes into the names scripts use, and back. Both directions
 * read the same two tables, kNamed and kButtonNames. key_from_name tries the button prefix, the
 * named keys, a lone letter or digit and last a decimal code, and that order settles short names:
 * "9" is the digit's key, code 57, while "009" is Tab.
 */
#include "engine/keys.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace eng {
namespace {
constexpr std::string_view kButtonPrefix = "button:";

// The first name of a code is the one written back.
constexpr std::array<std::pair<std::string_view, int>, 15> kNamed{{
    {"Backspace", key::Backspace},
    {"Tab", key::Tab},
    {"Enter", key::Enter},
    {"Shift", key::Shift},
    {"Esc", key::Esc},
    {"Space", key::Space},
    {"PageUp", key::PageUp},
    {"PageDown", key::PageDown},
    {"Left", key::Left},
    {"Up", key::Up},
    {"Right", key::Right},
    {"Down", key::Down},
    {"Escape", key::Esc},
    {"Return", key::Enter},
    {"PgUp", key::PageUp},
}};

bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}
}  // namespace

// The table index is the offset from kFirstButton: "start" at index 6 gives 230.
std::optional<int> button_from_name(std::string_view name) {
  for (int i = 0; i < key::kButtonCount; ++i) {
    if (same_word(kButtonNames[i], name)) return key::kFirstButton + i;
  }
  return std::nullopt;
}

std::string button_name(int code) {
  return is_button(code) ? std::string(kButtonNames[code - key::kFirstButton]) : std::string();
}

std::optional<int> key_from_name(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // A prefixed name is settled here, so an unknown button gives nullopt without trying the later
  // forms.
  if (name.size() > kButtonPrefix.size() &&
      same_word(name.substr(0, kButtonPrefix.size()), kButtonPrefix))
    return button_from_name(name.substr(kButtonPrefix.size()));
  for (const auto& [n, code] : kNamed) {
    if (same_word(n, name)) return code;
  }
  // A letter or a digit names its key (the digits' codes below '0' are no key's).
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    // Letter codes are the capitals' ASCII values, so "w" and "W" both give 87.
    return std::toupper(static_cast<unsigned char>(name[0]));
  }
  int code = 0;
  const auto res = std::from_chars(name.data(), name.data() + name.size(), code);
  // The whole text must be digits within range: "12x", "0" and "320" are refused.
  if (res.ec == std::errc{} && res.ptr == name.data() + name.size() && code > 0 &&
      code < key::kCount)
    return code;
  return std::nullopt;
}

std::string key_name(int code) {
  for (const auto& [n, c] : kNamed) {
    if (c == code) return std::string(n);
  }
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
    return std::string(1, static_cast<char>(code));
  if (is_button(code)) return std::string(kButtonPrefix) + button_name(code);
  // A code of one digit reads as that digit's key: written with leading zeros, it reads back.
  return code >= 0 && code < 10 ? "00" + std::to_string(code) : std::to_string(code);
}

}  // namespace eng
