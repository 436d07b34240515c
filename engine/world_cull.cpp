// Keeping kinds active only inside a moving rectangle, touching only what changes.
//
// After a call, every kept entity is active exactly while its position lies inside the last
// rectangle, and (when the call may skip work) no other entity sleeps. Until another
// activation call comes between, the next call need only look at what can have changed:
// kept entities that moved, were made or became kept (all of which pass through the broad
// phase's list of changed entities), and those whose position lies between the last
// rectangle and the new one. Any other activation call, a scene change or new kinds make the
// next call do it all again.
#include "engine/world_internal.hpp"

namespace eng {
namespace {

// The parts of `a` outside `b`, as up to four bands that may overlap each other and reach
// onto `b`'s edges: enough to hold every point of `a` that `b` does not contain.
int bands_outside(const Rect& a, const Rect& b, Rect out[4]) {
  int n = 0;
  if (a.left < b.left) out[n++] = {a.left, a.top, std::min(a.right, b.left), a.bottom};
  if (a.right > b.right) out[n++] = {std::max(a.left, b.right), a.top, a.right, a.bottom};
  if (a.top < b.top) out[n++] = {a.left, a.top, a.right, std::min(a.bottom, b.top)};
  if (a.bottom > b.bottom) out[n++] = {a.left, std::max(a.top, b.bottom), a.right, a.bottom};
  return n;
}

}  // namespace

void World::keep_one(std::uint32_t slot, const Rect& r) {
  Entity& e = ent(slot);
  if (e.alive_ && kept_kind_[e.kind_]) set_active(e, r.contains(e.pos_));
}

void World::kept_place(const Entity& e) {
  const std::uint32_t slot = e.handle_.slot;
  if (slot >= kept_cell_.size()) kept_cell_.resize(slot + 1);
  const bool kept = e.alive_ && kept_kind_[e.kind_];
  const Grid::Range want =
      kept ? kept_grid_.range_of({e.pos_.x, e.pos_.y, e.pos_.x, e.pos_.y}) : Grid::Range{};
  Grid::Range& now = kept_cell_[slot];
  if (want == now) return;
  if (!now.empty()) kept_grid_.erase(slot, now);
  if (!want.empty()) kept_grid_.insert(slot, want);
  now = want;
}

void World::keep_active_inside(const std::vector<KindId>& kinds, const Rect& r) {
  const bool may_skip = shortcuts_ == Shortcuts::On && broad_phase_ == BroadPhase::Grid;
  if (!may_skip || !kept_valid_ || !kept_grid_valid_ || kinds != kept_kinds_)
    return keep_active_inside_anew(kinds, r);
  sync_grid();
  for (std::uint32_t slot : kept_check_) keep_one(slot, r);
  kept_check_.clear();
  if (r == kept_rect_) return;
  Rect bands[8];
  int n = bands_outside(kept_rect_, r, bands);
  n += bands_outside(r, kept_rect_, bands + n);
  for (int i = 0; i < n; ++i)
    kept_grid_.visit(kept_grid_.range_of(bands[i]), [&](std::uint32_t slot) { keep_one(slot, r); });
  kept_rect_ = r;
}

void World::keep_active_inside_anew(const std::vector<KindId>& kinds, const Rect& r) {
  for (KindId k : kinds) deactivate_kind(k);
  activate_inside(r);
  kept_kinds_ = kinds;
  kept_kind_.assign(kinds_.size(), 0);
  for (const KindInfo& k : kinds_)
    for (KindId kept : kinds)
      if (is_a(k.id, kept)) kept_kind_[k.id] = 1;
  kept_rect_ = r;
  kept_check_.clear();
  // Another entity asleep outside `r` would wake as `r` reaches it: only a whole pass finds it.
  bool others_asleep = false;
  for (std::uint32_t slot : order_) {
    const Entity& e = ent(slot);
    if (e.alive_ && !e.active_ && !kept_kind_[e.kind_]) others_asleep = true;
  }
  kept_valid_ = !others_asleep;
  // Kept up only while the next call may use it; any other activation call forgets it.
  kept_grid_valid_ = kept_valid_ && shortcuts_ == Shortcuts::On && broad_phase_ == BroadPhase::Grid;
  if (!kept_grid_valid_) return;
  kept_grid_.reset(scene().width, scene().height, kKeptCellSize);
  kept_cell_.assign(entities_.size(), {});
  for (std::uint32_t slot : order_) kept_place(ent(slot));
}

}  // namespace eng
