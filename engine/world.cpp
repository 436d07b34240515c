// Kinds, entity lifetime, membership lists and activation.
#include <algorithm>
#include <stdexcept>

#include "engine/world_internal.hpp"

namespace eng {
namespace {

[[noreturn]] void broken(const std::string& what) { throw std::logic_error("runtime: " + what); }

std::string named(const KindRef& ref) {
  return ref.id == kNoKind ? ref.name : "id " + std::to_string(ref.id);
}

// Inserts `slot` into a list kept in creation order.
template <class SerialOf>
void insert_ordered(std::vector<std::uint32_t>& list, std::uint32_t slot, SerialOf serial_of) {
  const auto s = serial_of(slot);
  // A newly made entity has the highest serial, so it usually goes on the end without a search.
  if (list.empty() || serial_of(list.back()) < s) {
    list.push_back(slot);
    return;
  }
  auto it = std::lower_bound(list.begin(), list.end(), s,
                             [&](std::uint32_t a, std::uint64_t v) { return serial_of(a) < v; });
  list.insert(it, slot);
}

// Takes every draw call and does nothing, so that handlers can draw through World::canvas()
// without testing whether there is anything to draw on.
class NullCanvas final : public Canvas {
 public:
  void sprite(const SpriteDraw&) override {}
  void rect(const Rect&, Color, double, bool) override {}
  void round_rect(const Rect&, double, Color, double, bool) override {}
  void line(Vec2, Vec2, double, Color, double) override {}
  void circle(Vec2, double, Color, double, bool) override {}
  void text(Vec2, std::string_view, const TextStyle&) override {}
};
NullCanvas null_canvas;

}  // namespace

// Clears what the slot's last entity left behind. The handle and the fields are not touched here:
// create() needs the old generation to work out the next one, and resets the fields from the kind.
void Entity::reinit() {
  world_ = nullptr;
  kind_ = kNoKind;
  role_ = kNoRole;
  serial_ = 0;
  alive_ = false;
  active_ = true;
  pos_ = prev_pos_ = {};
  // A frame number that the world's count does not reach, so that previous_pos() gives the present
  // position until the first move.
  prev_frame_ = ~std::uint64_t{0};
  speed_ = direction_ = 0;
  motion_dir_ = motion_sin_ = 0;
  motion_cos_ = 1;
  sprite_ = kNoSprite;
  angle_ = 0;
  xscale_ = yscale_ = frame_speed_ = 1;
  timers_ = kAllDisarmed;
  frame = 0;
  tint = kWhite;
  alpha = 1;
  visible = true;
  depth = 0;
  solid_ = false;
  lists_ = 0;
  in_dirty_list_ = in_ground_list_ = pointer_inside_ = false;
  box_stale_ = true;
  box_ = {};
  cells_ = box_cells_ = {};
  query_stamp_ = 0;
}

// ---- Entity setters: keep the broad phase and motion list current ----

void Entity::shape_changed() {
  if (world_) world_->mark_dirty(*this);
}

// Only ever adds to lists. An entity that stops moving stays listed until compact() tests it
// again, which is why the setters skip this call for a speed of 0.
void Entity::motion_changed() {
  if (world_ && alive_) world_->join_lists(*this);
}

void Entity::set_pos(Vec2 p) {
  if (p == pos_) return;
  // Only the first move of a frame saves the old position: going from x 10 to 12 and then 15
  // within one frame leaves previous_pos() at 10.
  if (world_ && prev_frame_ != world_->frame_) {
    prev_pos_ = pos_;
    prev_frame_ = world_->frame_;
  }
  pos_ = p;
  shape_changed();
}

Vec2 Entity::previous_pos() const {
  return world_ && prev_frame_ == world_->frame_ ? prev_pos_ : pos_;
}

void Entity::set_speed(double s) {
  speed_ = s;
  if (s != 0) motion_changed();
}

void Entity::set_sprite(SpriteId s) {
  if (s == sprite_) return;
  sprite_ = s;
  shape_changed();
  motion_changed();
}

void Entity::set_angle(double a) {
  if (a == angle_) return;
  angle_ = a;
  shape_changed();
}

void Entity::set_scale(double sx, double sy) {
  if (sx == xscale_ && sy == yscale_) return;
  xscale_ = sx;
  yscale_ = sy;
  shape_changed();
}

void Entity::set_frame_speed(double s) {
  frame_speed_ = s;
  if (s != 0) motion_changed();
}

const Rect& Entity::box() const {
  // The box is worked out when asked for, so several changes of position, angle or scale between
  // two reads cost one refresh.
  if (box_stale_ && world_) world_->refresh_box(*this);
  return box_;
}

// Gives a reference into the entity's own fields, so callers can assign through it. A missing
// field and one that holds another type both throw.
double& Entity::num(FieldKey key) {
  auto* v = fields_.find(key);
  auto* d = v ? std::get_if<double>(v) : nullptr;
  if (!d) broken("entity of kind " + world_->kind_name(kind_) + " has no number field asked for");
  return *d;
}

double Entity::num(FieldKey key) const { return const_cast<Entity*>(this)->num(key); }

std::string& Entity::text(FieldKey key) {
  auto* v = fields_.find(key);
  auto* s = v ? std::get_if<std::string>(v) : nullptr;
  if (!s) broken("entity of kind " + world_->kind_name(kind_) + " has no text field asked for");
  return *s;
}

Handle& Entity::ref(FieldKey key) {
  auto* v = fields_.find(key);
  auto* h = v ? std::get_if<Handle>(v) : nullptr;
  if (!h) broken("entity of kind " + world_->kind_name(kind_) + " has no handle field asked for");
  return *h;
}

// ---- World ----

World::World(Platform platform) : platform_(platform), lists_(kPhases) {
  if (!platform_.audio || !platform_.effects || !platform_.sprites)
    broken("a world needs audio, effects and a sprite catalogue");
  // Without a canvas of its own the world draws on the platform's `draw`; if that is null too,
  // canvas() falls back on the null canvas.
  if (!platform_.canvas) platform_.canvas = platform_.draw;
}

World::~World() = default;

// The real canvas is given out only while drawing; at other times whatever is drawn is dropped.
Canvas& World::canvas() {
  return drawing_ && platform_.canvas ? *platform_.canvas : static_cast<Canvas&>(null_canvas);
}

// Gives the names the ids 0, 1, 2 and so on in the order listed, which holds only if no kind was
// added before. Each must then be filled in by define(), or sealing throws.
void World::reserve_kinds(std::span<const std::string_view> names) {
  if (!kinds_.empty()) broken("kinds reserved after others were defined");
  for (std::string_view name : names) {
    const std::string n(name);
    if (kind_by_name_.contains(n)) broken("kind " + n + " reserved twice");
    add_kind(Kind(n)).defined = false;
  }
}

KindId World::define(Kind kind) {
  if (sealed_) broken("kind " + kind.name() + " defined after the game started");
  // A kind that comes with an id takes the name reserved under it, so that the lookup by name
  // below finds its reserved entry.
  if (kind.self_.id != kNoKind) {
    if (kind.self_.id < 0 || static_cast<std::size_t>(kind.self_.id) >= kinds_.size())
      broken("kind " + named(kind.self_) + " defined but never reserved");
    kind.self_.name = kinds_[kind.self_.id].def.name();
  }
  const auto found = kind_by_name_.find(kind.name());
  // A name that was not reserved gets the next free id. A reserved one is filled in place and
  // keeps its id, so references made to it beforehand still hold.
  if (found == kind_by_name_.end()) return add_kind(std::move(kind)).id;
  KindInfo& reserved = kinds_[found->second];
  if (reserved.defined) broken("kind " + kind.name() + " defined twice");
  reserved.def = std::move(kind);
  reserved.defined = true;
  return reserved.id;
}

// A kind's id is its index in kinds_, kind_members_ and kind_grids_, so the three must grow
// together. The name is read before the kind is moved from.
World::KindInfo& World::add_kind(Kind kind) {
  const KindId id = static_cast<KindId>(kinds_.size());
  kind_by_name_.emplace(kind.name(), id);
  kinds_.emplace_back(std::move(kind));
  kinds_.back().id = id;
  kind_members_.emplace_back();
  kind_grids_.emplace_back();
  return kinds_.back();
}

// Looks up by name when the reference has no id, and otherwise checks that the id is in range. An
// unknown kind gives nullopt, and the caller words the error.
std::optional<KindId> World::resolve_ref(const KindRef& ref) const {
  if (ref.id == kNoKind) return find_kind(ref.name);
  if (ref.id < 0 || static_cast<std::size_t>(ref.id) >= kinds_.size()) return std::nullopt;
  return ref.id;
}

std::optional<KindId> World::find_kind(std::string_view name) const {
  auto it = kind_by_name_.find(name);
  if (it == kind_by_name_.end()) return std::nullopt;
  return it->second;
}

KindId World::kind(std::string_view name) const {
  auto k = find_kind(name);
  if (!k) broken("no entity kind named " + std::string(name));
  return *k;
}

const std::string& World::kind_name(KindId k) const { return kinds_.at(k).def.name(); }

bool World::lineage_has(KindId k, KindId group) const {
  for (KindId l : kinds_.at(k).lineage)
    if (l == group) return true;
  return false;
}

const std::vector<FieldDecl>& World::field_decls(KindId k) const { return kinds_.at(k).fields; }

bool World::shows_timers(KindId k) const { return kinds_.at(k).def.shown_timers_; }

// Sealing: each kind is resolved once, after its group, so that a member takes over its group's
// resolved fields, handlers and rules; then the table of which kind is a member of which.
void World::seal_kinds() {
  // create() and change_kind() call this each time, so every call after the first must cost next
  // to nothing.
  if (sealed_) return;
  for (auto& k : kinds_) resolve_kind(k, 0);
  build_is_a_table();
  // One count per kind, all zero: this relies on sealing coming before the first entity, and on
  // define() refusing new kinds afterwards.
  active_count_.assign(kinds_.size(), 0);
  sealed_ = true;
}

void World::resolve_kind(KindInfo& k, int depth) {
  if (k.resolved) return;
  // Kinds that are each other's group would recurse for ever, since neither is marked resolved
  // until its group is; the depth limit ends that with an error.
  if (depth > 32) broken("kind " + k.def.name() + " is its own group");
  if (!k.defined) broken("kind " + k.def.name() + " was reserved but never defined");
  const KindInfo* group = resolve_group(k, depth);
  // The kind itself comes first, then its groups from nearest to farthest: kind 5 in group 3,
  // itself in group 1, has the lineage 5, 3, 1.
  k.lineage = {k.id};
  if (group) k.lineage.insert(k.lineage.end(), group->lineage.begin(), group->lineage.end());
  // A sprite is not taken over from the group: a member that names none has none, even if its
  // group does.
  if (!k.def.sprite_.empty()) {
    auto s = platform_.sprites->find(k.def.sprite_);
    if (!s) broken("kind " + k.def.name() + " uses unknown sprite " + k.def.sprite_);
    k.sprite = *s;
  }
  merge_fields(k, group);
  merge_handlers(k, group);
  merge_contacts(k, group);
  // This and the ground test below need the merged handlers, as a handler that comes from the
  // group counts like the member's own.
  note_phases(k);
  k.ground = k.def.ground_ && !k.draw;
  // A shadow and its reach are taken as a pair, from the member if it has a shadow and otherwise
  // from the group.
  k.shadow = k.def.shadow_ ? k.def.shadow_ : group ? group->shadow : GroundShadow{};
  k.shadow_reach = k.def.shadow_ ? k.def.shadow_reach_ : group ? group->shadow_reach : 0;
  k.touching.assign(k.contacts.size(), {});
  k.runs_under_overlays = k.def.runs_under_overlays_ || (group && group->runs_under_overlays);
  k.resolved = true;
}

const World::KindInfo* World::resolve_group(KindInfo& k, int depth) {
  const Kind& d = k.def;
  if (d.parent_.empty()) return nullptr;
  auto group = resolve_ref(d.parent_);
  if (!group) broken("kind " + d.name() + " names unknown group " + named(d.parent_));
  // The group is resolved before it is read, so its fields, handlers and contacts already include
  // those of its own groups, and merging one level is enough.
  resolve_kind(kinds_[*group], depth + 1);
  k.parent = *group;
  return &kinds_[*group];
}

// The group's fields, each replaced by the member's own of the same name, then the member's
// others; no two may share a key.
void World::merge_fields(KindInfo& k, const KindInfo* group) {
  const Kind& d = k.def;
  if (group) k.fields = group->fields;
  for (const auto& f : d.fields_) {
    auto same = std::find_if(k.fields.begin(), k.fields.end(),
                             [&](const FieldDecl& x) { return x.name == f.name; });
    // An override takes the inherited field's place in the list: a group's hp, name with a
    // member's name, ammo gives hp, the member's name, ammo.
    if (same != k.fields.end()) {
      *same = f;
      continue;
    }
    // Fields are looked up by key alone, so two names with one key could not be told apart; it is
    // refused here, before any entity has them.
    for (const auto& x : k.fields)
      if (field_key(x.name) == field_key(f.name))
        broken("fields " + x.name + " and " + f.name + " of " + d.name() + " share a key");
    k.fields.push_back(f);
  }
}

// Each handler the member defines, or else its group's; key handlers by key, in key order.
void World::merge_handlers(KindInfo& k, const KindInfo* group) {
  const KindHandlers& own = k.def.on_;
  static const KindHandlers kNone;
  const KindHandlers& inherited = group ? *group : kNone;
  for (Handler KindHandlers::*h :
       {&KindHandlers::create, &KindHandlers::any_released, &KindHandlers::tap,
        &KindHandlers::tap_anywhere, &KindHandlers::pointer_enter, &KindHandlers::pointer_leave,
        &KindHandlers::update, &KindHandlers::end_update, &KindHandlers::draw,
        &KindHandlers::end_draw, &KindHandlers::gui_draw})
    k.*h = own.*h ? own.*h : inherited.*h;
  k.focus = own.focus ? own.focus : inherited.focus;
  for (std::size_t n = 0; n < k.timers.size(); ++n)
    k.timers[n] = own.timers[n] ? own.timers[n] : inherited.timers[n];
  using KeyHandlers = std::vector<std::pair<int, Handler>>;
  for (KeyHandlers KindHandlers::*keys :
       {&KindHandlers::held, &KindHandlers::pressed, &KindHandlers::released}) {
    // Overriding is by key and by list: a member's pressed handler for a key replaces the group's
    // pressed handler for it, but leaves the group's held one in force.
    KeyHandlers out = own.*keys;
    for (const auto& entry : inherited.*keys) {
      const int code = entry.first;
      bool overridden =
          std::any_of(out.begin(), out.end(), [&](auto& x) { return x.first == code; });
      if (!overridden) out.push_back(entry);
    }
    // Own keys 40 and 13 with a group's 13 and 27 come out as 13 (own), 27, 40. The stable sort
    // keeps handlers of the same key in the order they were given.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
    k.*keys = std::move(out);
  }
}

// The member's own contact rules, then each of its group's with a kind it has no rule with.
void World::merge_contacts(KindInfo& k, const KindInfo* group) {
  const Kind& d = k.def;
  // References are resolved only at sealing, when all kinds are known, so a rule may name a kind
  // that is defined later.
  for (const auto& [ref, h] : d.contacts_) {
    auto other = resolve_ref(ref);
    if (!other) broken("kind " + d.name() + " has a contact rule with unknown kind " + named(ref));
    k.contacts.emplace_back(*other, h);
  }
  if (!group) return;
  for (const auto& inherited : group->contacts) {
    const auto other = inherited.first;
    // Only a rule with the very same kind overrides. A member's rule with one kind of a group
    // leaves the inherited rule with that whole group in place.
    bool overridden = std::any_of(k.contacts.begin(), k.contacts.end(),
                                  [&](auto& c) { return c.first == other; });
    if (!overridden) k.contacts.push_back(inherited);
  }
}

// The phase lists the kind's entities join: those it has handlers for.
void World::note_phases(KindInfo& k) {
  // Bit p stands for the list lists_[p]. Motion gets no bit here, because it hangs on the entity's
  // present speeds and not on its kind's handlers.
  std::uint32_t m = 0;
  bool timers = std::any_of(k.timers.begin(), k.timers.end(), [](auto& h) { return bool(h); });
  if (timers) m |= 1u << kTimers;
  if (!k.held.empty() || !k.pressed.empty() || !k.released.empty() || k.any_released || k.tap ||
      k.tap_anywhere || k.pointer_enter || k.pointer_leave || k.focus)
    m |= 1u << kInput;
  if (k.update) m |= 1u << kUpdate;
  if (k.end_update) m |= 1u << kEndUpdate;
  if (!k.contacts.empty()) m |= 1u << kContacts;
  if (k.draw) m |= 1u << kDraw;
  if (k.end_draw) m |= 1u << kEndDraw;
  if (k.gui_draw) m |= 1u << kGuiDraw;
  k.phases = m;
}

void World::build_is_a_table() {
  kinds_count_ = kinds_.size();
  // A square table, one row per kind and one column per group: with 10 kinds, kind 5 in group 3
  // sets cells 53 and 55, so that a kind also counts as one of itself.
  is_a_.assign(kinds_.size() * kinds_.size(), 0);
  for (const auto& k : kinds_)
    for (KindId l : k.lineage) is_a_[static_cast<std::size_t>(k.id) * kinds_.size() + l] = 1;
}

// Puts the entity in each phase list it qualifies for and is not in yet. Its bit in lists_ is set
// even when it only waits in `pending`, so a second call cannot list it twice.
void World::join_lists(Entity& e) {
  auto serial_of = [this](std::uint32_t s) { return entities_[s]->serial_; };
  for (int p = 0; p < kPhases; ++p) {
    const std::uint32_t bit = 1u << p;
    if ((e.lists_ & bit) || !qualifies(e, p)) continue;
    e.lists_ |= bit;
    auto& list = lists_[p];
    // Adding at the end keeps creation order and moves no other entry, so it is done even while a
    // phase runs. With serials 4 and 9 listed, 12 goes on the end, but 7 belongs between them:
    // during a phase it waits in `pending`, as inserting it would shift the entries being walked.
    if (list.slots.empty() || serial_of(list.slots.back()) < e.serial_) {
      list.slots.push_back(e.handle_.slot);
    } else if (phase_depth_ > 0) {
      list.pending.push_back(e.handle_.slot);
    } else {
      insert_ordered(list.slots, e.handle_.slot, serial_of);
    }
  }
}

// Inserts into the middle of the lists, so it must not run while a phase is walking them.
void World::merge_pending() {
  auto serial_of = [this](std::uint32_t s) { return entities_[s]->serial_; };
  for (auto& list : lists_) {
    for (std::uint32_t slot : list.pending) insert_ordered(list.slots, slot, serial_of);
    list.pending.clear();
  }
}

// An entity that changes kind keeps its serial and may be older than members already listed, so it
// is inserted in order and not just added at the end.
void World::join_kind_lists(Entity& e) {
  auto serial_of = [this](std::uint32_t s) { return entities_[s]->serial_; };
  for (KindId k : kinds_[e.kind_].lineage)
    insert_ordered(kind_members_[k], e.handle_.slot, serial_of);
}

// Reads the entity's present kind, so change_kind() must call it before setting the new one.
void World::leave_kind_lists(Entity& e) {
  for (KindId k : kinds_[e.kind_].lineage) {
    auto& list = kind_members_[k];
    list.erase(std::remove(list.begin(), list.end(), e.handle_.slot), list.end());
  }
}

Entity& World::create(KindId kind, double x, double y, std::optional<double> depth, RoleId role) {
  // The first entity made seals the kinds; defining another after that throws.
  seal_kinds();
  const KindInfo& k = kinds_.at(kind);
  if (role != kNoRole && (role < 0 || static_cast<std::size_t>(role) >= k.def.roles_.size()))
    broken("kind " + k.def.name() + " has no role " + std::to_string(role));
  std::uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entities_.size());
    entities_.push_back(std::make_unique<Entity>(Entity::Key{}));
    entities_.back()->handle_ = {slot, 0};
  }
  Entity& e = *entities_[slot];
  // A reused slot gets a new generation, so handles to its last entity stop matching in get(). A
  // fresh slot starts at 0 and so hands out 1; when the count wraps round, 0 is skipped.
  std::uint32_t gen = e.handle_.generation + 1;
  if (gen == 0) gen = 1;
  e.reinit();
  e.world_ = this;
  e.handle_ = {slot, gen};
  e.kind_ = kind;
  e.role_ = role;
  note_sprite_pass(slot);
  // Serials only grow, and this is the newest, so the slot can be added at the end of order_ and
  // the kind lists below without a search.
  e.serial_ = next_serial_++;
  e.alive_ = true;
  if (slot >= awake_.size()) awake_.resize(slot + 1, 0);
  awake_[slot] = 1;
  e.pos_ = {x, y};
  // The depth asked for wins, then the kind's own, then 0; a group's depth is not taken over.
  e.depth = depth ? *depth : k.def.depth_.value_or(0.0);
  e.sprite_ = k.sprite;
  e.solid_ = k.def.solid_;
  e.fields_.reset(k.fields);
  order_.push_back(slot);
  for (KindId l : k.lineage) kind_members_[l].push_back(slot);
  count_active(e, 1);
  join_lists(e);
  mark_dirty(e);
  // Runs last, when the entity is already in the lists and can be found by its handle. The handler
  // may create others: entities are held by pointer, so `e` stays where it is when entities_
  // grows.
  if (k.create) k.create(*this, e);
  return e;
}

