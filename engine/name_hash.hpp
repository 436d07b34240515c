#pragma once
// Hashes names so that a map keyed by std::string is looked up with a string_view as it is,
// without making a string of it each time: the game asks for kinds and sprites by name every
// frame.
#include <cstddef>
#include <functional>
#include <string_view>

namespace eng {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
};

}  // namespace eng
