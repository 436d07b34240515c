#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/fields.hpp"
#include "engine/focus.hpp"
#include "engine/timers.hpp"

namespace eng {

class World;
class Entity;
class Canvas;
struct GroundLook;

using KindId = int;
inline constexpr KindId kNoKind = -1;

// What an entity is for among the entities of its kind: an index into its kind's roles
// (Kind::roles), or none.
using RoleId = int;
inline constexpr RoleId kNoRole = -1;

using Handler = std::function<void(World&, Entity&)>;
// `self` is the entity whose kind has the rule, `other` the partner it touches.
using ContactHandler = std::function<void(World&, Entity& self, Entity& other)>;
// Adds the buttons an entity draws itself, for the keyboard's and the controller's focus.
using FocusHandler = std::function<void(World&, Entity&, std::vector<FocusButton>&)>;
// Paints what an entity that looks so casts onto the ground.
using GroundShadow = std::function<void(Canvas&, const GroundLook&)>;

// Another kind as a definition names it: by its name, or by an id World::reserve_kinds gave.
struct KindRef {
  std::string name;
  KindId id = kNoKind;
  // Implicit: a definition names a kind either way.
  KindRef(std::string n) : name(std::move(n)) {}
  KindRef(const char* n) : name(n) {}
  KindRef(KindId reserved) : id(reserved) {}
  [[nodiscard]] bool empty() const { return name.empty() && id == kNoKind; }
};

// What a kind's entities do, event by event; an empty handler is none.
struct KindHandlers {
  Handler create;
  std::array<Handler, kTimerCount> timers;
  std::vector<std::pair<int, Handler>> held, pressed, released;  // by key code
  Handler any_released, tap, tap_anywhere, pointer_enter, pointer_leave;
  Handler update, end_update, draw, end_draw, gui_draw;
  FocusHandler focus;
};

// The definition of an entity kind: data and handlers, built fluently:
//   Kind("oTree").sprite("sTree").solid().on_create(tree_create).on_contact("oStatics", ...)
// A member of a group kind (`parent`) inherits the group's fields and every handler it does not
// define itself; a contact rule with a kind K is replaced only by the member's own rule with K.
// A kind named by a reserved id takes the name reserved with it.
class Kind {
 public:
  explicit Kind(KindRef self) : self_(std::move(self)) {}

  Kind& parent(KindRef group) {
    parent_ = std::move(group);
    return *this;
  }
  Kind& sprite(std::string name) {
    sprite_ = std::move(name);
    return *this;
  }
  Kind& depth(double d) {
    depth_ = d;
    return *this;
  }
  Kind& solid(bool s = true) {
    solid_ = s;
    return *this;
  }
  // Survives scene changes; only a restart discards it.
  Kind& persistent(bool p = true) {
    persistent_ = p;
    return *this;
  }
  // Keeps running while an overlay pauses the game (see World::open_overlay): the services
  // whose results must keep arriving.
  Kind& runs_under_overlays(bool r = true) {
    runs_under_overlays_ = r;
    return *this;
  }
  // Lies on the ground and rarely changes. Without a world draw handler its entities are drawn
  // as their sprites into one ground layer, under all other world drawing and over the scene's
  // background, in their usual order among themselves (depth, then creation); the layer may
  // be kept from frame to frame. The layer is drawn as one: every visible ground entity, also
  // those deactivated (the scenery culled outside the view); but while every ground entity
  // whose position lies inside the view is deactivated (a pause screen freezes everything),
  // none is drawn.
  Kind& ground(bool g = true) {
    ground_ = g;
    return *this;
  }
  // What its entities cast onto the ground (a standing tree's shadow), painted from their look
  // into the ground layer, over the ground entities and under all other world drawing, and
  // kept with the layer for as long as the look stays the same; like the entity itself it
  // shows only while the entity is active and visible. It reaches at most `reach` beyond the
  // entity's sprite. Its entities themselves are drawn as usual.
  Kind& ground_shadow(GroundShadow paint, double reach) {
    shadow_ = std::move(paint);
    shadow_reach_ = reach;
    return *this;
  }
  // The roles its entities play, told apart by what they do rather than where they stand: a
  // scene entry that places one names its role ("role": one of these), and the entity knows
  // it by its index here (Entity::role()). A kind without roles takes none in a scene.
  Kind& roles(std::vector<std::string> names) {
    roles_ = std::move(names);
    return *this;
  }
  Kind& field(std::string name, FieldValue initial, bool shown = false) {
    fields_.push_back({std::move(name), std::move(initial), shown});
    return *this;
  }
  // A field the command line's dump shows.
  Kind& shown_field(std::string name, FieldValue initial) {
    return field(std::move(name), std::move(initial), true);
  }