// Only marks the entity dead. Its slot, serial and kind stay as they were until compact(), so
// lists being walked can still read them. A second call does nothing, which keeps a slot from
// being freed twice.
void World::remove(Entity& e) {
  if (!e.alive_) return;
  if (overlay_open()) close_overlay_of(e);
  // Must come before any change to the kind or the active flag, so that the count taken off
  // matches the one put on.
  if (e.active_) count_active(e, -1);
  e.alive_ = false;
  awake_[e.handle_.slot] = 0;
  grid_remove(e);
  if (kept_grid_valid_) kept_place(e);
  ground_.lift(e.handle_.slot);
  removed_.push_back(e.handle_.slot);
}

// The entity keeps its handle, serial and position. Its role, fields and timers start afresh, and
// the new kind's create handler runs on it. The old kind's lists and counts have to be left before
// kind_ changes, as they are found through it.
void World::change_kind(Entity& e, KindId kind) {
  if (!e.alive_) return;
  seal_kinds();
  leave_kind_lists(e);
  leave_kind_grids(e);
  if (e.active_) count_active(e, -1);
  // A sleeping entity that leaves the kept kinds is no longer the cull's to wake.
  if (!e.active_ && !kept_kind_.empty() && kept_kind_[e.kind_] && !kept_kind_[kind]) forget_kept();
  e.kind_ = kind;
  e.role_ = kNoRole;  // roles belong to the kind that gave them
  if (e.active_) count_active(e, 1);
  note_sprite_pass(e.handle_.slot);
  const KindInfo& k = kinds_.at(kind);
  join_kind_lists(e);
  e.solid_ = k.def.solid_;
  join_kind_grids(e);
  // A new kind without a sprite or depth leaves the entity with those it had.
  if (k.sprite != kNoSprite) e.set_sprite(k.sprite);
  if (k.def.depth_) e.depth = *k.def.depth_;
  e.fields_.reset(k.fields);
  e.timers_ = kAllDisarmed;
  // The entity may still be in phase lists that only the old kind had handlers for; this makes
  // compact() test every list again and drop it from those.
  lists_stale_ = true;
  join_lists(e);
  mark_dirty(e);
  if (k.create) k.create(*this, e);
}

