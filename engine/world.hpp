#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio.hpp"
#include "engine/draw.hpp"
#include "engine/effects.hpp"
#include "engine/entity.hpp"
#include "engine/grid.hpp"
#include "engine/ground_layer.hpp"
#include "engine/input.hpp"
#include "engine/kind.hpp"
#include "engine/name_hash.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/sprites.hpp"
#include "engine/steering.hpp"
#include "engine/window.hpp"

namespace eng {

// The services a world draws on. Headless runs pass recording or null back-ends.
struct Platform {
  Canvas* canvas = nullptr;                // where draw handlers draw; null draws nothing
  DrawBackend* draw = nullptr;             // frame and layer control; may be null
  Audio* audio = nullptr;                  // required
  Effects* effects = nullptr;              // required
  const SpriteCatalog* sprites = nullptr;  // required
  Window* window = nullptr;                // the window shown; null headless
};

// Which broad phase contacts and queries use; all-pairs exists to measure the grid against.
enum class BroadPhase { Grid, AllPairs };

// Whether a frame skips the work that cannot change its outcome: contact rules whose other kind
// has no active member, and the parts of a cull that did not enter or leave the view. `Off`
// does all of it, as the runtime once did, to measure the shortcuts against.
enum class Shortcuts { On, Off };

// The entity runtime: kinds, entities, scenes and the frame loop.
class World {
 public:
  explicit World(Platform platform);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- Kinds and scenes (registered before start) ----
  // Gives the first ids to these names, in their order, before any kind is defined, so that a
  // game can name its kinds by constants; each must be defined before the game starts.
  void reserve_kinds(std::span<const std::string_view> names);
  KindId define(Kind kind);
  // Contract: the kind exists.
  [[nodiscard]] KindId kind(std::string_view name) const;
  [[nodiscard]] std::optional<KindId> find_kind(std::string_view name) const;
  [[nodiscard]] const std::string& kind_name(KindId k) const;
  // Whether `k` is `group` or one of its members (at any depth).
  [[nodiscard]] bool is_a(KindId k, KindId group) const {
    return sealed_ ? is_a_[static_cast<std::size_t>(k) * kinds_count_ + group] != 0
                   : lineage_has(k, group);
  }
  [[nodiscard]] const std::vector<FieldDecl>& field_decls(KindId k) const;
  [[nodiscard]] bool shows_timers(KindId k) const;
  void add_scene(SceneDef scene);
  // Runs at the start and at every restart, before the first scene is entered.
  void on_game_start(std::function<void(World&)> fn) { game_start_ = std::move(fn); }
  // Draws on the GUI layer above every entity, in every scene, at every drawn frame: notices
  // that outlive scenes and restarts. It reads the game and never changes it.
  void on_gui_overlay(std::function<void(World&)> fn) { gui_overlay_ = std::move(fn); }
  // Enters the first scene (or `first`); the start-up handlers run at once.
  void start(std::string_view first = {});
  // Leaves the current scene for `name` at once (outside a frame: the command line's --scene).
  void enter_scene_now(std::string_view name);

  // ---- Entities ----
  // Creates an entity and runs its creation handler at once; depth defaults to the kind's.
  // Contract: `role` is kNoRole or one of the kind's.
  Entity& create(KindId kind, double x, double y, std::optional<double> depth = std::nullopt,
                 RoleId role = kNoRole);
  Entity& create(std::string_view kind, double x, double y,
                 std::optional<double> depth = std::nullopt) {
    return create(this->kind(kind), x, y, depth);
  }
  // Removed at once: no further handlers, not counted, not found.
  void remove(Entity& e);
  // Same identity, position, motion, angle and look; the new kind's sprite, depth and solid
  // flag where it has them, its own fields fresh, timers disarmed, no role; then its creation
  // runs.
  void change_kind(Entity& e, KindId kind);
  [[nodiscard]] Entity* get(Handle h);
  // Every live entity of `kind` (or a member of it), in creation order, active or not.
  void for_each(KindId kind, const std::function<void(Entity&)>& fn);
  // Every live entity in creation order.
  void for_each_entity(const std::function<void(Entity&)>& fn);
  // Every active entity of `kind` (or a member of it) whose position lies inside `r`, in
  // creation order: through the broad phase, without a look at the kind's other members.
  void for_each_inside(KindId kind, const Rect& r, const std::function<void(Entity&)>& fn);

