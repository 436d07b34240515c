// The frame loop and scenes.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/world_internal.hpp"

namespace eng {
namespace {

// How far a sprite may reach beyond its collision box and still be drawn.
constexpr double kSpriteMargin = 128;

// The two ways a square of the bottom layer shows: the background under the ground pieces,
// or the background alone while the ground is not drawn.
constexpr int kGroundSquares = 0, kBareSquares = 1;

// How bright a frozen scene shows under its overlay: dim enough that the overlay reads first,
// bright enough that the player sees where he left off.
constexpr double kBackdropBrightness = 0.4;

struct Squares {
  int col0, row0, col1, row1;  // inclusive
};

// The squares of the cached layers that `r` overlaps.
Squares squares_over(const Rect& r) {
  return {static_cast<int>(std::floor(r.left / kLayerChunk)),
          static_cast<int>(std::floor(r.top / kLayerChunk)),
          static_cast<int>(std::ceil(r.right / kLayerChunk)) - 1,
          static_cast<int>(std::ceil(r.bottom / kLayerChunk)) - 1};
}

}  // namespace

// One frame, in the game's fixed order. Within each phase entities run in creation order;
// an entity created during a phase first runs in the next phase.
void World::step(bool draw) {
  if (scene_index_ < 0) throw std::logic_error("runtime: step() before start()");
  // What was fed since the last frame becomes this frame's keys, taps and pointer.
  input_.latch();
  // A screen of another shape (a window resized, a phone turned) widens or narrows the view.
  if (input_.screen_width() != view_.gui_w) fit_view();
  // Timers that reach zero fire their handlers.
  run_timers();
  // Keys held, pressed and released; taps on an entity and anywhere; the pointer entering and
  // leaving.
  run_input();
  // Each entity's own step.
  for_phase(kUpdate, [&](Entity& e) { kinds_[e.kind_].update(*this, e); });
  // Every entity moves by its speed along its direction.
  run_motion();
  // Contact rules, for every pair whose shapes overlap where they now stand.
  run_contacts();
  // What must see the frame's moves and contacts (a turret kept on its hull).
  for_phase(kEndUpdate, [&](Entity& e) { kinds_[e.kind_].end_update(*this, e); });
  // The camera follows its entity, within the scene.
  update_camera();
  // The world in depth order, the end-of-frame draw over it, then the GUI layer.
  if (draw) run_draw();
  // Removed entities are freed; a restart or a scene change asked for takes place (unless a
  // screen is open over the game); the frame count moves on.
  end_of_frame();
  // The focus on what the screen now shows.
  refresh_focus();
}

void World::run_timers() {
  for_phase(kTimers, [&](Entity& e) {
    // Count them all down first, so that a timer armed by another's handler starts next frame.
    std::array<bool, kTimerCount> fire{};
    for (int n = 0; n < kTimerCount; ++n) {
      if (e.timers_[n] > 0 && --e.timers_[n] == 0) {
        e.timers_[n] = kDisarmed;
        fire[n] = true;
      }
    }
    const KindId kind = e.kind_;
    for (int n = 0; n < kTimerCount; ++n) {
      if (!fire[n]) continue;
      if (!e.active() || e.kind_ != kind || held_still(e)) return;
      if (const Handler& h = kinds_[kind].timers[n]) h(*this, e);
    }
  });
}

void World::run_input() {
  std::vector<Vec2> taps = input_.taps();
  run_focus(taps);
  const auto pointer = input_.pointer();
  for_phase(kInput, [&](Entity& e) {
    const KindId kind = e.kind_;
    const KindInfo& k = kinds_[kind];
    // A handler may remove the entity, change its kind or open an overlay over it.
    auto still = [&] { return e.active() && e.kind_ == kind && !held_still(e); };
    for (const auto& [code, h] : k.held) {
      if (!still()) return;
      if (input_.held(code)) h(*this, e);
    }
    for (const auto& [code, h] : k.pressed) {
      if (!still()) return;
      if (input_.pressed(code)) h(*this, e);
    }
    for (const auto& [code, h] : k.released) {
      if (!still()) return;
      if (input_.released(code)) h(*this, e);
    }
    if (k.any_released && input_.any_released() && still()) k.any_released(*this, e);
    for (const Vec2& gui : taps) {
      tap_point_gui_ = gui;
      tap_point_ = gui_to_scene(gui);
      if (k.tap && still() && e.box().contains(tap_point_)) k.tap(*this, e);
      if (k.tap_anywhere && still()) k.tap_anywhere(*this, e);
    }
    if ((k.pointer_enter || k.pointer_leave) && still()) {
      const bool inside = pointer && e.box().contains(gui_to_scene(*pointer));
      if (inside != e.pointer_inside_) {
        e.pointer_inside_ = inside;
        const Handler& h = inside ? k.pointer_enter : k.pointer_leave;
        if (h) h(*this, e);
      }
    }
  });
}

void World::run_motion() {
  for_phase(kMotion, [&](Entity& e) {
    if (e.speed_ != 0) {
      if (e.direction_ != e.motion_dir_) {
        e.motion_dir_ = e.direction_;
        e.motion_cos_ = dcos(e.direction_);
        e.motion_sin_ = dsin(e.direction_);
      }
      e.set_pos(e.pos_.x + e.speed_ * e.motion_cos_, e.pos_.y - e.speed_ * e.motion_sin_);
    }
    if (e.frame_speed_ != 0 && e.sprite_ != kNoSprite) {
      const double frames = platform_.sprites->info(e.sprite_).frames;
      e.frame += e.frame_speed_;
      if (e.frame >= frames || e.frame < 0) e.frame -= frames * std::floor(e.frame / frames);
    }
  });
}

void World::run_contacts() {
  sync_grid();
  std::vector<std::uint32_t> partners;
  for_phase(kContacts, [&](Entity& self) {
    const KindId kind = self.kind_;
    const auto& rules = kinds_[kind].contacts;
    for (std::size_t r = 0; r < rules.size(); ++r) {
      if (!self.active() || self.kind_ != kind || held_still(self)) return;
      const auto& [other_kind, handler] = rules[r];
      // No partner can be found among no active members.
      if (shortcuts_ == Shortcuts::On && active_count_[other_kind] == 0) continue;
      if (shortcuts_ == Shortcuts::On && !may_touch(kind, r, self)) continue;
      collect_overlapping(self.box(), other_kind, &self, partners);
      for (std::uint32_t slot : partners) {
        if (!self.active() || self.kind_ != kind || held_still(self)) return;
        Entity& other = ent(slot);
        // Earlier rules may have moved, changed or removed either one.
        if (!other.active() || !is_a(other.kind_, other_kind)) continue;
        if (!self.box().overlaps(other.box())) continue;
        if (other.solid()) self.set_pos(self.previous_pos());
        handler(*this, self, other);
      }
    }
  });
}

void World::run_draw() {
  if (!platform_.canvas) return;
  drawing_ = true;
  settle_freezes();
  const bool frozen =
      std::any_of(freezes_.begin(), freezes_.end(), [](const Freeze& f) { return f.pictured; });
  if (platform_.draw) {
    platform_.draw->begin_frame(view_);
    platform_.draw->begin_layer(Layer::World);
  }
  if (frozen) {
    platform_.draw->draw_backdrop(kBackdropBrightness);
  } else {
    draw_ground();
    platform_.effects->draw_marks(*platform_.canvas);
  }
  // Kept from frame to frame for its capacity.
  std::vector<DrawItem>& items = draw_items_;
  items.clear();
  auto add = [&](std::uint32_t slot) {
    Entity& e = ent(slot);
    if (!e.alive_ || !e.active_ || !e.visible) return;
    items.push_back({e.depth, e.serial_, slot});
  };
  for (std::uint32_t slot : lists_[kDraw].slots)
    if (awake_[slot] && qualifies(ent(slot), kDraw)) add(slot);
  // Entities that draw their sprite are found through the view, with a margin for sprites
  // larger than their collision box.
  const Rect seen = view_.rect();
  const Rect near{seen.left - kSpriteMargin, seen.top - kSpriteMargin, seen.right + kSpriteMargin,
                  seen.bottom + kSpriteMargin};
  auto add_sprite = [&](std::uint32_t slot) {
    if (!in_sprite_pass_[slot] || !awake_[slot]) return;
    Entity& e = ent(slot);
    if (e.query_stamp_ == query_stamp_) return;
    e.query_stamp_ = query_stamp_;
    if (e.sprite_ == kNoSprite) return;
    if (!near.contains(e.pos_) && !e.box().overlaps(near)) return;
    add(slot);
  };
  ++query_stamp_;
  if (broad_phase_ == BroadPhase::AllPairs) {
    for (std::uint32_t slot : order_) add_sprite(slot);
  } else {
    sync_grid();
    grid_.visit(grid_.range_of(near), add_sprite);
  }
  sort_for_drawing(items);
  auto draw_items = [&](Handler KindInfo::*which, bool fallback_to_sprite) {
    for (const DrawItem& it : items) {
      Entity& e = ent(it.slot);
      if (!e.alive_ || !e.active_ || !e.visible) continue;
      const Handler& h = kinds_[e.kind_].*which;
      if (h) {
        h(*this, e);
      } else if (fallback_to_sprite) {
        draw_self(e);
      }
    }
  };
  draw_items(&KindInfo::draw, true);

  auto collect = [&](int phase) {
    items.clear();
    for (std::uint32_t slot : lists_[phase].slots)
      if (awake_[slot] && qualifies(ent(slot), phase)) add(slot);
    sort_for_drawing(items);
  };
  collect(kEndDraw);
  draw_items(&KindInfo::end_draw, false);
  // The effects of a frozen scene are in its picture, and wait with it; under a screen that
  // pauses the game they hold still.
  if (!frozen) platform_.effects->update_and_draw(*platform_.canvas, !overlay_open());
  if (platform_.draw) platform_.draw->begin_layer(Layer::Gui);
  collect(kGuiDraw);
  draw_items(&KindInfo::gui_draw, false);
  draw_focus();
  if (gui_overlay_) gui_overlay_(*this);
  if (platform_.draw) platform_.draw->end_frame();
  drawing_ = false;
  drawn_in_scene_ = true;
}

void World::thaw_all() {
  for (const Freeze& f : freezes_)
    if (f.pictured) platform_.draw->pop_backdrop();
  freezes_.clear();
}

void World::drop_stale_freezes() {
  while (!freezes_.empty() && !freezes_.back().overlay.null()) {
    const Entity* overlay = get(freezes_.back().overlay);
    if (overlay && overlay->active()) return;
    if (freezes_.back().pictured) platform_.draw->pop_backdrop();
    freezes_.pop_back();
  }
}

void World::settle_freezes() {
  drop_stale_freezes();
  // The frame presented before a freeze is the picture of the frozen scene; a scene frozen
  // before any frame of it was drawn has none and shows its ground (or the freeze under it).
  for (Freeze& f : freezes_) {
    if (f.settled) continue;
    f.settled = true;
    f.pictured = platform_.draw && drawn_in_scene_ && platform_.draw->push_backdrop();
  }
}

GroundLook World::ground_look(const Entity& e) const {
  const bool shows = e.visible && (kinds_[e.kind_].ground || e.active_);
  return {e.sprite_, e.frame, e.pos_,  e.xscale_, e.yscale_,
          e.angle_,  e.tint,  e.alpha, shows,     e.depth};
}

void World::track_ground(const Entity& e) {
  const KindInfo& k = kinds_[e.kind_];
  if (!k.on_ground()) {
    ground_.lift(e.handle_.slot);
    return;
  }
  ground_.place(e.handle_.slot, e.serial_, ground_look(e), sprites(),
                k.ground ? nullptr : &k.shadow, k.shadow_reach);
}

// The background and the ground pieces, square by square, under all other world drawing.
void World::draw_ground() {
  const bool shown = refresh_ground();
  if (!shown && background_ == kNoSprite) return;
  // The squares over the view and a margin, so that a back-end drawing each piece in the
  // square of its position also draws those that stand outside the view and reach into it.
  const Rect seen = view_.rect();
  const double m = ground_margin();
  const Squares all = squares_over({seen.left - m, seen.top - m, seen.right + m, seen.bottom + m});
  // One painter for every square, told which one it paints: made afresh for each square, it
  // would take an allocation each time.
  struct Square {
    int col = 0, row = 0;
    Rect area;
  } square;
  const std::function<void(Canvas&)> paint = [this, &square, shown](Canvas& c) {
    paint_background(c, square.area);
    if (shown) ground_.paint(c, square.col, square.row);
  };
  for (int row = all.row0; row <= all.row1; ++row) {
    for (int col = all.col0; col <= all.col1; ++col) {
      const Rect area{col * kLayerChunk, row * kLayerChunk, (col + 1) * kLayerChunk,
                      (row + 1) * kLayerChunk};
      square = {col, row, area};
      if (!platform_.draw) {
        paint_pieces_inside(*platform_.canvas, area, paint);
      } else if (shown) {
        platform_.draw->cached_layer({kGroundSquares, col, row}, area, ground_.version(col, row),
                                     paint);
      } else {
        platform_.draw->cached_layer({kBareSquares, col, row}, area, ground_.base_version(), paint);
      }
    }
  }
}

bool World::refresh_ground() {
  // Moves, turns, new sprites and new pieces come through the broad phase's list of changed
  // entities.
  sync_grid();
  for (std::uint32_t slot : ground_changed_) {
    Entity& e = ent(slot);
    e.in_ground_list_ = false;
    if (e.alive_) track_ground(e);
  }
  ground_changed_.clear();
  // The plain look fields are compared for the pieces that reach into the view. (A piece in
  // the margin alone shows nothing; it is looked at when it comes nearer.)
  const Rect seen = view_.rect();
  const Squares in_view = squares_over(seen);
  // Those that changed are placed again after the look through the squares, which placing
  // rearranges; they are placed in the order they were found.
  bool shown = false;
  ground_stale_.clear();
  auto look_at = [&](std::uint32_t slot) {
    const Entity& e = ent(slot);
    if (!kinds_[e.kind_].on_ground() || !ground_.unchanged(slot, e.serial_, ground_look(e)))
      ground_stale_.push_back(slot);
    shown = shown || (e.active_ && seen.contains(e.pos_));
  };
  if (shortcuts_ == Shortcuts::On) {
    // With the shortcuts only the pieces that reach into the view itself, from a list kept
    // while the squares stay the same: what lies in a square's part outside the view shows
    // nothing, and is looked at when it comes into view. Of those only the plain look
    // fields: a change of place, sprite, turn, scale or kind, a new entity in a slot and a
    // removal come through the changed entities above.
    // Hundreds of pieces, about half of them in view, the halves mixed: the test of each
    // piece's reach is made without a branch to guess, and the piece a few ahead is asked
    // for while this one is compared, so that its fields are near when its turn comes.
    const auto& near = ground_.near(in_view.col0, in_view.row0, in_view.col1, in_view.row1);
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < near.size(); ++i) {
      const GroundLayer::Near& n = near[i];
      if (i + kAhead < near.size()) {
        const std::uint32_t ahead = near[i + kAhead].slot;
        __builtin_prefetch(entities_[ahead].get());
      }
      const bool reaches = (n.extent.left < seen.right) & (seen.left < n.extent.right) &
                           (n.extent.top < seen.bottom) & (seen.top < n.extent.bottom);
      if (!reaches) continue;
      const Entity& e = ent(n.slot);
      if (!n.plain.same(ground_look(e))) ground_stale_.push_back(n.slot);
      shown = shown || (e.active_ && seen.contains(e.pos_));
    }
  } else {
    ground_.visit_once(in_view.col0, in_view.row0, in_view.col1, in_view.row1, look_at);
  }
  for (std::uint32_t slot : ground_stale_) track_ground(ent(slot));
  return shown;
}

