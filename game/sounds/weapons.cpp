// Shots: the cannon's thump, three machine guns, the rifle and the two rockets.
#include "game/sounds/recipes.hpp"
#include "game/sounds/voices.hpp"

namespace game::sounds {

using namespace eng::synth;

Buffer tank_shot() {
  // A falling sine for the chest thump, deep noise for the blast, the blast's bark in the middle
  // of the range, where a phone's speaker still plays it, and a sharp crack at the muzzle.
  constexpr double kSeconds = 0.9;
  Buffer x = thump(95, 38, 0.18, kSeconds);
  scale(x, 0.75f);
  mix(x, swept_noise({Pass::low, 350, 350, 0.7071, true}, percussive(0.004, 0.22, kSeconds), 101),
      0, 0.6f);
  mix(x, swept_noise({Pass::band, 1600, 420, 0.8}, percussive(0.002, 0.14, kSeconds), 104), 0,
      1.4f);
  mix(x, noise_hit({Pass::band, 1800, 0.8, 0.0005, 0.012, 0.08}, 102), 0, 0.6f);
  add_body(x, {480, 200, 0.12, 2.0f, 0.6f}, 103);
  saturate(x, 0.5f);
  return x;
}

namespace {

// A machine gun: each round a small thump and a crack; the guns differ by calibre (pitch and
// length of a round), rate of fire and the room around them.
struct Gun {
  double body_from_hz, body_to_hz, body_tau_s;
  NoiseHit crack;
  float crack_gain;
  int rounds;
  double interval_s;
  double echo_s;  // 0: in the open
  float echo_feedback;
  std::uint32_t seed;
};

Buffer burst(const Gun& gun) {
  Buffer x;
  Noise vary(gun.seed);
  for (int r = 0; r < gun.rounds; ++r) {
    Buffer round = thump(gun.body_from_hz, gun.body_to_hz, gun.body_tau_s, gun.crack.seconds);
    mix(round, noise_hit(gun.crack, gun.seed + 1 + static_cast<std::uint32_t>(r)), 0,
        gun.crack_gain);
    // No two rounds quite alike: the rattle of a real gun rather than a loop.
    mix(x, round, samples_for(r * gun.interval_s), 0.8f + 0.2f * vary.unit());
  }
  if (gun.echo_s > 0) {
    extend(x, 0.15);
    echo(x, gun.echo_s, gun.echo_feedback);
  }
  return x;
}

constexpr Gun kHeavyMg{300, 150, 0.03, {Pass::band, 1100, 0.8, 0.0005, 0.03, 0.12}, 1.6f, 3, 0.085,
                       0,   0,   200};
constexpr Gun kLightMg{320, 170, 0.015, {Pass::band, 2400, 1.0, 0.0003, 0.012, 0.06}, 1.6f, 4, 0.06,
                       0,   0,   300};
// Fired from inside concrete: a hollow, ringing crack and a slap-back from the walls.
constexpr Gun kBunkerMg{
    240, 130, 0.02, {Pass::band, 1300, 2.5, 0.0003, 0.018, 0.08}, 1.8f, 3, 0.1, 0.032, 0.4f, 400};

}  // namespace

Buffer heavy_mg() { return burst(kHeavyMg); }
Buffer light_mg() { return burst(kLightMg); }
Buffer bunker_mg() { return burst(kBunkerMg); }

Buffer rifle() {
  // A supersonic snap, the report (the snap held under it, so that the report carries), and
  // one faint echo off the distance: more repeats would make one bullet sound like a burst.
  Buffer x = noise_hit({Pass::high, 3000, 0.7, 0.0002, 0.004, 0.03}, 501);
  scale(x, 0.6f);
  mix(x, noise_hit({Pass::band, 2200, 1.2, 0.0003, 0.03, 0.15}, 502), 0, 0.7f);
  mix(x, thump(300, 160, 0.02, 0.08), 0, 0.4f);
  extend(x, 0.18);
  echo(x, 0.09, 0.12f);
  smooth(x, 6000);
  return x;
}

Buffer bazooka() {
  // The launch pop, then the rocket's roar rising in pitch as it leaves.
  Buffer x = noise_hit({Pass::low, 600, 0.7, 0.001, 0.03, 0.15}, 601);
  mix(x, thump(140, 70, 0.05, 0.15), 0, 0.6f);
  mix(x, swept_noise({Pass::band, 350, 2600, 1.5}, adsr({0.08, 0.2, 0.6, 0.55}, 0.45), 602),
      samples_for(0.02), 0.8f);
  return x;
}

Buffer missile() {
  // Ignition, then a long hiss over a whoosh that falls in pitch as the missile races away.
  constexpr double kSeconds = 1.5;
  Buffer x = noise_hit({Pass::band, 1500, 1, 0.0005, 0.01, 0.05}, 701);
  scale(x, 0.4f);
  mix(x, swept_noise({Pass::high, 2500, 2500}, adsr({0.06, 0.3, 0.7, 0.9}, 0.6), 702), 0, 0.7f);
  mix(x, swept_noise({Pass::band, 3200, 700, 2}, percussive(0.1, 0.5, kSeconds), 703), 0, 0.8f);
  mix(x, swept_noise({Pass::low, 200, 200, 0.7071, true}, percussive(0.05, 0.4, kSeconds), 704), 0,
      0.5f);
  return x;
}

}  // namespace game::sounds
