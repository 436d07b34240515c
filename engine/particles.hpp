#pragma once
// The effects as short bursts of round particles, drawn as circles on whatever canvas the
// frame gives. They move on a generator of their own, so that how many there are or how long
// they live never changes the game.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/effects.hpp"
#include "engine/random.hpp"

namespace eng {

class ParticleEffects final : public Effects {
 public:
  // More than this many live particles and new ones are not made.
  static constexpr std::size_t kMaxParticles = 4000;

  explicit ParticleEffects(std::uint64_t seed = 0x9A27);

  void burst(EffectKind kind, EffectSize size, Vec2 pos, Color color) override;
  void update_and_draw(Canvas& canvas, bool advance) override;
  void draw_marks(Canvas& canvas) override;
  void clear() override {
    particles_.clear();
    marks_.clear();
    fires_.clear();
  }

  [[nodiscard]] std::size_t live() const { return particles_.size(); }

 private:
  struct Particle {
    Vec2 pos, vel;
    double drag;            // share of the speed kept per frame
    double radius, growth;  // pixels, pixels per frame
    double alpha;           // at birth; fades to 0 over the life
    int age, life;          // frames
    Color color;
  };
  // Flames rising from one spot, a few each frame, until `frames_left` runs out.
  struct Fire {
    Vec2 pos;
    double size;
    int frames_left;
    Color color;
  };
  Particle make(EffectKind kind, double size, Vec2 pos, Color color);
  void scorch(double size, Vec2 pos, Color color);
  void feed_fires();

  std::vector<Particle> particles_;
  std::vector<Particle> marks_;  // on the ground, drawn by draw_marks
  std::vector<Fire> fires_;
  Rng rng_;
};

}  // namespace eng