double World::ground_margin() const {
  double margin = std::max(kSpriteMargin, ground_.reach());
  if (background_ == kNoSprite) return margin;
  // Tiles that do not fit the squares evenly cross into a square from the one before.
  const SpriteInfo& tile = sprites().info(background_);
  const double w = tile.cell_w, h = tile.cell_h;
  const bool even = std::fmod(kLayerChunk, w) == 0 && std::fmod(kLayerChunk, h) == 0 &&
                    tile.origin.x >= 0 && tile.origin.x < w && tile.origin.y >= 0 &&
                    tile.origin.y < h;
  return even ? margin : std::max({margin, w, h});
}

Rect World::scene_reach() const {
  const SceneDef& s = scene();
  // A scene that fills its view on a 16:9 screen fills any other too.
  const double beside = s.width >= s.view.w
                            ? std::max(0.0, (s.view.w * kGuiMaxWidth / kGuiWidth - s.width) / 2)
                            : 0.0;
  return {-beside, 0, s.width + beside, s.height};
}

// Tiles from the scene's origin, over the part of `area` that a view can show.
void World::paint_background(Canvas& canvas, const Rect& area) const {
  if (background_ == kNoSprite) return;
  const SpriteInfo& tile = sprites().info(background_);
  const double w = tile.cell_w, h = tile.cell_h;
  const Rect reach = scene_reach();
  const double left = std::max(area.left, reach.left), top = std::max(area.top, reach.top);
  const double right = std::min(area.right, reach.right);
  const double bottom = std::min(area.bottom, reach.bottom);
  if (w <= 0 || h <= 0 || right <= left || bottom <= top) return;
  for (double y = std::floor(top / h) * h; y < bottom; y += h)
    for (double x = std::floor(left / w) * w; x < right; x += w)
      canvas.sprite({background_, 0, {x + tile.origin.x, y + tile.origin.y}});
}

