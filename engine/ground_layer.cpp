/*
 * Records which squares of the scene each ground piece covers and stamps a square with a new
 * number, drawn from one rising counter, whenever a piece in it changes. place() and lift() make
 * the changes, both using leave() to take a piece out of its old squares. paint() sorts a square's
 * list only if a change has left it unsorted, then draws it. near() answers from a kept list that
 * goes stale when a piece enters or leaves its squares, while place() patches that list for a
 * piece that stays put.
 */
#include "engine/ground_layer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void GroundLayer::reset(double width, double height) {
  pieces_.clear();
  // Scenes are a few thousand units a side: a table of a few hundred squares at most.
  constexpr double kMostSquares = 1 << 16;
  const double cols = std::ceil(std::max(width, 0.0) / kLayerChunk);
  const double rows = std::ceil(std::max(height, 0.0) / kLayerChunk);
  // A scene with more squares gets a table of 0 by 0, so each square counts as outside and lives
  // in the map. 300 by 300 squares make 90000, over the limit of 65536.
  const bool table = cols * rows <= kMostSquares;
  squares_.reset(table ? static_cast<int>(cols) : 0, table ? static_cast<int>(rows) : 0);
  near_.clear();
  near_at_.clear();
  near_stale_ = true;
  // The counter runs on from scene to scene, so a picture kept from the last one cannot match by
  // chance.
  base_ = ++next_version_;
  reach_ = 0;
}

// A square that pieces have left keeps its own version and does not fall back to the base.
std::uint64_t GroundLayer::version(int col, int row) const {
  const Square* sq = squares_.find(col, row);
  return sq ? sq->version : base_;
}

// Walks the range recorded in the piece, so it must run before place() overwrites that range.
// Filling the gap with the last slot breaks the drawing order, hence the cleared sorted flag.
void GroundLayer::leave(std::uint32_t slot, Piece& p, std::uint64_t version) {
  for (int row = p.row0; row <= p.row1; ++row) {
    for (int col = p.col0; col <= p.col1; ++col) {
      Square& sq = squares_.at(col, row);
      sq.version = version;
      touched(col, row);
      auto it = std::find(sq.slots.begin(), sq.slots.end(), slot);
      if (it != sq.slots.end()) {
        *it = sq.slots.back();
        sq.slots.pop_back();
        sq.sorted = false;
      }
    }
  }
  // An empty range: leaving again would touch no square.
  p.col0 = p.row0 = 0;
  p.col1 = p.row1 = -1;
}