  // ---- Activation ----
  void deactivate(Entity& e);
  void activate(Entity& e);
  // Freezes the scene under `keep` (an overlay): besides the rules, the frames drawn from now
  // show the last frame before the freeze, dimmed, under what stays active, until activate_all
  // or until `keep` is gone or frozen in turn while its freeze is the latest (an overlay
  // opened over another freezes the first; closing the second shows the first again).
  void deactivate_all_except(const Entity* keep);
  void deactivate_kind(KindId kind);
  void activate_all();
  // Reactivates every deactivated entity whose position lies inside `r`.
  void activate_inside(const Rect& r);
  // deactivate_kind() for each of `kinds`, then activate_inside(r), in one. Called again with
  // the same kinds and a moving `r` (a camera's view), it touches only what entered or left
  // `r`, moved, or was made since, unless another activation came between.
  void keep_active_inside(const std::vector<KindId>& kinds, const Rect& r);

  // ---- Overlays: screens that pause the game under them ----
  // A screen over the game (a leaderboard, a rewarded reel, a pause screen) pauses everything
  // under it for as long as its owner lives:
  //  - entities made before the owner are paused: their timers do not count, no input reaches
  //    them, and their update, motion, frame animation and contact rules do not run. They
  //    stay active (counted and found by queries) and are still drawn as they stand, in every
  //    draw phase; particle bursts hold still too;
  //  - the owner, every entity made after it, and the kinds marked runs_under_overlays() run
  //    as usual (a running entity's contact rules still meet paused entities);
  //  - a scene change or a restart asked for while an overlay is open waits, and happens at
  //    the end of the frame in which the last overlay closes. An overlay that leads elsewhere
  //    removes its owner, then asks for the scene or the restart.
  // The overlay closes when its owner is removed; a restart removes every owner. Overlays
  // nest: the newest open owner decides what is paused. Contract: `owner` is alive.
  void open_overlay(const Entity& owner);
  [[nodiscard]] bool overlay_open() const { return paused_before_ != 0; }
  // Whether `e` is held still under an open overlay.
  [[nodiscard]] bool paused(const Entity& e) const;

  // ---- Queries (active entities only, except the free-place test and the steering step) ----
  [[nodiscard]] int count(KindId kind);
  [[nodiscard]] bool exists(KindId kind) { return first(kind) != nullptr; }
  [[nodiscard]] Entity* first(KindId kind);
  // The n-th active entity of `kind` in creation order, from 0.
  [[nodiscard]] Entity* nth(KindId kind, int n);
  // Shortest distance between the two collision boxes, 0 when they overlap.
  [[nodiscard]] double gap(const Entity& a, const Entity& b) const;
  // The first entity of `kind` whose box holds the point.
  [[nodiscard]] Entity* at_point(KindId kind, Vec2 p);
  // The first entity of `kind` whose box the segment crosses.
  [[nodiscard]] Entity* on_segment(KindId kind, Vec2 a, Vec2 b);
  // The first entity of `kind`, other than `e`, that `e`'s shape would overlap at `at`.
  [[nodiscard]] Entity* meeting(const Entity& e, Vec2 at, KindId kind);
  // Whether `e`'s shape at `at` overlaps no solid entity other than itself, active or not.
  [[nodiscard]] bool place_free(const Entity& e, Vec2 at);
  // One step of `step` pixels toward `goal` that keeps off solid entities (see steering.hpp).
  StepResult steer_step(Entity& e, Vec2 goal, double step, const SteerSettings& settings);

  // ---- Frame ----
  // Runs one whole frame: timers, input, update, motion, contacts, end update, drawing.
  // Catching up after a slow frame, the frames before the last may skip drawing.
  void step(bool draw = true);
  [[nodiscard]] std::uint64_t frame() const { return frame_; }
  void set_broad_phase(BroadPhase b) { broad_phase_ = b; }
  void set_shortcuts(Shortcuts s) { shortcuts_ = s; }

