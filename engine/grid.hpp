#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"

namespace eng {

// Uniform grid over a scene: each entity is listed in every cell its extent touches, so a
// query looks only at what is near. Extents beyond the scene fall into the border cells.
class Grid {
 public:
  struct Range {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    [[nodiscard]] bool empty() const { return x1 < x0; }
    friend bool operator==(const Range&, const Range&) = default;
  };

  void reset(double width, double height, double cell) {
    cell_ = cell;
    inv_cell_ = 1.0 / cell;
    cols_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
    rows_ = std::max(1, static_cast<int>(std::ceil(height / cell)));
    cells_.assign(static_cast<std::size_t>(cols_) * rows_, {});
  }

  [[nodiscard]] Range range_of(const Rect& r) const {
    return {col(r.left), row(r.top), col(r.right), row(r.bottom)};
  }

  void insert(std::uint32_t slot, const Range& r) {
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) cells_[index(x, y)].push_back(slot);
  }

  void erase(std::uint32_t slot, const Range& r) {
    for (int y = r.y0; y <= r.y1; ++y) {
      for (int x = r.x0; x <= r.x1; ++x) {
        auto& c = cells_[index(x, y)];
        // Sought from the end: what moves from cell to cell was put in last, behind the
        // scenery that never leaves. (A slot is listed once in a cell, so either way finds
        // the same entry.)
        auto it = std::find(c.rbegin(), c.rend(), slot);
        if (it != c.rend()) {
          *it = c.back();
          c.pop_back();
        }
      }
    }
  }

  // Calls fn(slot) for every entry of the cells in range; an entity in several cells is
  // visited once per cell.
  template <class Fn>
  void visit(const Range& r, Fn&& fn) const {
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x)
        for (std::uint32_t slot : cells_[index(x, y)]) fn(slot);
  }

  // Whether pred(slot) holds for an entry of the cells in range, asking no further once it
  // does.
  template <class Pred>
  [[nodiscard]] bool any(const Range& r, Pred&& pred) const {
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x)
        for (std::uint32_t slot : cells_[index(x, y)])
          if (pred(slot)) return true;
    return false;
  }

 private:
  [[nodiscard]] int col(double x) const { return cell_of(x, cols_); }
  [[nodiscard]] int row(double y) const { return cell_of(y, rows_); }
  [[nodiscard]] int cell_of(double v, int count) const {
    const double c = v * inv_cell_;
    if (!(c > 0)) return 0;  // also NaN
    if (c >= count) return count - 1;
    return static_cast<int>(c);
  }
  [[nodiscard]] std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * cols_ + x;
  }

  double cell_ = 128, inv_cell_ = 1.0 / 128;
  int cols_ = 1, rows_ = 1;
  std::vector<std::vector<std::uint32_t>> cells_{1};
};

}  // namespace eng
