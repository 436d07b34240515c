#pragma once
// Whether an SVG drawing is whole, as expat parses it. The rasteriser draws what it can of a
// file cut short and says nothing, so a sprite damaged on the way would silently vanish from
// the game. Built for the desktop only (SF_CHECK_DRAWINGS): the web's drawings are packed into
// its page from the files the desktop's tests check.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Nothing when the text is one well-formed <svg> element (with an optional prolog, comments and
// processing instructions around it); otherwise what is wrong, with the line it was found on.
[[nodiscard]] std::optional<std::string> svg_problem(std::string_view text);

}  // namespace eng