// Lower depth on top: the deepest first, equal depths in creation order. A scene has only a
// few distinct depths, so each item gets one integer key (the depth's rank, then the creation
// number) and the sort compares integers.
void World::sort_for_drawing(std::vector<DrawItem>& items) {
  std::vector<double>& depths = sort_depths_;
  depths.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const double d = items[i].depth;
    // Neighbours mostly share a depth (one list or grid cell of the same scenery).
    if (i > 0 && items[i - 1].depth == d) continue;
    if (std::find(depths.begin(), depths.end(), d) != depths.end()) continue;
    depths.push_back(d);
    if (depths.size() > 4096) break;
  }
  const bool keyed = depths.size() <= 4096 &&
                     std::all_of(items.begin(), items.end(),
                                 [](const DrawItem& it) { return it.serial < (1ull << 48); });
  if (!keyed) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      return a.depth != b.depth ? a.depth > b.depth : a.serial < b.serial;
    });
    return;
  }
  std::sort(depths.begin(), depths.end(), std::greater<>());
  const bool radix = shortcuts_ == Shortcuts::On;
  // For the radix sort, keys as small as the depths and creation numbers allow.
  std::uint64_t first_serial = ~std::uint64_t{0}, last_serial = 0;
  for (const DrawItem& it : items) {
    first_serial = std::min(first_serial, it.serial);
    last_serial = std::max(last_serial, it.serial);
  }
  const std::uint64_t span = items.empty() ? 1 : last_serial - first_serial + 1;
  std::uint64_t rank = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    DrawItem& it = items[i];
    if (i == 0 || items[i - 1].depth != it.depth)
      rank = static_cast<std::uint64_t>(
          std::lower_bound(depths.begin(), depths.end(), it.depth, std::greater<>()) -
          depths.begin());
    it.key = radix ? rank * span + (it.serial - first_serial) : (rank << 48) | it.serial;
  }
  auto by_key = [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; };
  if (!radix) {
    std::sort(items.begin(), items.end(), by_key);
    return;
  }
  // With the shortcuts: a list drawn in creation order at one depth (most end and GUI draws)
  // is in order already; a short one is sorted in place; a long one eight bits of the key a
  // pass, skipping the passes whose digit all the items share.
  if (std::is_sorted(items.begin(), items.end(), by_key)) return;
  constexpr std::size_t kShortList = 64;
  if (items.size() <= kShortList) {
    std::sort(items.begin(), items.end(), by_key);
    return;
  }
  int bits = 0;
  for (std::uint64_t top = depths.size() * span - 1; top > 0; top >>= 1) ++bits;
  constexpr int kDigit = 8;
  constexpr std::size_t kBuckets = std::size_t{1} << kDigit;
  sort_scratch_.resize(items.size());
  std::array<std::uint32_t, kBuckets> count;
  for (int shift = 0; shift < bits; shift += kDigit) {
    count.fill(0);
    for (const DrawItem& it : items) ++count[(it.key >> shift) & (kBuckets - 1)];
    if (count[items.front().key >> shift & (kBuckets - 1)] == items.size()) continue;
    std::uint32_t at = 0;
    for (std::uint32_t& c : count) at += std::exchange(c, at);
    for (const DrawItem& it : items)
      sort_scratch_[count[(it.key >> shift) & (kBuckets - 1)]++] = it;
    items.swap(sort_scratch_);
  }
}

