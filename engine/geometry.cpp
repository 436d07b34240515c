/*
 * Computes angles, distances and box tests for a plane where y grows downward while angles run
 * counter-clockwise, hence the flipped signs of y.
 */
#include "engine/geometry.hpp"

namespace eng {

double point_direction(Vec2 from, Vec2 to) {
  // Straight up, from (0, 0) to (0, -10), gives dy = 10 and so 90 degrees.
  const double dx = to.x - from.x, dy = from.y - to.y;
  if (dx == 0 && dy == 0) return 0;
  double d = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  if (d < 0) d += 360;
  return d;
}

double point_distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

Rect transformed_bounds(const Rect& local, Vec2 pos, double sx, double sy, double angle_deg) {
  const double l = local.left * sx, r = local.right * sx;
  const double t = local.top * sy, b = local.bottom * sy;
  if (angle_deg == 0) {
    // A negative scale swaps the edges: 0 to 10 at scale -1 becomes 0 to -10, so min and max put
    // them back in order.
    return {pos.x + std::min(l, r), pos.y + std::min(t, b), pos.x + std::max(l, r),
            pos.y + std::max(t, b)};
  }
  // Counter-clockwise on screen with y down: x' = x cos + y sin, y' = -x sin + y cos.
  const double c = dcos(angle_deg), s = dsin(angle_deg);
  const double xs[4] = {l, r, r, l}, ys[4] = {t, t, b, b};
  // Starts inside out, so that the first corner replaces all four sides.
  Rect out{1e300, 1e300, -1e300, -1e300};
  for (int i = 0; i < 4; ++i) {
    const double x = xs[i] * c + ys[i] * s, y = -xs[i] * s + ys[i] * c;
    out.left = std::min(out.left, x);
    out.right = std::max(out.right, x);
    out.top = std::min(out.top, y);
    out.bottom = std::max(out.bottom, y);
  }
  return out.translated(pos.x, pos.y);
}

double box_gap(const Rect& a, const Rect& b) {
  // At most one difference per axis is positive for non-empty boxes; gaps of 3 and 4 give 5.
  const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
  const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  return std::hypot(dx, dy);
}

bool segment_meets_box(Vec2 a, Vec2 b, const Rect& box) {
  if (box.empty()) return false;
  // Liang-Barsky clipping of the parametric segment against the box.
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // The segment runs parallel to this side and lies beyond it.
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // t0 is the latest entry and t1 the earliest exit: x from 0 to 10 against a box from 4 to 6
    // gives 0.4 and 0.6, a hit.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace eng
