#include "engine/particles.hpp"

#include <algorithm>
#include <array>

#include "engine/draw.hpp"

namespace eng {
namespace {

// Per size: how many particles a burst makes, by kind, and how far and large they go.
struct SizeRule {
  std::array<int, 3> count;  // explosion, smoke, rising smoke
  double scale;
};
constexpr std::array<SizeRule, 3> kSizes{{
    {{10, 5, 3}, 1.0},   // small
    {{18, 9, 5}, 1.6},   // medium
    {{30, 14, 8}, 2.4},  // large
}};

std::uint8_t shade(std::uint8_t c, double k) {
  return static_cast<std::uint8_t>(std::clamp(c * k, 0.0, 255.0));
}

}  // namespace

ParticleEffects::ParticleEffects(std::uint64_t seed) : rng_(seed) {}

ParticleEffects::Particle ParticleEffects::make(EffectKind kind, double size, Vec2 pos,
                                                Color color) {
  const double dir = rng_.random_range(0, 360);
  const double k = rng_.random_range(0.8, 1.2);  // a little light and shade in every burst
  const Color c{shade(color.r, k), shade(color.g, k), shade(color.b, k)};
  Particle p{pos, {}, 1, 0, 0, 1, 0, 1, c};
  switch (kind) {
    case EffectKind::Explosion: {
      // A fast flash outward that shrinks as it slows.
      const double speed = rng_.random_range(1.5, 4.5) * size;
      p.vel = {speed * dcos(dir), -speed * dsin(dir)};
      p.drag = 0.86;
      p.radius = rng_.random_range(3, 6) * size;
      p.growth = -0.12 * size;
      p.alpha = 0.9;
      p.life = static_cast<int>(rng_.irandom_range(10, 22));
      break;
    }
    case EffectKind::Smoke: {
      // Slow puffs that swell and thin out where they were made.
      const double speed = rng_.random_range(0.2, 0.9) * size;
      p.vel = {speed * dcos(dir), -speed * dsin(dir)};
      p.drag = 0.95;
      p.radius = rng_.random_range(4, 8) * size;
      p.growth = 0.15 * size;
      p.alpha = 0.55;
      p.life = static_cast<int>(rng_.irandom_range(30, 60));
      break;
    }
    case EffectKind::RisingSmoke: {
      // Puffs that drift up the screen, swelling as they go.
      p.pos.x += rng_.random_range(-4, 4) * size;
      p.vel = {rng_.random_range(-0.3, 0.3), -rng_.random_range(0.5, 1.2) * size};
      p.drag = 0.99;
      p.radius = rng_.random_range(3, 6) * size;
      p.growth = 0.2 * size;
      p.alpha = 0.5;
      p.life = static_cast<int>(rng_.irandom_range(45, 75));
      break;
    }
  }
  return p;
}

void ParticleEffects::burst(EffectKind kind, EffectSize size, Vec2 pos, Color color) {
  const SizeRule& rule = kSizes[static_cast<std::size_t>(size)];
  const int n = rule.count[static_cast<std::size_t>(kind)];
  for (int i = 0; i < n && particles_.size() < kMaxParticles; ++i)
    particles_.push_back(make(kind, rule.scale, pos, color));
}

void ParticleEffects::update_and_draw(Canvas& canvas, bool advance) {
  if (advance) {
    for (Particle& p : particles_) {
      ++p.age;
      p.pos.x += p.vel.x;
      p.pos.y += p.vel.y;
      p.vel.x *= p.drag;
      p.vel.y *= p.drag;
      p.radius += p.growth;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life || p.radius <= 0; });
  }
  for (const Particle& p : particles_) {
    const double fade = 1 - static_cast<double>(p.age) / p.life;
    canvas.circle(p.pos, p.radius, p.color, p.alpha * fade, false);
  }
}

}  // namespace eng