void World::draw_self(const Entity& e) {
  if (e.sprite_ == kNoSprite) return;
  canvas().sprite({e.sprite_, e.frame, e.pos_, e.xscale_, e.yscale_, e.angle_, e.tint, e.alpha});
}

void World::draw_self_with_shadow(const Entity& e, double reach) {
  if (e.sprite_ == kNoSprite) return;
  const Vec2 shadow{e.pos_.x + reach, e.pos_.y - reach};
  canvas().sprite({e.sprite_, e.frame, shadow, e.xscale_, e.yscale_, e.angle_, kBlack, 0.25});
  draw_self(e);
}

const std::vector<DrawnText>& World::drawn_texts() const {
  static const std::vector<DrawnText> kNone;
  return platform_.draw ? platform_.draw->drawn_texts() : kNone;
}

const std::vector<Rect>& World::drawn_panels() const {
  static const std::vector<Rect> kNone;
  return platform_.draw ? platform_.draw->drawn_panels() : kNone;
}

Vec2 World::gui_to_scene(Vec2 g) const {
  const double left = gui_screen().left;
  return {view_.x + (g.x - left) * view_.w / view_.gui_w, view_.y + g.y * view_.h / kGuiHeight};
}

Vec2 World::scene_to_gui(Vec2 p) const {
  const double left = gui_screen().left;
  return {left + (p.x - view_.x) * view_.gui_w / view_.w, (p.y - view_.y) * kGuiHeight / view_.h};
}