void GroundLayer::place(std::uint32_t slot, std::uint64_t serial, const GroundLook& look,
                        const SpriteCatalog& sprites, const GroundShadow* shadow, double reach) {
  if (slot >= pieces_.size()) pieces_.resize(slot + 1);
  Piece& p = pieces_[slot];
  if (p.held && p.serial == serial && p.look == look && p.shadow == shadow) return;
  const std::uint64_t v = ++next_version_;
  Rect extent;
  if (look.sprite != kNoSprite) {
    const SpriteInfo& info = sprites.info(look.sprite);
    const Rect cell{-info.origin.x, -info.origin.y, info.cell_w - info.origin.x,
                    info.cell_h - info.origin.y};
    extent = transformed_bounds(cell, look.pos, look.xscale, look.yscale, look.angle);
    if (shadow)
      extent = {extent.left - reach, extent.top - reach, extent.right + reach,
                extent.bottom + reach};
  }
  const bool reaches = look.sprite != kNoSprite && !extent.empty();
  const int col0 = reaches ? static_cast<int>(std::floor(extent.left / kLayerChunk)) : 0;
  const int row0 = reaches ? static_cast<int>(std::floor(extent.top / kLayerChunk)) : 0;
  // The right edge is exclusive: a piece ending exactly at 2 squares gives 2 - 1 = 1 and stays out
  // of column 2.
  const int col1 = reaches ? static_cast<int>(std::ceil(extent.right / kLayerChunk)) - 1 : -1;
  const int row1 = reaches ? static_cast<int>(std::ceil(extent.bottom / kLayerChunk)) - 1 : -1;
  // A piece that moves or changes within the same squares keeps its place in their lists (and
  // in near()'s), as a tank's shadow does most frames.
  const bool same_squares =
      p.held && reaches && col0 == p.col0 && row0 == p.row0 && col1 == p.col1 && row1 == p.row1;
  if (p.held && !same_squares) leave(slot, p, v);
  p.held = true;
  p.serial = serial;
  p.look = look;
  p.shadow = shadow;
  // A piece that reaches nothing is still held, so placing it again with the same look returns
  // early.
  if (!reaches) return;
  p.extent = extent;
  reach_ = std::max({reach_, look.pos.x - extent.left, extent.right - look.pos.x,
                     look.pos.y - extent.top, extent.bottom - look.pos.y});
  p.col0 = col0;
  p.row0 = row0;
  p.col1 = col1;
  p.row1 = row1;
  for (int row = p.row0; row <= p.row1; ++row) {
    for (int col = p.col0; col <= p.col1; ++col) {
      Square& sq = squares_.at(col, row);
      sq.version = v;
      // Even within the same squares the depth may have changed, and with it the order.
      sq.sorted = false;
      if (same_squares) continue;
      touched(col, row);
      sq.slots.push_back(slot);
    }
  }
  if (same_squares && !near_stale_ && slot < near_at_.size() && near_at_[slot] != kNotNear) {
    Near& n = near_[near_at_[slot]];
    n.extent = extent;
    n.plain = {look.frame, look.alpha, look.depth, look.tint, look.visible};
  }
}

const std::vector<GroundLayer::Near>& GroundLayer::near(int col0, int row0, int col1, int row1) {
  const std::array<int, 4> range{col0, row0, col1, row1};
  if (near_stale_ || range != near_range_) {
    // Only the slots listed in near_ have a place to forget, so this must come before the list is
    // cleared.
    for (const Near& n : near_) near_at_[n.slot] = kNotNear;
    near_.clear();
    visit_once(col0, row0, col1, row1, [&](std::uint32_t slot) {
      if (slot >= near_at_.size()) near_at_.resize(slot + 1, kNotNear);
      near_at_[slot] = static_cast<std::uint32_t>(near_.size());
      const Piece& p = pieces_[slot];
      const GroundLook& l = p.look;
      near_.push_back({slot, p.extent, {l.frame, l.alpha, l.depth, l.tint, l.visible}});
    });
    near_range_ = range;
    near_stale_ = false;
  }
  return near_;
}

void GroundLayer::lift(std::uint32_t slot) {
  if (!holds(slot)) return;
  Piece& p = pieces_[slot];
  leave(slot, p, ++next_version_);
  p.held = false;
}

void GroundLayer::paint(Canvas& canvas, int col, int row) {
  Square* found = squares_.find(col, row);
  if (!found) return;
  Square& sq = *found;
  if (!sq.sorted) {
    // Depths 10, 5, 5 with serials 7, 9, 3 are drawn as 7, 3, 9. Sorting here lets many changes to
    // a square share one sort.
    std::sort(sq.slots.begin(), sq.slots.end(), [this](std::uint32_t a, std::uint32_t b) {
      const Piece& pa = pieces_[a];
      const Piece& pb = pieces_[b];
      const bool sa = pa.shadow != nullptr, sb = pb.shadow != nullptr;
      if (sa != sb) return sb;
      return pa.look.depth != pb.look.depth ? pa.look.depth > pb.look.depth : pa.serial < pb.serial;
    });
    sq.sorted = true;
  }
  for (std::uint32_t slot : sq.slots) {
    const Piece& p = pieces_[slot];
    const GroundLook& l = p.look;
    if (!l.visible) continue;
    if (p.shadow) {
      (*p.shadow)(canvas, l);
    } else {
      canvas.sprite({l.sprite, l.frame, l.pos, l.xscale, l.yscale, l.angle, l.tint, l.alpha});
    }
  }
}

}  // namespace eng
