#include "engine/ground_layer.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void GroundLayer::reset() {
  pieces_.clear();
  squares_.clear();
  near_.clear();
  near_stale_ = true;
  base_ = ++next_version_;
  reach_ = 0;
}

std::uint64_t GroundLayer::version(int col, int row) const {
  auto it = squares_.find(key(col, row));
  return it == squares_.end() ? base_ : it->second.version;
}

void GroundLayer::leave(std::uint32_t slot, Piece& p, std::uint64_t version) {
  for (int row = p.row0; row <= p.row1; ++row) {
    for (int col = p.col0; col <= p.col1; ++col) {
      Square& sq = squares_[key(col, row)];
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
  p.col0 = p.row0 = 0;
  p.col1 = p.row1 = -1;
}

void GroundLayer::place(std::uint32_t slot, std::uint64_t serial, const GroundLook& look,
                        const SpriteCatalog& sprites, const GroundShadow* shadow, double reach) {
  if (slot >= pieces_.size()) pieces_.resize(slot + 1);
  Piece& p = pieces_[slot];
  if (p.held && p.serial == serial && p.look == look && p.shadow == shadow) return;
  const std::uint64_t v = ++next_version_;
  if (p.held) leave(slot, p, v);
  p.held = true;
  p.serial = serial;
  p.look = look;
  p.shadow = shadow;
  if (look.sprite == kNoSprite) return;
  const SpriteInfo& info = sprites.info(look.sprite);
  const Rect cell{-info.origin.x, -info.origin.y, info.cell_w - info.origin.x,
                  info.cell_h - info.origin.y};
  Rect extent = transformed_bounds(cell, look.pos, look.xscale, look.yscale, look.angle);
  if (shadow)
    extent = {extent.left - reach, extent.top - reach, extent.right + reach, extent.bottom + reach};
  if (extent.empty()) return;
  p.extent = extent;
  reach_ = std::max({reach_, look.pos.x - extent.left, extent.right - look.pos.x,
                     look.pos.y - extent.top, extent.bottom - look.pos.y});
  p.col0 = static_cast<int>(std::floor(extent.left / kLayerChunk));
  p.row0 = static_cast<int>(std::floor(extent.top / kLayerChunk));
  p.col1 = static_cast<int>(std::ceil(extent.right / kLayerChunk)) - 1;
  p.row1 = static_cast<int>(std::ceil(extent.bottom / kLayerChunk)) - 1;
  for (int row = p.row0; row <= p.row1; ++row) {
    for (int col = p.col0; col <= p.col1; ++col) {
      Square& sq = squares_[key(col, row)];
      sq.version = v;
      touched(col, row);
      sq.slots.push_back(slot);
      sq.sorted = false;
    }
  }
}

const std::vector<GroundLayer::Near>& GroundLayer::near(int col0, int row0, int col1, int row1) {
  const std::array<int, 4> range{col0, row0, col1, row1};
  if (near_stale_ || range != near_range_) {
    near_.clear();
    visit_once(col0, row0, col1, row1, [&](std::uint32_t slot) {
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
  auto it = squares_.find(key(col, row));
  if (it == squares_.end()) return;
  Square& sq = it->second;
  if (!sq.sorted) {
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
