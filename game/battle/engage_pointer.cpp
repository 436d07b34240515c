#include "game/battle/engage_pointer.hpp"

#include <algorithm>
#include <cmath>

#include "game/ui/inked_line.hpp"

namespace game {
namespace {

using eng::Rect;
using eng::Vec2;

// A beat a second; the arrow keeps this far off both boxes, and is drawn only when it has room
// for its head.
constexpr double kBeatFrames = 30, kGap = 8, kHead = 14, kLeastLength = 2 * kHead;
constexpr eng::Color kColour = eng::kYellow;

Vec2 middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// How far from `r`'s middle, along the unit direction `d`, the ray leaves `r`.
double exit_distance(const Rect& r, Vec2 d) {
  const double hx = r.width() / 2, hy = r.height() / 2;
  double t = std::hypot(hx, hy);
  if (std::abs(d.x) > 1e-9) t = std::min(t, hx / std::abs(d.x));
  if (std::abs(d.y) > 1e-9) t = std::min(t, hy / std::abs(d.y));
  return t;
}

Vec2 along(Vec2 from, Vec2 d, double by) { return {from.x + d.x * by, from.y + d.y * by}; }

void head(eng::Canvas& g, Vec2 tip, Vec2 d, double size, double width) {
  constexpr double kSpread = 0.6;
  const double a = std::atan2(d.y, d.x);
  for (const double side : {-kSpread, kSpread})
    inked_line(g, {tip.x - size * std::cos(a + side), tip.y - size * std::sin(a + side)}, tip,
               width, kColour);
}

}  // namespace

void draw_engage_pointer(eng::Canvas& g, const Rect& briefing, const Rect& button,
                         std::uint64_t frame) {
  const double phase = std::fmod(static_cast<double>(frame), kBeatFrames) / kBeatFrames;
  // The ring grows out of the button and fades as it goes.
  for (const double grow : {4 + 12 * phase, 5.5 + 12 * phase})
    g.round_rect({button.left - grow, button.top - grow, button.right + grow, button.bottom + grow},
                 12 + grow, kColour, 0.9 * (1 - phase), true);
  if (briefing.overlaps(button)) return;
  const Vec2 from = middle(briefing), to = middle(button);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const Vec2 d{(to.x - from.x) / length, (to.y - from.y) / length};
  const double start = exit_distance(briefing, d) + kGap;
  const double end = length - exit_distance(button, d) - kGap;
  if (end - start < kLeastLength) return;
  const Vec2 tail = along(from, d, start), tip = along(from, d, end);
  inked_line(g, tail, tip, 4, kColour);
  head(g, tip, d, kHead, 4);
  // A beat runs down the shaft to the button.
  head(g, along(tail, d, (end - start - kHead) * phase + kHead), d, kHead * 0.7, 3);
}

}  // namespace game
