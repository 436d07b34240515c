#include "engine/particles.hpp"

#include <algorithm>
#include <array>

#include "engine/draw.hpp"

namespace eng {
namespace {

// Per size: how many particles a burst makes, by kind, and how far and large they go.
struct SizeRule {
  std::array<int, 5> count;  // explosion, smoke, rising smoke, scorch (blots), fire (frames)
  double scale;
};
constexpr std::array<SizeRule, 3> kSizes{{
    {{10, 5, 3, 4, 45}, 1.0},    // small
    {{18, 9, 5, 6, 75}, 1.6},    // medium
    {{30, 14, 8, 9, 105}, 2.4},  // large
}};

// How one particle of each kind moves and looks. Speeds, sizes and jitter scale with the
// burst's size; `outward` particles fly from the centre in a random direction, the others sway
// sideways and rise.
struct Motion {
  Vec2 jitter;                // how far from the centre a particle starts
  bool outward;               // flies outward; otherwise rises
  double sway;                // rising: the sideways speed, either way
  double speed_lo, speed_hi;  // outward: the speed; rising: the upward speed
  bool rise_grows;            // rising: the upward speed scales with the burst's size
  double drag;                // the share of its speed a particle keeps each frame
  double radius_lo, radius_hi, growth, alpha;
  int life_lo, life_hi;  // frames
};
// By kind: explosion, smoke, rising smoke, scorch (its puffs), fire.
constexpr std::array<Motion, 5> kMotions{{
    // A fast flash outward that shrinks as it slows.
    {{0, 0}, true, 0, 1.5, 4.5, false, 0.86, 3, 6, -0.12, 0.9, 10, 22},
    // Slow puffs that swell and thin out where they were made.
    {{0, 0}, true, 0, 0.2, 0.9, false, 0.95, 4, 8, 0.15, 0.55, 30, 60},
    // Puffs that drift up the screen, swelling as they go.
    {{4, 0}, false, 0.3, 0.5, 1.2, true, 0.99, 3, 6, 0.2, 0.5, 45, 75},
    {{4, 0}, false, 0.3, 0.5, 1.2, true, 0.99, 3, 6, 0.2, 0.5, 45, 75},
    // A tongue of flame: rises quickly, shrinks and is gone in half a second.
    {{6, 4}, false, 0.25, 0.6, 1.4, false, 0.97, 2.5, 4.5, -0.12, 0.85, 10, 18},
}};

std::uint8_t shade(std::uint8_t c, double k) {
  return static_cast<std::uint8_t>(std::clamp(c * k, 0.0, 255.0));
}

}  // namespace

ParticleEffects::ParticleEffects(std::uint64_t seed) : rng_(seed) {}

ParticleEffects::Particle ParticleEffects::make(EffectKind kind, double size, Vec2 pos,
                                                Color color) {
  const Motion& m = kMotions[static_cast<std::size_t>(kind)];
  const double dir = rng_.random_range(0, 360);
  const double k = rng_.random_range(0.8, 1.2);  // a little light and shade in every burst
  const Color c{shade(color.r, k), shade(color.g, k), shade(color.b, k)};
  Particle p{pos, {}, 1, 0, 0, 1, 0, 1, c};
  if (m.jitter.x > 0) p.pos.x += rng_.random_range(-m.jitter.x, m.jitter.x) * size;
  if (m.jitter.y > 0) p.pos.y += rng_.random_range(-m.jitter.y, m.jitter.y) * size;
  if (m.outward) {
    const double speed = rng_.random_range(m.speed_lo, m.speed_hi) * size;
    p.vel = {speed * dcos(dir), -speed * dsin(dir)};
  } else {
    p.vel.x = rng_.random_range(-m.sway, m.sway);
    p.vel.y = -rng_.random_range(m.speed_lo, m.speed_hi) * (m.rise_grows ? size : 1.0);
  }
  p.drag = m.drag;
  p.radius = rng_.random_range(m.radius_lo, m.radius_hi) * size;
  p.growth = m.growth * size;
  p.alpha = m.alpha;
  p.life = static_cast<int>(rng_.irandom_range(m.life_lo, m.life_hi));
  return p;
}

// Overlapping dark blots, still, that stay for twenty seconds and fade over the last five.
void ParticleEffects::scorch(double size, Vec2 pos, Color color) {
  constexpr int kLife = 600;
  for (int i = 0; i < 2 * static_cast<int>(size * 3); ++i) {
    const double dir = rng_.random_range(0, 360), reach = rng_.random_range(0, 7) * size;
    const Vec2 at{pos.x + reach * dcos(dir), pos.y - reach * dsin(dir)};
    marks_.push_back({at, {}, 1, rng_.random_range(5, 9) * size, 0, 0.28, 0, kLife, color});
  }
}

void ParticleEffects::feed_fires() {
  for (Fire& f : fires_) {
    --f.frames_left;
    // Fewer flames as the fire dies down.
    const int flames = f.frames_left > 30 ? 2 : f.frames_left % 2;
    for (int i = 0; i < flames && particles_.size() < kMaxParticles; ++i) {
      Particle p = make(EffectKind::Fire, f.size, f.pos, f.color);
      if (rng_.one_in(3)) p.color = {255, 230, 120};  // the hot heart of the flames
      particles_.push_back(p);
    }
  }
  std::erase_if(fires_, [](const Fire& f) { return f.frames_left <= 0; });
}

void ParticleEffects::burst(EffectKind kind, EffectSize size, Vec2 pos, Color color) {
  const SizeRule& rule = kSizes[static_cast<std::size_t>(size)];
  const int n = rule.count[static_cast<std::size_t>(kind)];
  if (kind == EffectKind::Scorch) {
    scorch(rule.scale, pos, color);
    return;
  }
  if (kind == EffectKind::Fire) {
    fires_.push_back({pos, rule.scale, n, color});
    return;
  }
  for (int i = 0; i < n && particles_.size() < kMaxParticles; ++i)
    particles_.push_back(make(kind, rule.scale, pos, color));
}

void ParticleEffects::draw_marks(Canvas& canvas) {
  for (const Particle& p : marks_) {
    const double fade = std::min(1.0, 4.0 * (1 - static_cast<double>(p.age) / p.life));
    canvas.circle(p.pos, p.radius, p.color, p.alpha * fade, false);
  }
}

void ParticleEffects::update_and_draw(Canvas& canvas, bool advance) {
  if (advance) {
    feed_fires();
    for (Particle& m : marks_) ++m.age;
    std::erase_if(marks_, [](const Particle& m) { return m.age >= m.life; });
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