  // ---- Scenes and the game ----
  // Take effect at the end of the frame.
  void goto_scene(std::string_view name);
  void goto_next_scene();
  // Discards every entity and on-screen key, then starts again at the first scene.
  void restart_game();
  void end_game() { ended_ = true; }
  [[nodiscard]] bool ended() const { return ended_; }
  [[nodiscard]] const SceneDef& scene() const;
  [[nodiscard]] double scene_width() const { return scene().width; }
  [[nodiscard]] double scene_height() const { return scene().height; }
  // What a view of the scene can show at any GUI width: the scene itself, and where a scene
  // that fills its view at 16:9 is narrower than the widest view (a one-screen scene), the
  // strips beside it that view reaches. The scene's background covers it all.
  [[nodiscard]] Rect scene_reach() const;
  // The camera follows `e` instead of the scene's `follow` kind while `e` lives; back to the
  // scene's kind when it is gone or the scene changes.
  void follow(const Entity& e);
  // The top `gui_units` of the screen are covered (a HUD band over the field): the camera
  // keeps what it follows in the middle of the part below, within the scene. Back to 0, the
  // middle of the whole view, when a scene is entered. The camera moves at its next update.
  void cover_view_top(double gui_units);
  [[nodiscard]] View& view() { return view_; }
  [[nodiscard]] const View& view() const { return view_; }
  // The whole GUI layer of the screen this frame, in GUI units: the middle 1280 units from 0
  // to 1280 and, on a screen wider than 16:9, what reaches past them (see draw.hpp).
  [[nodiscard]] Rect gui_screen() const { return eng::gui_screen(view_.gui_w); }
  // GUI point to scene point through the camera view.
  [[nodiscard]] Vec2 gui_to_scene(Vec2 gui) const;
  [[nodiscard]] Vec2 scene_to_gui(Vec2 p) const;
  // An entity's box on the GUI layer.
  [[nodiscard]] Rect gui_box(const Entity& e) const;

  // ---- Services ----
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] Rng& rng() { return rng_; }
  [[nodiscard]] Audio& audio() { return *platform_.audio; }
  [[nodiscard]] Effects& effects() { return *platform_.effects; }
  // The window the game is shown in; null when it runs headless.
  [[nodiscard]] Window* window() { return platform_.window; }
  // The texts of the last frame drawn (none headless).
  [[nodiscard]] const std::vector<DrawnText>& drawn_texts() const;
  // The panels the last frame drew on the GUI layer (none headless).
  [[nodiscard]] const std::vector<Rect>& drawn_panels() const;
  // The canvas of the draw phases; draws nothing outside them or headless.
  [[nodiscard]] Canvas& canvas();
  [[nodiscard]] const SpriteCatalog& sprites() const { return *platform_.sprites; }
  [[nodiscard]] SpriteId sprite(std::string_view name) const { return sprites().id(name); }
  // Draws an entity's sprite as it stands.
  void draw_self(const Entity& e);
  // The same over its drop shadow: a quarter-dark copy `reach` to the right of it and up.
  void draw_self_with_shadow(const Entity& e, double reach);
  // The tap being handled by a tap handler, in scene units.
  [[nodiscard]] Vec2 tap_point() const { return tap_point_; }
  [[nodiscard]] Vec2 tap_point_gui() const { return tap_point_gui_; }

  // ---- The focus (see focus.hpp) ----
  // The codes that steer it; none steer it until they are set.
  void set_navigation(const Navigation& keys) { navigation_ = keys; }
  // The focused button as this frame's input found it; empty when the screen has none.
  [[nodiscard]] const std::optional<FocusNow>& focus() const { return focus_; }
  [[nodiscard]] bool focused(const Entity& owner, int id = 0) const;
  // Gives the focus to that button of `owner` from the next frame on, if it is one then.
  void set_focus(const Entity& owner, int id = 0);

  // The game's own state, owned elsewhere (the campaign); handlers reach it through the world.
  template <class T>
  void set_state(T* state) {
    state_ = state;
    state_type_ = &kStateType<T>;
  }
  // Contract: the world was given a state of type T (std::logic_error otherwise).
  template <class T>
  [[nodiscard]] T& state() {
    if (state_type_ != &kStateType<T>)
      throw std::logic_error("runtime: the game's state was asked for as another type");
    return *static_cast<T*>(state_);
  }

  [[nodiscard]] std::size_t live_count() const { return order_.size(); }

 private:
  friend class Entity;
  struct KindInfo;
  struct PhaseList;
  // The lists of entities each part of a frame visits, in the order step() runs them.
  enum Phase : int {
    kTimers,
    kInput,
    kUpdate,
    kMotion,
    kContacts,
    kEndUpdate,
    kDraw,
    kEndDraw,
    kGuiDraw,
    kPhases
  };

