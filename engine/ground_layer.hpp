#pragma once
// The ground layer's book-keeping: which ground pieces reach into which square of the scene,
// and for each square a version that changes whenever anything drawn in it changes, so that
// a back-end may keep a square's picture for as long as its version stands.
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/color.hpp"
#include "engine/draw.hpp"
#include "engine/geometry.hpp"
#include "engine/kind.hpp"
#include "engine/sprites.hpp"

namespace eng {

// Everything that decides how a ground piece looks and where it lies in the drawing order.
struct GroundLook {
  SpriteId sprite = kNoSprite;
  double frame = 0;
  Vec2 pos;
  double xscale = 1, yscale = 1, angle = 0;
  Color tint = kWhite;
  double alpha = 1;
  bool visible = true;
  double depth = 0;
  friend bool operator==(const GroundLook&, const GroundLook&) = default;
};

// Squares of kLayerChunk by column and row, with pieces known by slot: ground entities, drawn
// as their sprites, and entities that cast something onto the ground, drawn by their shadow.
class GroundLayer {
 public:
  // A new scene of `width` by `height`: no pieces, and every square at a version not given
  // out before.
  void reset(double width, double height);
  // Records how piece `slot` looks now (`serial`, its creation number, orders equal depths).
  // When that differs from what was recorded, the squares it reached and the squares it
  // reaches now change version. A piece with a `shadow` (which must outlive it) paints that,
  // reaching `reach` beyond its sprite, rather than its sprite.
  void place(std::uint32_t slot, std::uint64_t serial, const GroundLook& look,
             const SpriteCatalog& sprites, const GroundShadow* shadow = nullptr, double reach = 0);
  // Whether piece `slot` is recorded as looking just so; what place() would leave as it is.
  [[nodiscard]] bool unchanged(std::uint32_t slot, std::uint64_t serial,
                               const GroundLook& look) const {
    if (!holds(slot)) return false;
    const Piece& p = pieces_[slot];
    return p.serial == serial && p.look == look;
  }
  // The piece is gone: the squares it reached change version.
  void lift(std::uint32_t slot);
  [[nodiscard]] bool holds(std::uint32_t slot) const {
    return slot < pieces_.size() && pieces_[slot].held;
  }
  // The pieces that reach into a square, hidden ones too; null for a square without any.
  [[nodiscard]] const std::vector<std::uint32_t>* pieces_in(int col, int row) const {
    const Square* sq = squares_.find(col, row);
    return sq ? &sq->slots : nullptr;
  }

  // Calls fn(slot) once for every piece that reaches into the squares col0..col1 by
  // row0..row1 (inclusive), square by square, row by row, each where it is first met.
  template <class Fn>
  void visit_once(int col0, int row0, int col1, int row1, Fn&& fn) const {
    for (int row = row0; row <= row1; ++row) {
      for (int col = col0; col <= col1; ++col) {
        const auto* in = pieces_in(col, row);
        if (!in) continue;
        for (std::uint32_t slot : *in) {
          const Piece& p = pieces_[slot];
          if (col == std::max(p.col0, col0) && row == std::max(p.row0, row0)) fn(slot);
        }
      }
    }
  }

  // The look fields that change without telling anyone (frame, tint, opacity, visibility,
  // depth): where everything else goes through place() as it changes, all that needs looking
  // at.
  struct Plain {
    double frame = 0, alpha = 1, depth = 0;
    Color tint = kWhite;
    bool visible = true;
    [[nodiscard]] bool same(const GroundLook& look) const {
      return frame == look.frame && tint == look.tint && alpha == look.alpha &&
             visible == look.visible && depth == look.depth;
    }
  };
  // A piece by its slot, with the rectangle it reaches over and its plain look fields as
  // recorded: a change of any of them places the piece again, which makes near() look anew.
  struct Near {
    std::uint32_t slot;
    Rect extent;
    Plain plain;
  };
  // The pieces that reach into the squares col0..col1 by row0..row1, each once, in the order
  // of visit_once(); kept from call to call while nothing placed or lifted touches those
  // squares.
  const std::vector<Near>& near(int col0, int row0, int col1, int row1);

  [[nodiscard]] std::uint64_t version(int col, int row) const;
  // The version of the scene's plain ground, without pieces; it changes with the scene.
  [[nodiscard]] std::uint64_t base_version() const { return base_; }
  // How far a piece has reached beyond its position, at most, since the scene began.
  [[nodiscard]] double reach() const { return reach_; }
  // Draws the visible pieces that reach into the square: the deepest first, equal depths in
  // creation order; then, in the same order, the shadows over them.
  void paint(Canvas& canvas, int col, int row);

 private:
  struct Piece {
    bool held = false;
    std::uint64_t serial = 0;
    GroundLook look;
    const GroundShadow* shadow = nullptr;
    Rect extent;
    int col0 = 0, row0 = 0, col1 = -1, row1 = -1;  // squares reached, inclusive
  };
  struct Square {
    std::uint64_t version = 0;
    std::vector<std::uint32_t> slots;
    bool sorted = true;
  };
  // The squares by column and row: the scene's in a table, looked up by index every frame;
  // the few that pieces at its edges reach beyond it in a map. A square no piece has reached
  // since the scene began stands at version 0 and is not found.
  class Squares {
   public:
    void reset(int cols, int rows) {
      table_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), Square{});
      cols_ = cols;
      rows_ = rows;
      outside_.clear();
    }
    [[nodiscard]] const Square* find(int col, int row) const {
      const Square* sq = nullptr;
      if (inside(col, row)) {
        sq = &table_[index(col, row)];
      } else if (auto it = outside_.find(key(col, row)); it != outside_.end()) {
        sq = &it->second;
      }
      return sq && sq->version != 0 ? sq : nullptr;
    }
    [[nodiscard]] Square* find(int col, int row) {
      return const_cast<Square*>(std::as_const(*this).find(col, row));
    }
    // The square, at version 0 if no piece has reached it yet.
    Square& at(int col, int row) {
      return inside(col, row) ? table_[index(col, row)] : outside_[key(col, row)];
    }

   private:
    [[nodiscard]] bool inside(int col, int row) const {
      return col >= 0 && row >= 0 && col < cols_ && row < rows_;
    }
    [[nodiscard]] std::size_t index(int col, int row) const {
      return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
             static_cast<std::size_t>(col);
    }
    static std::int64_t key(int col, int row) {
      return (static_cast<std::int64_t>(col) << 32) ^ static_cast<std::uint32_t>(row);
    }
    std::vector<Square> table_;  // row by row
    int cols_ = 0, rows_ = 0;
    std::unordered_map<std::int64_t, Square> outside_;
  };
  // Takes the piece out of the squares it reached, which change to `version`.
  void leave(std::uint32_t slot, Piece& p, std::uint64_t version);
  // A square's pieces changed: near() looks again if it is among the squares it keeps.
  void touched(int col, int row) {
    near_stale_ = near_stale_ || (col >= near_range_[0] && row >= near_range_[1] &&
                                  col <= near_range_[2] && row <= near_range_[3]);
  }

  std::vector<Piece> pieces_;
  Squares squares_;
  std::uint64_t next_version_ = 0, base_ = 0;
  double reach_ = 0;
  std::vector<Near> near_;
  static constexpr std::uint32_t kNotNear = ~std::uint32_t{0};
  std::vector<std::uint32_t> near_at_;  // by slot: its place in near_, or kNotNear
  std::array<int, 4> near_range_{0, 0, -1, -1};
  bool near_stale_ = true;
};

}  // namespace eng
