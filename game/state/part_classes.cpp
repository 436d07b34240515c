/*
 * Turns a set of class letters into text and back, through two tables matched by index.
 */
#include "game/state/part_classes.hpp"

namespace game {

namespace {

constexpr Classes kEach[] = {Classes::A(), Classes::B(), Classes::C()};
constexpr char kLetters[] = {'A', 'B', 'C'};

}  // namespace

std::string classes_text(Classes c) {
  std::string out;
  for (int i = 0; i < 3; ++i)
    if (c.has(kEach[i])) out += kLetters[i];
  return out.empty() ? "None" : out;
}

Classes classes_from_text(std::string_view text) {
  Classes out;
  for (char ch : text) {
    const int i = ch - 'A';
    // A repeated letter voids the whole text: "ABA" gives the empty set, as does "None".
    if (i < 0 || i > 2 || out.has(kEach[i])) return {};
    out = out | kEach[i];
  }
  return out;
}

}  // namespace game
