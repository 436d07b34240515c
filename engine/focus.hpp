#pragma once
// The focus: which of a screen's buttons the keyboard or a controller would press. A screen's
// buttons are its tappable entities (each one button, where it stands) and the buttons kinds
// draw themselves and declare (Kind::on_focus). The arrows move the focus to the nearest
// button that way, Tab goes through them in reading order, and the press key presses the
// focused one as a tap on its middle would.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/handle.hpp"

namespace eng {

class World;
class Entity;

// One button as a kind declares it.
struct FocusButton {
  Rect gui;            // where it stands, in GUI units
  int id = 0;          // which of its owner's buttons (the dump shows it)
  bool first = false;  // the screen's first focus
  // What pressing it does; empty: a tap at its middle, as a finger would tap it.
  std::function<void(World&, Entity&)> press;
  // A slider: Left and Right move it (by -1 or +1) instead of the focus.
  std::function<void(World&, Entity&, int)> adjust;
  // The key that presses it goes on to do what it does besides (otherwise it does nothing
  // else until let go).
  bool passes_key = false;
};

// The bound codes (or keys) that steer the focus.
struct Navigation {
  int up = 0, down = 0, left = 0, right = 0;
  int next = 0;       // Tab; with `backwards` held, the previous button
  int backwards = 0;  // Shift
  int press = 0;
};

enum class FocusMove { Up, Down, Left, Right };

// The button `from` moves to by `move` among `areas`: the nearest whose middle lies that way
// (a step straight across counts less than one aside), those in its row or column first, then
// those more that way than aside;
// with none that way, the focus wraps round: to the farthest the other way in its row or
// column, or else among those most in line with it. Empty with no other.
[[nodiscard]] std::optional<std::size_t> focus_step(const std::vector<Rect>& areas,
                                                    std::size_t from, FocusMove move);

// The buttons in reading order: rows from the top (middles within half the shorter one's
// height share a row), left to right within a row.
[[nodiscard]] std::vector<std::size_t> reading_order(const std::vector<Rect>& areas);

// Which of a screen's buttons has the focus, as the dump shows it.
struct FocusNow {
  Handle owner;
  int id = 0;
  Rect gui;
};

}  // namespace eng