  Entity& ent(std::uint32_t slot) { return *entities_[slot]; }
  KindInfo& add_kind(Kind kind);
  [[nodiscard]] std::optional<KindId> resolve_ref(const KindRef& ref) const;
  // Resolves every kind once, before the first entity is made; the steps it runs:
  void seal_kinds();
  void resolve_kind(KindInfo& k, int depth);
  const KindInfo* resolve_group(KindInfo& k, int depth);
  static void merge_fields(KindInfo& k, const KindInfo* group);
  static void merge_handlers(KindInfo& k, const KindInfo* group);
  void merge_contacts(KindInfo& k, const KindInfo* group);
  static void note_phases(KindInfo& k);
  void build_is_a_table();
  void join_lists(Entity& e);
  // Records whether the entity in `slot` is of a kind drawn by the pass over the view.
  void note_sprite_pass(std::uint32_t slot);
  void join_kind_lists(Entity& e);
  void leave_kind_lists(Entity& e);
  bool qualifies(const Entity& e, int phase) const;
  void merge_pending();
  void mark_dirty(Entity& e);
  void refresh_box(const Entity& e) const;
  void sync_grid();
  // Every change of an entity's active flag goes through here, to keep the kinds' counts.
  void set_active(Entity& e, bool on);
  void count_active(const Entity& e, int delta);
  // What keep_active_inside() relies on no longer holds: its next call does it all.
  void forget_kept() { kept_valid_ = kept_grid_valid_ = false; }
  void keep_active_inside_anew(const std::vector<KindId>& kinds, const Rect& r);
  // Gives entity `slot`, if of a kept kind, the active flag that `r` decides.
  void keep_one(std::uint32_t slot, const Rect& r);
  // Lists entity `e` in the kept entities' grid by its position while it is alive and of a
  // kept kind, and takes it out otherwise.
  void kept_place(const Entity& e);
  void grid_place(Entity& e);
  void grid_remove(Entity& e);
  // The scene grid and the solid ones' grid, empty, over a scene of that size.
  void reset_grids(double width, double height);
  void join_kind_grids(Entity& e);
  void leave_kind_grids(Entity& e);
  // The grid of one kind's members, built the first time the kind is asked about.
  const Grid& kind_grid(KindId kind);
  [[nodiscard]] bool lineage_has(KindId k, KindId group) const;
  // Active, live entities of `kind` whose boxes overlap `r`, in creation order.
  // Whether a contact rule of `kind` may find a partner for `self`; with the shortcuts, what
  // cannot touch an active member of the other kind is skipped.
  bool may_touch(KindId kind, std::size_t rule, const Entity& self);
  void collect_overlapping(const Rect& r, KindId kind, const Entity* except,
                           std::vector<std::uint32_t>& out);
  template <class Fn>
  void for_phase(int phase, Fn&& fn);
  void run_timers();
  void run_input();
  // Finds the screen's buttons, moves the focus as the navigation keys say and presses the
  // focused button (adding its tap to `taps`).
  void run_focus(std::vector<Vec2>& taps);
  struct FocusTarget {
    Handle owner;
    FocusButton button;
  };
  std::vector<FocusTarget> focus_targets();
  std::optional<std::size_t> choose_focus(const std::vector<FocusTarget>& targets);
  void settle_focus(const std::vector<FocusTarget>& targets, std::optional<std::size_t> now);
  // Where the focus stands once the frame has opened and closed what it did.
  void refresh_focus();
  void draw_focus();
  void run_motion();
  void run_contacts();
  void run_draw();
  // How a ground entity shows in the ground layer. What one casts onto the ground shows only
  // while it is active, as the entity itself is drawn only then.
  [[nodiscard]] GroundLook ground_look(const Entity& e) const;
  // Records how a ground entity looks now, or that it is none (any more).
  void track_ground(const Entity& e);
  void draw_ground();
  // Brings the ground layer up to date for the view; whether an active ground entity stands
  // in it.
  bool refresh_ground();
  [[nodiscard]] double ground_margin() const;
  void paint_background(Canvas& canvas, const Rect& area) const;
  struct DrawItem {
    double depth;
    std::uint64_t serial;
    std::uint32_t slot;
    std::uint64_t key = 0;
  };
  void sort_for_drawing(std::vector<DrawItem>& items);
  std::vector<DrawItem> sort_scratch_;  // the radix sort's other half
  std::vector<double> sort_depths_;     // the distinct depths of the items sorted, kept
  std::vector<DrawItem> draw_items_;    // run_draw's list
  void end_of_frame();
  void compact();
  void enter_scene(const SceneDef& s);
  void check_scenes() const;
  void discard_entities(bool keep_persistent);
  void update_camera();
  // Sizes the view to the GUI's width: a wider screen shows more of the scene, about the same
  // centre, and no more than the scene where it is wider than the view.
  void fit_view();

  Platform platform_;
  std::vector<KindInfo> kinds_;
  std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> kind_by_name_;
  bool sealed_ = false;
  std::vector<std::uint8_t> is_a_;  // kind x group, once sealed
  std::size_t kinds_count_ = 0;
  std::vector<SceneDef> scenes_;
  static constexpr double kCellSize = 128;
  // Up to this many members, a kind is searched through its list rather than a grid.
  static constexpr std::size_t kFewMembers = 16, kFewestMembers = 2;
  int scene_index_ = -1, first_scene_ = 0;
  std::optional<int> next_scene_;
  bool restart_pending_ = false, ended_ = false;
  std::function<void(World&)> game_start_;
  std::function<void(World&)> gui_overlay_;
  View view_;
  Handle followed_;            // the camera's own target, when one is set
  double view_cover_top_ = 0;  // GUI units, see cover_view_top