// ---- Scenes ----

void World::add_scene(SceneDef scene) { scenes_.push_back(std::move(scene)); }

const SceneDef& World::scene() const {
  if (scene_index_ < 0) throw std::logic_error("runtime: no scene entered yet");
  return scenes_[scene_index_];
}

static int scene_index(const std::vector<SceneDef>& scenes, std::string_view name) {
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].name == name) return static_cast<int>(i);
  throw std::logic_error("runtime: no scene named " + std::string(name));
}

// Every placed entry names a kind there is, and a role of it exactly when the kind has roles,
// and the background is a sprite there is: a scene file that does not stops the start with its
// name and the entry's.
void World::check_scenes() const {
  for (const SceneDef& s : scenes_) {
    const std::string file = s.file.empty() ? s.name : s.file;
    if (!s.background.empty() && !sprites().find(s.background))
      throw std::runtime_error("scenes: " + file + ": background: no sprite named " + s.background);
    for (std::size_t i = 0; i < s.placed.size(); ++i) {
      const Placement& p = s.placed[i];
      const std::string where = "scenes: " + file + ": placed[" + std::to_string(i) + "]";
      const auto k = find_kind(p.kind);
      if (!k) throw std::runtime_error(where + ".kind: no entity kind named " + p.kind);
      const auto& roles = kinds_[*k].def.roles_;
      if (roles.empty() && !p.role.empty())
        throw std::runtime_error(where + ".role: " + p.kind + " takes no role");
      if (!roles.empty() && std::find(roles.begin(), roles.end(), p.role) == roles.end()) {
        std::string known;
        for (const auto& r : roles) known += (known.empty() ? "" : ", ") + r;
        throw std::runtime_error(
            where + ".role: " + (p.role.empty() ? "missing" : "unknown role " + p.role) + "; " +
            p.kind + " plays one of " + known);
      }
    }
  }
}