void World::note_sprite_pass(std::uint32_t slot) {
  if (slot >= in_sprite_pass_.size()) in_sprite_pass_.resize(slot + 1, 0);
  const KindInfo& k = kinds_[ent(slot).kind_];
  in_sprite_pass_[slot] = !k.draw && !k.ground;
}

// A handle finds its entity only while that one is alive. After slot 3 is freed and reused, a
// handle with generation 1 gives null, since the new entity has generation 2.
Entity* World::get(Handle h) {
  if (h.null() || h.slot >= entities_.size()) return nullptr;
  Entity& e = *entities_[h.slot];
  return e.alive_ && e.handle_.generation == h.generation ? &e : nullptr;
}

void World::for_each(KindId kind, const std::function<void(Entity&)>& fn) {
  // Works on a copy, as `fn` may create, remove or change entities. Those made meanwhile are not
  // visited, those removed or no longer of the kind are skipped, and sleeping ones are included.
  const std::vector<std::uint32_t> snapshot = kind_members_.at(kind);
  for (std::uint32_t slot : snapshot) {
    Entity& e = ent(slot);
    if (e.alive_ && is_a(e.kind_, kind)) fn(e);
  }
}

void World::for_each_entity(const std::function<void(Entity&)>& fn) {
  const std::vector<std::uint32_t> snapshot = order_;
  for (std::uint32_t slot : snapshot) {
    Entity& e = ent(slot);
    if (e.alive_) fn(e);
  }
}