  // By slot; each entity keeps its address for life (handlers hold references while they
  // create others).
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<std::uint32_t> free_slots_;
  // By slot: of a kind drawn by its sprite, found through the view (neither drawing itself
  // nor in the ground layer); the drawing pass skips the rest without reaching the entity.
  std::vector<char> in_sprite_pass_;
  // By slot: alive and active, so that the loops over long lists pass the sleeping and the
  // removed without reaching the entity.
  std::vector<char> awake_;
  std::vector<std::uint32_t> order_;
  std::vector<std::vector<std::uint32_t>> kind_members_;
  std::vector<PhaseList> lists_;
  std::vector<std::uint32_t> dirty_;
  std::vector<std::uint32_t> ground_changed_;  // moved, turned or made since the last draw
  std::vector<std::uint32_t> ground_stale_;    // refresh_ground's own, kept for its capacity
  std::uint64_t next_serial_ = 1;
  std::uint64_t frame_ = 0;
  // Counts every change to where an entity lies, what it is or whether it is active.
  std::uint64_t contact_epoch_ = 0;
  std::uint32_t query_stamp_ = 0;
  std::vector<std::uint32_t> removed_;
  std::vector<char> dead_slot_;  // by slot: removed this frame, while compact() sweeps
  bool lists_stale_ = false;
  int phase_depth_ = 0;

  Grid grid_;        // every entity
  Grid solid_grid_;  // the boxes of the solid ones, which free places are sought among
  std::vector<std::unique_ptr<Grid>> kind_grids_;
  BroadPhase broad_phase_ = BroadPhase::Grid;
  Shortcuts shortcuts_ = Shortcuts::On;
  // By kind: its live, active entities and its members'.
  std::vector<int> active_count_;
  // keep_active_inside()'s memory: the kinds (and by kind, whether it is one or a member of
  // one), the last rectangle, and the kept entities that moved or were made since.
  std::vector<KindId> kept_kinds_;
  std::vector<char> kept_kind_;
  Rect kept_rect_;
  bool kept_valid_ = false;
  std::vector<std::uint32_t> kept_check_;
  // With the shortcuts, the kept entities alone, each in the one small cell of its position,
  // so that the bands the view sweeps hold few of them, each once; by slot, the cell.
  static constexpr double kKeptCellSize = 32;
  Grid kept_grid_;
  std::vector<Grid::Range> kept_cell_;
  bool kept_grid_valid_ = false;
  Input input_;
  Rng rng_;
  Vec2 tap_point_, tap_point_gui_;
  Navigation navigation_;
  std::optional<FocusNow> focus_;
  // Where the focus was on each screen it left, the latest last, to go back to when a screen
  // over them closes.
  std::vector<std::pair<Handle, int>> focus_history_;
  std::optional<std::pair<Handle, int>> focus_wanted_;
  bool drawing_ = false;
  // The owners of the open overlays, and the creation number of the newest one: entities made
  // before it are paused (0: no overlay is open).
  std::vector<Handle> overlay_owners_;
  std::uint64_t paused_before_ = 0;
  void close_overlay_of(const Entity& e);
  [[nodiscard]] bool held_still(const Entity& e) const;  // paused(), inline for the loops
  GroundLayer ground_;
  SpriteId background_ = kNoSprite;  // the current scene's
  // Presentation only: a scene frozen under an overlay is drawn as its last frame, dimmed. One
  // freeze for each overlay over another, the latest last.
  struct Freeze {
    Handle overlay;         // null: lasts until everything is active again
    bool pictured = false;  // the back-end keeps its picture
    bool settled = false;   // the picture was asked for, at the first frame drawn after it
  };
  std::vector<Freeze> freezes_;
  bool drawn_in_scene_ = false;  // a frame of this scene has been drawn, to keep as a backdrop
  void thaw_all();
  // Lets go of the latest freezes whose overlay is gone or frozen.
  void drop_stale_freezes();
  // The same, then pictures the new ones.
  void settle_freezes();
  // One address for each type the state may have: what set_state() was given is checked
  // against it.
  template <class T>
  static constexpr char kStateType = 0;
  void* state_ = nullptr;
  const char* state_type_ = nullptr;
};

}  // namespace eng
