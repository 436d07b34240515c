#include "engine/focus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace eng {
namespace {

Vec2 middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Whether b lies across from a, seen along the move: their spans across it overlap (a button
// in the same row, for a move to the side).
bool in_beam(const Rect& a, const Rect& b, FocusMove move) {
  const bool sideways = move == FocusMove::Left || move == FocusMove::Right;
  return sideways ? a.top < b.bottom && b.top < a.bottom : a.left < b.right && b.left < a.right;
}

// Along the move and across it, from a to b.
std::pair<double, double> along_across(Vec2 a, Vec2 b, FocusMove move) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  switch (move) {
    case FocusMove::Up:
      return {-dy, std::abs(dx)};
    case FocusMove::Down:
      return {dy, std::abs(dx)};
    case FocusMove::Left:
      return {-dx, std::abs(dy)};
    case FocusMove::Right:
      break;
  }
  return {dx, std::abs(dy)};
}

}  // namespace

std::optional<std::size_t> focus_step(const std::vector<Rect>& areas, std::size_t from,
                                      FocusMove move) {
  if (from >= areas.size()) return std::nullopt;
  const Vec2 at = middle(areas[from]);
  std::optional<std::size_t> best, wrap;
  double best_score = std::numeric_limits<double>::infinity();
  int best_rank = 0;
  double wrap_across = best_score, wrap_along = best_score;
  bool wrap_beam = false;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (i == from) continue;
    const auto [along, across] = along_across(at, middle(areas[i]), move);
    if (along > 0.5) {
      // Those straight across come first (the same row, the same column), then those that
      // lie more that way than aside.
      const int rank = in_beam(areas[from], areas[i], move) ? 2 : across <= 2 * along ? 1 : 0;
      const double score = along + 2 * across;
      if (rank > best_rank || (rank == best_rank && score < best_score))
        best_score = score, best = i, best_rank = rank;
    } else {
      // Round the row or column: the one farthest back in it, else the most in line.
      const bool beam = in_beam(areas[from], areas[i], move);
      if (wrap && wrap_beam && !beam) continue;
      const bool first_in_beam = beam && !wrap_beam;
      if (first_in_beam ||
          (beam ? along < wrap_along - 0.5
                : across < wrap_across - 0.5 ||
                      (std::abs(across - wrap_across) <= 0.5 && along < wrap_along)))
        wrap_across = across, wrap_along = along, wrap = i, wrap_beam = beam;
    }
  }
  return best ? best : wrap;
}

std::vector<std::size_t> reading_order(const std::vector<Rect>& areas) {
  std::vector<std::size_t> order(areas.size());
  std::iota(order.begin(), order.end(), 0);
  // Rows first: sorted by their middles' height, a button joins the row above while its
  // middle is within half a height of that row's first button.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return middle(areas[a]).y < middle(areas[b]).y;
  });
  std::vector<int> row(areas.size(), 0);
  int rows = 0;
  double row_y = 0, row_half = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const Rect& r = areas[order[k]];
    const double y = middle(r).y, half = r.height() / 2;
    if (k == 0 || y - row_y > std::min(row_half, half)) {
      ++rows;
      row_y = y;
      row_half = half;
    }
    row[order[k]] = rows;
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (row[a] != row[b]) return row[a] < row[b];
    return middle(areas[a]).x < middle(areas[b]).x;
  });
  return order;
}

}  // namespace eng