// ---- Activation ----

void World::count_active(const Entity& e, int delta) {
  // Counts the entity for its kind and every group above it, so that one number tells how many of
  // a whole group are awake.
  for (KindId k : kinds_[e.kind_].lineage) active_count_[k] += delta;
}

void World::set_active(Entity& e, bool on) {
  if (e.active_ == on) return;
  ++contact_epoch_;
  e.active_ = on;
  // Entities removed this frame are still in order_, so a sweep such as activate_all() reaches
  // them too; they must not be marked awake or counted again.
  awake_[e.handle_.slot] = e.alive_ && on;
  if (e.alive_) count_active(e, on ? 1 : -1);
}

void World::deactivate(Entity& e) {
  forget_kept();
  set_active(e, false);
}

void World::activate(Entity& e) {
  forget_kept();
  set_active(e, true);
}

void World::deactivate_all_except(const Entity* keep) {
  // Before this freeze: the overlay of the one under it is still awake.
  drop_stale_freezes();
  forget_kept();
  for (std::uint32_t slot : order_) {
    Entity& e = ent(slot);
    // The entity kept is only spared: if it is asleep already, it is not woken.
    if (&e != keep) set_active(e, false);
  }
  const Handle overlay = keep ? keep->handle() : Handle{};
  // Freezing again for the same overlay adds no second entry. With nothing kept, the freeze is
  // recorded under a null handle.
  if (freezes_.empty() || freezes_.back().overlay != overlay) freezes_.push_back({overlay});
}

