#pragma once
#include "engine/color.hpp"
#include "engine/draw.hpp"
#include "engine/geometry.hpp"

namespace eng {

// Scorch: a burnt patch on the ground that fades after a while; Fire: flames that flicker on
// the spot for a few seconds.
enum class EffectKind { Explosion, Smoke, RisingSmoke, Scorch, Fire };
enum class EffectSize { Small, Medium, Large };

// Short particle bursts drawn above the scene; the presentation animates them on its own
// generator, so they never change the game.
class Effects {
 public:
  virtual ~Effects() = default;
  virtual void burst(EffectKind kind, EffectSize size, Vec2 pos, Color color) = 0;
  // Advances (unless `advance` is false: the game is paused under an overlay) and draws the
  // live bursts (scene units); called once a frame after the world draw.
  virtual void update_and_draw(Canvas& canvas, bool advance) = 0;
  // Draws the marks left on the ground (scene units), under everything that stands on it;
  // called once a frame after the ground.
  virtual void draw_marks(Canvas& /*canvas*/) {}
  virtual void clear() = 0;
};

}  // namespace eng
