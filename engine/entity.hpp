#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/color.hpp"
#include "engine/fields.hpp"
#include "engine/geometry.hpp"
#include "engine/grid.hpp"
#include "engine/handle.hpp"
#include "engine/kind.hpp"
#include "engine/sprites.hpp"
#include "engine/timers.hpp"

namespace eng {

// One live game object. Fields that move its collision shape (position, sprite, scale, angle)
// and its motion (speed, direction, frame speed) go through setters so that the world can keep
// its broad phase and motion list current; the look fields are plain.
class alignas(64) Entity {
 public:
  // Only the world makes entities.
  class Key {
    Key() = default;
    friend class World;
  };
  explicit Entity(Key) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  [[nodiscard]] Handle handle() const { return handle_; }
  [[nodiscard]] KindId kind() const { return kind_; }
  // Its role among its kind's entities, given when it was made (kNoRole: none).
  [[nodiscard]] RoleId role() const { return role_; }
  // Position in the creation order; later entities have larger numbers.
  [[nodiscard]] std::uint64_t serial() const { return serial_; }
  [[nodiscard]] bool alive() const { return alive_; }
  [[nodiscard]] bool active() const { return alive_ && active_; }

  [[nodiscard]] double x() const { return pos_.x; }
  [[nodiscard]] double y() const { return pos_.y; }
  [[nodiscard]] Vec2 pos() const { return pos_; }
  void set_pos(Vec2 p);
  void set_pos(double x, double y) { set_pos(Vec2{x, y}); }
  void set_x(double x) { set_pos(Vec2{x, pos_.y}); }
  void set_y(double y) { set_pos(Vec2{pos_.x, y}); }
  // Where the entity stood when this frame began.
  [[nodiscard]] Vec2 previous_pos() const;

  [[nodiscard]] double speed() const { return speed_; }
  void set_speed(double s);
  [[nodiscard]] double direction() const { return direction_; }
  void set_direction(double d) { direction_ = d; }

  [[nodiscard]] SpriteId sprite() const { return sprite_; }
  void set_sprite(SpriteId s);
  [[nodiscard]] double angle() const { return angle_; }
  void set_angle(double a);
  [[nodiscard]] double xscale() const { return xscale_; }
  [[nodiscard]] double yscale() const { return yscale_; }
  void set_scale(double sx, double sy);
  [[nodiscard]] double frame_speed() const { return frame_speed_; }
  void set_frame_speed(double s);

  // Look: frame index (fractional while animating), tint, opacity, visibility, depth.
  double frame = 0;
  Color tint = kWhite;
  double alpha = 1;
  bool visible = true;
  double depth = 0;
  // Whether it stands in the way of what asks for a free place; its kind says.
  [[nodiscard]] bool solid() const { return solid_; }

  // Timer n fires its handler k frames after arming; -1 (or any k <= 0) disarms.
  void arm(int n, int frames) { timers_.at(n) = frames > 0 ? frames : kDisarmed; }
  [[nodiscard]] int timer(int n) const { return timers_.at(n); }

  // Own fields, declared with the kind. Contract: the field exists with that type.
  [[nodiscard]] double& num(FieldKey key);
  [[nodiscard]] double num(FieldKey key) const;
  [[nodiscard]] std::string& text(FieldKey key);
  [[nodiscard]] Handle& ref(FieldKey key);
  [[nodiscard]] bool has(FieldKey key) const { return fields_.find(key) != nullptr; }
  [[nodiscard]] const FieldStore& fields() const { return fields_; }

  // Collision box in scene units (empty without a sprite).
  [[nodiscard]] const Rect& box() const;

 private:
  friend class World;
  void reinit();
  void shape_changed();
  void motion_changed();

  // What the world's sweeps over many entities read (drawing, the ground layer, queries)
  // comes first, with the look above, so that it shares the object's first two cache lines.
  World* world_ = nullptr;
  Handle handle_;
  KindId kind_ = kNoKind;
  std::uint32_t query_stamp_ = 0;
  std::uint64_t serial_ = 0;
  bool alive_ = false, active_ = true;
  bool solid_ = false;
  SpriteId sprite_ = kNoSprite;
  Vec2 pos_;
  double angle_ = 0, xscale_ = 1, yscale_ = 1;

  Vec2 prev_pos_;
  std::uint64_t prev_frame_ = ~std::uint64_t{0};
  double speed_ = 0, direction_ = 0;
  double motion_dir_ = 0, motion_cos_ = 1, motion_sin_ = 0;  // the direction's last cos, sin
  double frame_speed_ = 1;
  TimerCounts timers_ = kAllDisarmed;
  FieldStore fields_;
  RoleId role_ = kNoRole;

  // Book-keeping of the world: membership of its phase lists, broad-phase cells, queries.
  std::uint32_t lists_ = 0;
  bool in_dirty_list_ = false, in_ground_list_ = false, pointer_inside_ = false;
  mutable bool box_stale_ = true;
  mutable Rect box_;
  Grid::Range cells_, box_cells_;
};

}  // namespace eng
