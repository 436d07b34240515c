/*
 * Turns outlines into triangles whose edges fade to transparent across one pixel, so they look
 * smooth. The corner functions at the end list an outline's points; fill and stroke hand such a
 * list to prepare, which keeps the cleaned corners and a miter for each. ring then adds one vertex
 * per corner, shifted along its miter, and band joins two rings with triangles. ring and band work
 * on what the last successful prepare left. Shapes add up in the same vertex and index lists until
 * clear.
 */
#include "engine/sdl/shape_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::sdl {
namespace {

// Keeps a miter at a sharp corner within about four pixels per pixel of offset.
constexpr float kMinMiterDenominator = 0.1f;

SDL_FPoint normalised(float x, float y) {
  const float len = std::hypot(x, y);
  return len > 0 ? SDL_FPoint{x / len, y / len} : SDL_FPoint{0, 0};
}

bool near(SDL_FPoint a, SDL_FPoint b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-3f; }

Uint8 scaled_alpha(Uint8 a, float k) {
  return static_cast<Uint8>(std::clamp(std::lround(a * k), 0L, 255L));
}

// Enough segments that a curve of this radius looks round.
int arc_segments(double radius_px, double turn) {
  // A radius of 16 gives 4 * 6 = 24 segments per circle, so 6 for a quarter turn.
  const double per_circle = std::clamp(std::sqrt(std::max(radius_px, 0.0)) * 6.0, 8.0, 160.0);
  return std::max(1, static_cast<int>(std::ceil(per_circle * turn)));
}

// Adds n + 1 points, both ends included; y points down, so growing angles run clockwise on screen.
void arc(Vec2 c, double r, double from_rad, double turn, std::vector<SDL_FPoint>& out) {
  const int n = arc_segments(r, turn);
  for (int i = 0; i <= n; ++i) {
    const double a = from_rad + 2 * std::numbers::pi * turn * i / n;
    out.push_back(
        {static_cast<float>(c.x + r * std::cos(a)), static_cast<float>(c.y + r * std::sin(a))});
  }
}

}  // namespace

void ShapeMesh::clear() {
  vertices_.clear();
  indices_.clear();
}

// False, with no vertex added, when fewer than three distinct corners remain or they enclose no
// area.
bool ShapeMesh::prepare(const std::vector<SDL_FPoint>& corners, SDL_Color color) {
  // Corners that coincide (arcs meeting on a pill's flat side) would leave an edge with no
  // direction.
  corners_.clear();
  for (const SDL_FPoint& p : corners)
    if (corners_.empty() || !near(p, corners_.back())) corners_.push_back(p);
  while (corners_.size() > 1 && near(corners_.front(), corners_.back())) corners_.pop_back();
  const std::size_t n = corners_.size();
  if (n < 3) return false;
  color_ = color;
  double area = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_FPoint& p = corners_[i];
    const SDL_FPoint& q = corners_[(i + 1) % n];
    area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  if (area == 0) return false;
  // The sign tells which way the corners run, so the normals point outward for either winding.
  const float side = area > 0 ? 1.f : -1.f;
  // Outward normal of each edge, then the miter where two edges meet.
  normals_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_FPoint& p = corners_[i];
    const SDL_FPoint& q = corners_[(i + 1) % n];
    normals_[i] = normalised(side * (q.y - p.y), side * (p.x - q.x));
  }
  miters_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const SDL_FPoint& a = normals_[(i + n - 1) % n];
    const SDL_FPoint& b = normals_[i];
    // Moving a corner by this miter moves both its edges by the same distance: at a right angle
    // the normals (-1, 0) and (0, -1) give k = 1 and a miter of (-1, -1).
    const float k = 1 / std::max(1 + a.x * b.x + a.y * b.y, kMinMiterDenominator);
    miters_[i] = {(a.x + b.x) * k, (a.y + b.y) * k};
  }
  return true;
}

// A positive offset grows the outline and a negative one shrinks it. Returns the index of the
// ring's first vertex, for band and the fan in fill.
int ShapeMesh::ring(float offset, Uint8 alpha) {
  const int first = static_cast<int>(vertices_.size());
  for (std::size_t i = 0; i < corners_.size(); ++i) {
    const SDL_FPoint p{corners_[i].x + miters_[i].x * offset,
                       corners_[i].y + miters_[i].y * offset};
    vertices_.push_back({p, {color_.r, color_.g, color_.b, alpha}, {0, 0}});
  }
  return first;
}