void World::deactivate_kind(KindId kind) {
  forget_kept();
  for (std::uint32_t slot : kind_members_.at(kind)) set_active(ent(slot), false);
}

void World::activate_all() {
  forget_kept();
  for (std::uint32_t slot : order_) set_active(ent(slot), true);
  thaw_all();
}

void World::activate_inside(const Rect& r) {
  forget_kept();
  auto wake = [&](std::uint32_t slot) {
    Entity& e = ent(slot);
    // Goes by the entity's position, not its box: one that merely reaches into `r` stays asleep.
    if (e.alive_ && !e.active_ && r.contains(e.pos_)) set_active(e, true);
  };
  if (broad_phase_ == BroadPhase::AllPairs) {
    for (std::uint32_t slot : order_) wake(slot);
    return;
  }
  // Moves only mark entities dirty, so the grid is brought up to date before it is asked. Its
  // cells can reach past `r`, and `wake` tests the exact position.
  sync_grid();
  grid_.visit(grid_.range_of(r), wake);
}

// ---- Overlays ----

void World::open_overlay(const Entity& owner) {
  if (!owner.alive_) broken("an overlay's owner must be alive");
  overlay_owners_.push_back(owner.handle_);
  // Holds the highest serial among the owners of open overlays: with owners 20 and 35 it is 35.
  paused_before_ = std::max(paused_before_, owner.serial_);
}

