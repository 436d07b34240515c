#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

struct Vec2 {
  double x = 0, y = 0;
  friend bool operator==(Vec2, Vec2) = default;
};

// Axis-aligned box, half-open: a point on the right or bottom edge is outside.
struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;

  [[nodiscard]] bool empty() const { return !(right > left && bottom > top); }
  [[nodiscard]] double width() const { return right - left; }
  [[nodiscard]] double height() const { return bottom - top; }
  [[nodiscard]] bool contains(Vec2 p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  // Boxes that merely touch along an edge do not overlap.
  [[nodiscard]] bool overlaps(const Rect& o) const {
    return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
  [[nodiscard]] Rect translated(double dx, double dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  [[nodiscard]] Rect united(const Rect& o) const {
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
            std::max(bottom, o.bottom)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline double deg_to_rad(double deg) { return deg * std::numbers::pi / 180.0; }
inline double dcos(double deg) { return std::cos(deg_to_rad(deg)); }
inline double dsin(double deg) { return std::sin(deg_to_rad(deg)); }

// Direction in degrees counter-clockwise from +x, with y growing downward (0 to 360).
double point_direction(Vec2 from, Vec2 to);
double point_distance(Vec2 a, Vec2 b);

// The point f pixels ahead along angle a and s pixels to its right.
inline Vec2 muzzle_point(Vec2 pos, double angle_deg, double forward, double side) {
  const double c = dcos(angle_deg), s = dsin(angle_deg);
  return {pos.x + forward * c + side * s, pos.y - forward * s + side * c};
}

// Bounding box of the local box `local` (relative to the origin) after scaling by (sx, sy),
// rotating by angle_deg counter-clockwise on screen and moving the origin to `pos`.
Rect transformed_bounds(const Rect& local, Vec2 pos, double sx, double sy, double angle_deg);

// Shortest distance between two boxes, 0 when they overlap or touch.
double box_gap(const Rect& a, const Rect& b);

// Whether the closed segment a-b meets the box (its interior or boundary).
bool segment_meets_box(Vec2 a, Vec2 b, const Rect& box);

}  // namespace eng
