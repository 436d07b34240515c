/*
 * Wraps text in one pass over a copy by overwriting spaces with line breaks, so its length never
 * changes.
 */
#include "game/ui/text_wrap.hpp"

namespace game {

std::string wrap_words(std::string_view text, std::size_t max_chars) {
  std::string out(text);
  std::size_t line_start = 0, last_space = std::string::npos;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\n') {
      line_start = i + 1;
      last_space = std::string::npos;
      continue;
    }
    if (out[i] == ' ') last_space = i;
    // With a limit of 5, "hello world" breaks at index 5, its space.
    if (i - line_start >= max_chars && last_space != std::string::npos && last_space > line_start) {
      out[last_space] = '\n';
      line_start = last_space + 1;
      last_space = std::string::npos;
    }
  }
  return out;
}

}  // namespace game