bool World::paused(const Entity& e) const { return held_still(e); }

void World::close_overlay_of(const Entity& e) {
  const auto gone = std::remove(overlay_owners_.begin(), overlay_owners_.end(), e.handle_);
  if (gone == overlay_owners_.end()) return;
  overlay_owners_.erase(gone, overlay_owners_.end());
  // Worked out anew from the owners that are left: with 20 and 35 open, closing 35 gives 20, and
  // closing the last gives 0.
  paused_before_ = 0;
  for (Handle h : overlay_owners_) paused_before_ = std::max(paused_before_, ent(h.slot).serial_);
}

// ---- End of frame: free what was removed, drop stale list entries ----

void World::compact() {
  const bool removed = !removed_.empty();
  if (removed) {
    // The removed slots, marked in a table by slot, so that the lists are swept without a
    // look at each listed entity; the lists are in creation order, so each sweep starts at
    // its first removed entry.
    dead_slot_.resize(entities_.size(), 0);
    // Starts at the highest value so that any removed serial is lower. If the oldest one removed
    // is 900, entries with serials below 900 are skipped by the binary search.
    std::uint64_t first_serial = ~std::uint64_t{0};
    for (std::uint32_t s : removed_) {
      dead_slot_[s] = 1;
      first_serial = std::min(first_serial, entities_[s]->serial_);
    }
    auto dead = [this](std::uint32_t s) { return dead_slot_[s] != 0; };
    auto sweep = [&](std::vector<std::uint32_t>& list) {
      auto from = std::lower_bound(
          list.begin(), list.end(), first_serial,
          [this](std::uint32_t a, std::uint64_t v) { return entities_[a]->serial_ < v; });
      list.erase(std::remove_if(from, list.end(), dead), list.end());
    };
    sweep(order_);
    // Only the lists of kinds that lost a member are swept, each of them once however many it
    // lost.
    std::vector<char> touched(kinds_.size(), 0);
    for (std::uint32_t s : removed_)
      for (KindId k : kinds_[entities_[s]->kind_].lineage) touched[k] = 1;
    for (std::size_t k = 0; k < kinds_.size(); ++k)
      if (touched[k]) sweep(kind_members_[k]);
  }
  for (int p = 0; p < kPhases; ++p) {
    // The motion list is gone through every time, because an entity whose speed drops to 0 does
    // not leave it by itself. The others change only through removals or a change of kind.
    if (!removed && !lists_stale_ && p != kMotion) continue;
    auto& slots = lists_[p].slots;
    const std::uint32_t bit = 1u << p;
    if (!lists_stale_ && p != kMotion) {
      // Only removals: a kind's phases stay as they are until it changes kind.
      slots.erase(std::remove_if(slots.begin(), slots.end(),
                                 [&](std::uint32_t s) { return dead_slot_[s] != 0; }),
                  slots.end());
      continue;
    }
    slots.erase(std::remove_if(slots.begin(), slots.end(),
                               [&](std::uint32_t s) {
                                 Entity& e = *entities_[s];
                                 if (e.alive_ && qualifies(e, p)) return false;
                                 // With the bit cleared, join_lists() can list the entity again
                                 // once it qualifies.
                                 e.lists_ &= ~bit;
                                 return true;
                               }),
                slots.end());
  }
  lists_stale_ = false;
  if (!removed) return;
  auto dead = [this](std::uint32_t s) { return dead_slot_[s] != 0; };
  // Every list must be rid of a slot before it is freed below; an entry left behind would pass for
  // the next entity made there.
  dirty_.erase(std::remove_if(dirty_.begin(), dirty_.end(), dead), dirty_.end());
  ground_changed_.erase(std::remove_if(ground_changed_.begin(), ground_changed_.end(), dead),
                        ground_changed_.end());
  for (std::uint32_t s : removed_) {
    Entity& e = *entities_[s];
    e.lists_ = 0;
    e.in_dirty_list_ = e.in_ground_list_ = false;
    // Unmarked again one by one, so that the table is all zero for the next call without clearing
    // the whole of it.
    dead_slot_[s] = 0;
    free_slots_.push_back(s);
  }
  removed_.clear();
}

}  // namespace eng
