// Things that break or bang: explosions, a falling tree, the tank's hatch.
#include "game/sounds/recipes.hpp"
#include "game/sounds/voices.hpp"

namespace game::sounds {

using namespace eng::synth;

Buffer hit_explosion() {
  // A short blast whose noise darkens fast, with a roar in the middle of the range, over a
  // falling thump.
  constexpr double kSeconds = 1.0;
  Buffer x = swept_noise({Pass::low, 2600, 800, 0.8}, percussive(0.002, 0.18, kSeconds), 1101);
  mix(x, swept_noise({Pass::band, 1200, 500, 0.7}, percussive(0.003, 0.25, kSeconds), 1104), 0,
      0.7f);
  mix(x, thump(85, 40, 0.12, 0.6), 0, 0.7f);
  mix(x, noise_hit({Pass::band, 1500, 1, 0.0003, 0.01, 0.06}, 1102), 0, 0.5f);
  add_body(x, {420, 200, 0.12, 0.6f, 0.4f}, 1103);
  saturate(x, 0.75f);
  return x;
}

Buffer bunker_explosion() {
  // A long blast darkening into a rumble, the roar of it in the middle of the range, a deep
  // thump, and debris crackling down after it.
  constexpr double kSeconds = 2.5;
  Buffer x = swept_noise({Pass::low, 4000, 800, 0.8}, percussive(0.003, 0.5, kSeconds), 1001);
  mix(x, swept_noise({Pass::low, 260, 120, 0.7071, true}, percussive(0.02, 0.8, kSeconds), 1002), 0,
      0.6f);
  mix(x, swept_noise({Pass::band, 1000, 450, 0.7}, percussive(0.005, 0.6, kSeconds), 1005), 0,
      1.2f);
  mix(x, thump(70, 28, 0.3, 1.4), 0, 0.7f);
  add_body(x, {440, 220, 0.2, 0.9f, 0.5f}, 1004);
  Noise scatter(1003);
  for (std::uint32_t k = 0; k < 16; ++k) {
    const float u = scatter.unit();
    const double at_s = 0.08 + 1.3 * u * u;  // most debris lands early
    const double cutoff_hz = 1500 + 3500 * scatter.unit();
    const auto level = static_cast<float>(0.6 * (1 - at_s / 1.6));
    mix(x, noise_hit({Pass::band, cutoff_hz, 2, 0.0003, 0.008, 0.04}, 1010 + k), samples_for(at_s),
        level);
  }
  saturate(x, 0.8f);
  return x;
}

Buffer tree_crack() {
  // Fibres snapping faster and faster, the swish of the crown through the air, the thud.
  static constexpr Partial kWood[] = {{1, 1, 0.03}, {2.3, 0.5f, 0.02}, {4.1, 0.3f, 0.01}};
  static constexpr double kCracks_s[] = {0, 0.1, 0.17, 0.22, 0.26, 0.29, 0.31, 0.33};
  Buffer x;
  Noise vary(1201);
  std::uint32_t seed = 1210;
  for (const double at_s : kCracks_s) {
    Buffer crack =
        noise_hit({Pass::band, 1800 + 1800 * vary.unit(), 2.5, 0.0002, 0.006, 0.04}, seed++);
    mix(crack, struck(550 + 150 * vary.unit(), kWood, 0.08), 0, 0.5f);
    mix(x, crack, samples_for(at_s + 0.006 * vary.unit()), static_cast<float>(0.5 + 1.5 * at_s));
  }
  const Buffer fall = adsr({0.35, 0.1, 0.8, 0.3}, 0.55);
  mix(x, swept_noise({Pass::band, 1200, 400, 0.8}, fall, 1202), samples_for(0.3), 0.45f);
  mix(x, swept_noise({Pass::high, 3500, 3500}, fall, 1203), samples_for(0.3), 0.2f);
  const std::size_t landing = samples_for(1.0);
  mix(x, thump(85, 45, 0.1, 0.4), landing, 0.9f);
  mix(x, swept_noise({Pass::low, 500, 200, 0.7071, true}, percussive(0.002, 0.08, 0.3), 1204),
      landing, 0.6f);
  return x;
}

Buffer hatch() {
  // Two blows of a heavy steel lid: thrown open, then settling against its stop.
  static constexpr Partial kSteel[] = {
      {1, 1, 0.25}, {2.17, 0.7f, 0.18}, {3.46, 0.5f, 0.12}, {5.03, 0.3f, 0.08}, {6.9, 0.2f, 0.05}};
  Buffer x = struck(310, kSteel, 0.7);
  mix(x, noise_hit({Pass::band, 2500, 1, 0.0002, 0.006, 0.05}, 1301), 0, 0.5f);
  const std::size_t settle = samples_for(0.14);
  mix(x, struck(365, kSteel, 0.7), settle, 0.55f);
  mix(x, noise_hit({Pass::band, 2500, 1, 0.0002, 0.006, 0.05}, 1302), settle, 0.3f);
  filter(x, Pass::high, 120);
  return x;
}

}  // namespace game::sounds
