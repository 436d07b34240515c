#pragma once
// Filled and outlined shapes as triangles for SDL_RenderGeometry, in target pixels. Every edge
// fades out over one pixel centred on it, which anti-aliases curves and slopes and leaves
// edges on whole pixels sharp.
#include <SDL.h>

#include <vector>

#include "engine/geometry.hpp"

namespace eng::sdl {

class ShapeMesh {
 public:
  void clear();
  // A convex polygon, its corners in order (either way round).
  void fill(const std::vector<SDL_FPoint>& corners, SDL_Color color);
  // The closed outline of a convex polygon, `width` pixels wide, centred on its edges.
  void stroke(const std::vector<SDL_FPoint>& corners, float width, SDL_Color color);

  [[nodiscard]] const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<int>& indices() const { return indices_; }

 private:
  // Adds the corners moved `offset` pixels outward (inward when negative), at `alpha`.
  int ring(float offset, Uint8 alpha);
  void band(int inner, int outer);

  std::vector<SDL_FPoint> corners_;
  std::vector<SDL_FPoint> normals_;  // per edge, outward
  std::vector<SDL_FPoint> miters_;   // per corner: moving each edge one pixel outward
  SDL_Color color_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool prepare(const std::vector<SDL_FPoint>& corners, SDL_Color color);
};

// Outlines in pixels: a box, a box with rounded corners, a circle, a segment's body.
void box_corners(const Rect& r, std::vector<SDL_FPoint>& out);
void round_box_corners(const Rect& r, double radius, std::vector<SDL_FPoint>& out);
void circle_corners(Vec2 centre, double radius, std::vector<SDL_FPoint>& out);
// False for a segment of no length.
bool segment_corners(Vec2 a, Vec2 b, double width, std::vector<SDL_FPoint>& out);

}  // namespace eng::sdl
