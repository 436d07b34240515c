// Collision shapes, the broad phase and the geometry queries.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/world_internal.hpp"

namespace eng {

void World::mark_dirty(Entity& e) {
  ++contact_epoch_;
  e.box_stale_ = true;
  if (!e.in_dirty_list_ && e.alive_) {
    e.in_dirty_list_ = true;
    dirty_.push_back(e.handle_.slot);
  }
}

void World::refresh_box(const Entity& e) const {
  e.box_stale_ = false;
  if (e.sprite_ == kNoSprite) {
    e.box_ = {};
    return;
  }
  const Rect& m = platform_.sprites->info(e.sprite_).mask;
  if (e.angle_ == 0 && e.xscale_ == 1 && e.yscale_ == 1) {
    e.box_ = m.translated(e.pos_.x, e.pos_.y);  // most entities: no need to transform
  } else {
    e.box_ = transformed_bounds(m, e.pos_, e.xscale_, e.yscale_, e.angle_);
  }
}

void World::grid_place(Entity& e) {
  // The scene grid's extent covers the box and the position, so that box queries and the
  // reactivation by position both find the entity.
  const Rect& b = e.box();
  Rect extent{e.pos_.x, e.pos_.y, e.pos_.x, e.pos_.y};
  if (!b.empty()) extent = extent.united(b);
  const Grid::Range r = grid_.range_of(extent);
  if (r != e.cells_) {
    if (!e.cells_.empty()) grid_.erase(e.handle_.slot, e.cells_);
    grid_.insert(e.handle_.slot, r);
    e.cells_ = r;
  }
  // The grids of the kinds that are asked about hold the box alone.
  const Grid::Range br = b.empty() ? Grid::Range{} : grid_.range_of(b);
  if (br != e.box_cells_) {
    leave_kind_grids(e);
    e.box_cells_ = br;
    join_kind_grids(e);
  }
}

void World::grid_remove(Entity& e) {
  if (!e.cells_.empty()) grid_.erase(e.handle_.slot, e.cells_);
  e.cells_ = {};
  leave_kind_grids(e);
  e.box_cells_ = {};
}

void World::reset_grids(double width, double height) {
  grid_.reset(width, height, kCellSize);
  solid_grid_.reset(width, height, kCellSize);
}

void World::join_kind_grids(Entity& e) {
  if (e.box_cells_.empty()) return;
  if (e.solid_) solid_grid_.insert(e.handle_.slot, e.box_cells_);
  for (KindId k : kinds_[e.kind_].lineage)
    if (kind_grids_[k]) kind_grids_[k]->insert(e.handle_.slot, e.box_cells_);
}

void World::leave_kind_grids(Entity& e) {
  if (e.box_cells_.empty()) return;
  if (e.solid_) solid_grid_.erase(e.handle_.slot, e.box_cells_);
  for (KindId k : kinds_[e.kind_].lineage)
    if (kind_grids_[k]) kind_grids_[k]->erase(e.handle_.slot, e.box_cells_);
}

const Grid& World::kind_grid(KindId kind) {
  sync_grid();
  auto& g = kind_grids_.at(kind);
  if (!g) {
    // First asked about: index the kind's members from now on.
    g = std::make_unique<Grid>();
    g->reset(scene().width, scene().height, kCellSize);
    for (std::uint32_t slot : kind_members_[kind]) {
      const Entity& e = ent(slot);
      if (e.alive_ && !e.box_cells_.empty()) g->insert(slot, e.box_cells_);
    }
  }
  return *g;
}

void World::sync_grid() {
  for (std::size_t i = 0; i < dirty_.size(); ++i) {
    Entity& e = ent(dirty_[i]);
    e.in_dirty_list_ = false;
    if (!e.alive_) continue;
    grid_place(e);
    if (kept_valid_ && kept_kind_[e.kind_]) kept_check_.push_back(e.handle_.slot);
    if (kept_grid_valid_) kept_place(e);
    // The ground layer takes its changes once a frame, when it is drawn.
    if ((kinds_[e.kind_].on_ground() || ground_.holds(e.handle_.slot)) && !e.in_ground_list_) {
      e.in_ground_list_ = true;
      ground_changed_.push_back(e.handle_.slot);
    }
  }
  dirty_.clear();
}

bool World::may_touch(KindId kind, std::size_t rule, const Entity& self) {
  KindInfo& k = kinds_[kind];
  KindInfo::Touching& t = k.touching[rule];
  if (t.frame != frame_ || t.epoch != contact_epoch_) {
    t.frame = frame_;
    t.epoch = contact_epoch_;
    t.slots.clear();
    const KindId other = k.contacts[rule].first;
    // Worth it only where the other kind has far fewer active members than this one asks.
    constexpr int kFewer = 4;
    t.known = active_count_[other] * kFewer < active_count_[kind];
    if (t.known) {
      const Grid& mine = kind_grid(kind);
      for (std::uint32_t slot : kind_members_[other]) {
        const Entity& o = ent(slot);
        if (!o.alive_ || !o.active_) continue;
        const Rect box = o.box();
        if (box.empty()) continue;
        mine.visit(mine.range_of(box), [&](std::uint32_t s) {
          if (s != slot && ent(s).box().overlaps(box)) t.slots.push_back(s);
        });
      }
      std::sort(t.slots.begin(), t.slots.end());
      t.slots.erase(std::unique(t.slots.begin(), t.slots.end()), t.slots.end());
    }
  }
  return !t.known || std::binary_search(t.slots.begin(), t.slots.end(), self.handle_.slot);
}

void World::collect_overlapping(const Rect& r, KindId kind, const Entity* except,
                                std::vector<std::uint32_t>& out) {
  out.clear();
  if (r.empty()) return;
  auto consider = [&](std::uint32_t slot) {
    Entity& e = ent(slot);
    if (&e == except || !e.alive_ || !e.active_) return;
    if (e.query_stamp_ == query_stamp_) return;
    e.query_stamp_ = query_stamp_;
    if (e.box().overlaps(r) && is_a(e.kind_, kind)) out.push_back(slot);
  };
  if (broad_phase_ == BroadPhase::AllPairs) {
    ++query_stamp_;
    for (std::uint32_t slot : order_) consider(slot);
    return;  // order_ is already in creation order
  }
  // Most contact rules name kinds with no or a handful of members: their list, in creation
  // order already, is cheaper to look through than the cells of a grid.
  // With the shortcuts, only a kind of one or two is looked through: a grid's few cells near
  // `r` are cheaper than the members themselves when a rule is asked of many entities (every
  // tree in view asks whether it stands on a structure). Both find the same, in the same order.
  const auto& members = kind_members_[kind];
  const std::size_t few = shortcuts_ == Shortcuts::On ? kFewestMembers : kFewMembers;
  if (members.size() <= few) {
    sync_grid();
    for (std::uint32_t slot : members) {
      Entity& e = ent(slot);
      if (&e == except || !e.alive_ || !e.active_) continue;
      if (e.box().overlaps(r) && is_a(e.kind_, kind)) out.push_back(slot);
    }
    return;
  }
  ++query_stamp_;
  const Grid& g = kind_grid(kind);
  g.visit(g.range_of(r), consider);
  std::sort(out.begin(), out.end(),
            [this](std::uint32_t a, std::uint32_t b) { return ent(a).serial_ < ent(b).serial_; });
}

int World::count(KindId kind) {
  if (shortcuts_ == Shortcuts::On) return active_count_.at(kind);
  int n = 0;
  for (std::uint32_t slot : kind_members_.at(kind)) n += ent(slot).active() ? 1 : 0;
  return n;
}

Entity* World::first(KindId kind) { return nth(kind, 0); }

Entity* World::nth(KindId kind, int n) {
  for (std::uint32_t slot : kind_members_.at(kind)) {
    Entity& e = ent(slot);
    if (e.active() && n-- == 0) return &e;
  }
  return nullptr;
}

void World::for_each_inside(KindId kind, const Rect& r, const std::function<void(Entity&)>& fn) {
  std::vector<std::uint32_t> found;
  auto consider = [&](std::uint32_t slot) {
    Entity& e = ent(slot);
    if (!e.alive_ || !e.active_ || e.query_stamp_ == query_stamp_) return;
    e.query_stamp_ = query_stamp_;
    if (r.contains(e.pos_) && is_a(e.kind_, kind)) found.push_back(slot);
  };
  ++query_stamp_;
  if (broad_phase_ == BroadPhase::AllPairs) {
    for (std::uint32_t slot : order_) consider(slot);
  } else {
    // The scene grid holds every entity over its position as well as its box.
    sync_grid();
    grid_.visit(grid_.range_of(r), consider);
    std::sort(found.begin(), found.end(),
              [this](std::uint32_t a, std::uint32_t b) { return ent(a).serial_ < ent(b).serial_; });
  }
  // A handler may remove or put to sleep those after the one it is given.
  for (std::uint32_t slot : found) {
    Entity& e = ent(slot);
    if (e.alive_ && e.active_) fn(e);
  }
}

double World::gap(const Entity& a, const Entity& b) const { return box_gap(a.box(), b.box()); }

Entity* World::at_point(KindId kind, Vec2 p) {
  std::vector<std::uint32_t> found;
  // A point is a box of no size; test containment over the candidates of its cell.
  collect_overlapping({p.x - 0.5, p.y - 0.5, p.x + 0.5, p.y + 0.5}, kind, nullptr, found);
  for (std::uint32_t slot : found)
    if (ent(slot).box().contains(p)) return &ent(slot);
  return nullptr;
}

Entity* World::on_segment(KindId kind, Vec2 a, Vec2 b) {
  std::vector<std::uint32_t> found;
  const Rect span{std::min(a.x, b.x) - 0.5, std::min(a.y, b.y) - 0.5, std::max(a.x, b.x) + 0.5,
                  std::max(a.y, b.y) + 0.5};
  collect_overlapping(span, kind, nullptr, found);
  for (std::uint32_t slot : found)
    if (segment_meets_box(a, b, ent(slot).box())) return &ent(slot);
  return nullptr;
}

Entity* World::meeting(const Entity& e, Vec2 at, KindId kind) {
  std::vector<std::uint32_t> found;
  collect_overlapping(e.box().translated(at.x - e.pos_.x, at.y - e.pos_.y), kind, &e, found);
  return found.empty() ? nullptr : &ent(found.front());
}

bool World::place_free(const Entity& e, Vec2 at) {
  const Rect r = e.box().translated(at.x - e.pos_.x, at.y - e.pos_.y);
  if (r.empty()) return true;
  // A deactivated obstacle still stands where it is: only drawing, contacts and timers skip it.
  const auto in_the_way = [&](std::uint32_t slot) {
    const Entity& o = ent(slot);
    return &o != &e && o.alive_ && o.solid_ && o.box().overlaps(r);
  };
  if (broad_phase_ == BroadPhase::Grid && shortcuts_ == Shortcuts::On) {
    // Among the solid ones alone, up to the first in the way.
    sync_grid();
    return !solid_grid_.any(solid_grid_.range_of(r), in_the_way);
  }
  bool free = true;
  auto test = [&](std::uint32_t slot) {
    if (free && in_the_way(slot)) free = false;
  };
  if (broad_phase_ == BroadPhase::AllPairs) {
    for (std::uint32_t slot : order_) test(slot);
  } else {
    sync_grid();
    grid_.visit(grid_.range_of(r), test);
  }
  return free;
}

namespace {
// Headings closer than this count as the straight line itself.
constexpr double kSameHeading = 1e-6;
}  // namespace

StepResult World::steer_step(Entity& e, Vec2 goal, double step, const SteerSettings& s) {
  const Vec2 from = e.pos();
  const double base = point_direction(from, goal);
  if (point_distance(from, goal) <= step) {
    if (!place_free(e, goal)) return {false, false, e.direction()};
    e.set_pos(goal);
    return {true, true, base};
  }
  // The whole look-ahead must be clear: sample it at most half the shape's smaller side apart.
  const Rect& b = e.box();
  const double side = b.empty() ? step : std::max(step, std::min(b.width(), b.height()) / 2);
  const double reach = step * std::max(1, s.look_ahead);
  auto clear = [&](double heading) {
    const double c = dcos(heading), sn = dsin(heading);
    for (double d = step;; d = std::min(reach, d + side)) {
      if (!place_free(e, {from.x + d * c, from.y - d * sn})) return false;
      if (d >= reach) return true;
    }
  };
  // Straight on first, then ever wider turns. After a straight step each turn is tried to the
  // left before the right; after a turned one, every turn to that side before any to the
  // other, so that an entity rounding an obstacle keeps to one side of it rather than swinging
  // from one to the other. Each heading is tested as it will be taken, to the last bit.
  double heading = base;
  const auto take = [&](double h) {
    const double normal = std::fmod(h + 360.0, 360.0);
    if (!clear(normal)) return false;
    heading = normal;
    return true;
  };
  const double lean = std::remainder(e.direction() - base, 360.0);
  bool found = take(base);
  const auto turns = [&](auto&& try_turn) {
    for (double t = s.turn_increment; !found && t <= s.max_turn && t < 180; t += s.turn_increment)
      found = try_turn(t);
  };
  if (s.turn_increment > 0 && std::abs(lean) <= kSameHeading) {
    turns([&](double t) { return take(base + t) || take(base - t); });
  } else if (s.turn_increment > 0) {
    const double side = lean < 0 ? -1 : 1;
    turns([&](double t) { return take(base + side * t); });
    turns([&](double t) { return take(base - side * t); });
  }
  if (found) {
    e.set_pos(from.x + step * dcos(heading), from.y - step * dsin(heading));
    e.set_direction(heading);
    return {true, false, heading};
  }
  if (s.turn_on_spot) {
    const double heading =
        std::fmod(e.direction() + std::min(s.turn_increment, s.max_turn) + 360.0, 360.0);
    e.set_direction(heading);
    return {false, false, heading};
  }
  return {false, false, e.direction()};
}

}  // namespace eng