  Kind& on_create(Handler h) {
    on_.create = std::move(h);
    return *this;
  }
  Kind& on_timer(int n, Handler h) {
    on_.timers.at(n) = std::move(h);
    return *this;
  }
  Kind& on_key_held(int code, Handler h) {
    on_.held.emplace_back(code, std::move(h));
    return *this;
  }
  Kind& on_key_pressed(int code, Handler h) {
    on_.pressed.emplace_back(code, std::move(h));
    return *this;
  }
  Kind& on_key_released(int code, Handler h) {
    on_.released.emplace_back(code, std::move(h));
    return *this;
  }
  Kind& on_any_key_released(Handler h) {
    on_.any_released = std::move(h);
    return *this;
  }
  Kind& on_tap(Handler h) {
    on_.tap = std::move(h);
    return *this;
  }
  Kind& on_tap_anywhere(Handler h) {
    on_.tap_anywhere = std::move(h);
    return *this;
  }
  // The buttons its entities offer the focus (see focus.hpp). Without it, an entity with a tap
  // handler is one button where it stands, while it is visible.
  Kind& on_focus(FocusHandler h) {
    on_.focus = std::move(h);
    return *this;
  }
  // Takes taps but is no button (a banner a tap closes, a field tapped to aim).
  Kind& unfocusable() {
    return on_focus([](World&, Entity&, std::vector<FocusButton>&) {});
  }
  Kind& on_pointer_enter(Handler h) {
    on_.pointer_enter = std::move(h);
    return *this;
  }
  Kind& on_pointer_leave(Handler h) {
    on_.pointer_leave = std::move(h);
    return *this;
  }
  Kind& on_update(Handler h) {
    on_.update = std::move(h);
    return *this;
  }
  Kind& on_end_update(Handler h) {
    on_.end_update = std::move(h);
    return *this;
  }
  Kind& on_contact(KindRef other_kind, ContactHandler h) {
    contacts_.emplace_back(std::move(other_kind), std::move(h));
    return *this;
  }
  // Without a world draw handler an entity draws its sprite.
  Kind& on_draw(Handler h) {
    on_.draw = std::move(h);
    return *this;
  }
  Kind& on_end_draw(Handler h) {
    on_.end_draw = std::move(h);
    return *this;
  }
  Kind& on_gui_draw(Handler h) {
    on_.gui_draw = std::move(h);
    return *this;
  }

  // The command line's dump shows its four timers.
  Kind& shown_timers(bool show = true) {
    shown_timers_ = show;
    return *this;
  }

  // Empty for a kind named by a reserved id, until it is defined.
  [[nodiscard]] const std::string& name() const { return self_.name; }
  [[nodiscard]] const std::vector<std::string>& role_names() const { return roles_; }

 private:
  friend class World;
  KindRef self_, parent_{std::string{}};
  std::string sprite_;
  std::optional<double> depth_;
  bool solid_ = false, persistent_ = false, ground_ = false, shown_timers_ = false;
  bool runs_under_overlays_ = false;
  std::vector<std::string> roles_;
  std::vector<FieldDecl> fields_;
  KindHandlers on_;
  std::vector<std::pair<KindRef, ContactHandler>> contacts_;
  GroundShadow shadow_;
  double shadow_reach_ = 0;
};

}  // namespace eng
