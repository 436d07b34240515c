#pragma once
// Long texts broken into lines between their words, for panels whose width holds a known
// number of characters of their font.
#include <string>
#include <string_view>

namespace game {

// `text` with a line break in place of the last space before any line would pass `max_chars`
// characters; its own line breaks stay, and a word longer than a line keeps a line of its own.
[[nodiscard]] std::string wrap_words(std::string_view text, std::size_t max_chars);

}  // namespace game