// Two triangles per edge, the last edge wrapping to the first corner; both rings must come from
// the same prepare, so that their corners pair up.
void ShapeMesh::band(int inner, int outer) {
  const int n = static_cast<int>(corners_.size());
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    indices_.insert(indices_.end(),
                    {inner + i, outer + i, outer + j, inner + i, outer + j, inner + j});
  }
}

void ShapeMesh::fill(const std::vector<SDL_FPoint>& corners, SDL_Color color) {
  if (!prepare(corners, color)) return;
  // The fade straddles the true edge, half a pixel to each side.
  const int inner = ring(-0.5f, color.a);
  const int outer = ring(0.5f, 0);
  // A fan from the first corner, which suits convex outlines only.
  for (int i = 1; i + 1 < static_cast<int>(corners_.size()); ++i)
    indices_.insert(indices_.end(), {inner, inner + i, inner + i + 1});
  band(inner, outer);
}

void ShapeMesh::stroke(const std::vector<SDL_FPoint>& corners, float width, SDL_Color color) {
  // A line thinner than a pixel is drawn a pixel wide and fainter.
  if (width < 1) {
    // A width of 0.4 at alpha 200 becomes one pixel at alpha 80.
    color.a = scaled_alpha(color.a, std::max(width, 0.f));
    width = 1;
  }
  if (!prepare(corners, color)) return;
  const float half = width / 2;
  // A width of 3 puts the rings at 2, 1, -1 and -2: solid between 1 and -1, fading beyond. At
  // width 1 the two solid rings coincide and only the fades remain.
  const int outer_edge = ring(half + 0.5f, 0);
  const int outer = ring(half - 0.5f, color.a);
  const int inner = ring(-(half - 0.5f), color.a);
  const int inner_edge = ring(-(half + 0.5f), 0);
  band(outer, outer_edge);
  band(inner, outer);
  band(inner_edge, inner);
}

void box_corners(const Rect& r, std::vector<SDL_FPoint>& out) {
  out.clear();
  const auto l = static_cast<float>(r.left), t = static_cast<float>(r.top);
  const auto rt = static_cast<float>(r.right), b = static_cast<float>(r.bottom);
  out.insert(out.end(), {{l, t}, {rt, t}, {rt, b}, {l, b}});
}

void round_box_corners(const Rect& r, double radius, std::vector<SDL_FPoint>& out) {
  radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  if (radius < 0.5) return box_corners(r, out);
  out.clear();
  constexpr double q = std::numbers::pi / 2;
  // The arcs follow one another clockwise from the left side, so joining one's end to the next
  // one's start makes the straight sides.
  arc({r.left + radius, r.top + radius}, radius, 2 * q, 0.25, out);
  arc({r.right - radius, r.top + radius}, radius, 3 * q, 0.25, out);
  arc({r.right - radius, r.bottom - radius}, radius, 0, 0.25, out);
  arc({r.left + radius, r.bottom - radius}, radius, q, 0.25, out);
}

void circle_corners(Vec2 centre, double radius, std::vector<SDL_FPoint>& out) {
  out.clear();
  arc(centre, radius, 0, 1, out);
  out.pop_back();  // the last point is the first again
}

bool segment_corners(Vec2 a, Vec2 b, double width, std::vector<SDL_FPoint>& out) {
  out.clear();
  const double len = point_distance(a, b);
  if (len <= 0) return false;
  // Half the width along the line's normal: from (0, 0) to (10, 0) at width 4 this is (0, 2), so
  // the corners lie at y = 2 and y = -2.
  const double nx = -(b.y - a.y) / len * width / 2, ny = (b.x - a.x) / len * width / 2;
  for (const Vec2& p : {Vec2{a.x + nx, a.y + ny}, Vec2{b.x + nx, b.y + ny},
                        Vec2{b.x - nx, b.y - ny}, Vec2{a.x - nx, a.y - ny}})
    out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  return true;
}

}  // namespace eng::sdl