static RoleId role_index(const Kind& k, const std::string& role) {
  const auto& roles = k.role_names();
  const auto it = std::find(roles.begin(), roles.end(), role);
  return it == roles.end() ? kNoRole : static_cast<RoleId>(it - roles.begin());
}

void World::start(std::string_view first) {
  if (scenes_.empty()) throw std::logic_error("runtime: no scenes");
  seal_kinds();
  check_scenes();
  scene_index_ = first.empty() ? 0 : scene_index(scenes_, first);
  first_scene_ = scene_index_;
  reset_grids(scenes_[scene_index_].width, scenes_[scene_index_].height);
  if (game_start_) game_start_(*this);
  enter_scene(scenes_[scene_index_]);
}

void World::enter_scene_now(std::string_view name) {
  discard_entities(true);
  scene_index_ = scene_index(scenes_, name);
  enter_scene(scenes_[scene_index_]);
}

void World::goto_scene(std::string_view name) { next_scene_ = scene_index(scenes_, name); }

void World::goto_next_scene() {
  const int base = next_scene_.value_or(scene_index_);
  if (base + 1 >= static_cast<int>(scenes_.size()))
    throw std::logic_error("runtime: no scene after " + scenes_[base].name);
  next_scene_ = base + 1;
}

void World::restart_game() { restart_pending_ = true; }

void World::discard_entities(bool keep_persistent) {
  for (std::uint32_t slot : order_) {
    Entity& e = ent(slot);
    if (e.alive_ && !(keep_persistent && kinds_[e.kind_].def.persistent_)) remove(e);
  }
  compact();
}

void World::enter_scene(const SceneDef& s) {
  view_ = s.view;
  view_cover_top_ = 0;
  // A scene no wider than its view is one screen laid out in 1280 units: a screen narrower
  // than 16:9 shows it whole, letterboxed.
  input_.set_least_width(static_cast<int>(s.width <= s.view.w ? kGuiWidth : kGuiMinWidth));
  fit_view();
  thaw_all();
  drawn_in_scene_ = false;
  followed_ = {};
  background_ = kNoSprite;
  if (!s.background.empty()) {
    const auto tile = sprites().find(s.background);
    if (!tile)
      throw std::logic_error("runtime: scene " + s.name + " has unknown background " +
                             s.background);
    background_ = *tile;
  }
  ground_.reset(s.width, s.height);
  forget_kept();
  kept_check_.clear();
  if (platform_.draw) platform_.draw->forget_cached_layers();
  reset_grids(s.width, s.height);
  for (auto& g : kind_grids_) g.reset();
  for (std::uint32_t slot : order_) {
    Entity& e = ent(slot);
    e.cells_ = e.box_cells_ = {};
    mark_dirty(e);
  }
  for (const Placement& p : s.placed) {
    const KindId k = kind(p.kind);
    create(k, p.x, p.y, p.depth, role_index(kinds_[k].def, p.role));
  }
  update_camera();
}

void World::end_of_frame() {
  compact();
  if (overlay_open()) {
    // Scene changes and restarts wait for the screen over the game to close.
  } else if (restart_pending_) {
    restart_pending_ = false;
    next_scene_.reset();
    discard_entities(false);
    input_.clear_touch_keys();
    platform_.effects->clear();
    scene_index_ = first_scene_;
    reset_grids(scenes_[scene_index_].width, scenes_[scene_index_].height);
    if (game_start_) game_start_(*this);
    enter_scene(scenes_[scene_index_]);
  } else if (next_scene_) {
    const int target = *next_scene_;
    next_scene_.reset();
    discard_entities(true);
    platform_.effects->clear();
    scene_index_ = target;
    enter_scene(scenes_[scene_index_]);
  }
  ++frame_;
}

void World::follow(const Entity& e) { followed_ = e.handle(); }

void World::cover_view_top(double gui_units) { view_cover_top_ = gui_units; }

void World::fit_view() {
  const SceneDef& s = scene();
  const double gui_w = input_.screen_width();
  const double centre = view_.x + view_.w / 2;
  view_.gui_w = gui_w;
  view_.w = s.view.w * gui_w / kGuiWidth;
  view_.h = s.view.h;
  view_.x = s.width <= view_.w ? centre - view_.w / 2
                               : std::clamp(centre - view_.w / 2, 0.0, s.width - view_.w);
  update_camera();
}

void World::update_camera() {
  const SceneDef& s = scene();
  const Entity* e = get(followed_);
  if (!e) {
    if (s.follow.empty()) return;
    auto k = find_kind(s.follow);
    if (!k) return;
    e = first(*k);
  }
  if (!e) return;
  const double max_x = std::max(0.0, s.width - view_.w), max_y = std::max(0.0, s.height - view_.h);
  // A scene no wider than the view stays where the scene's own view puts it, widened about
  // its centre.
  view_.x = s.width <= view_.w ? s.view.x + (s.view.w - view_.w) / 2
                               : std::clamp(e->x() - view_.w / 2, 0.0, max_x);
  // Half the covered part lower, so that it is centred in what the screen shows clear.
  const double covered = view_cover_top_ * view_.h / kGuiHeight;
  view_.y = std::clamp(e->y() - (view_.h + covered) / 2, 0.0, max_y);
}

}  // namespace eng
