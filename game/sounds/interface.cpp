// The screens' sounds: buttons, the till, pickups, and the prize wheel.
#include "game/sounds/recipes.hpp"
#include "game/sounds/voices.hpp"

namespace game::sounds {

using namespace eng::synth;

Buffer button_press() {
  // A short tick with an octave below it, so that it reads as a press and not a beep.
  constexpr double kSeconds = 0.07;
  Buffer x = tone(Wave::sine, 1500, kSeconds);
  mix(x, tone(Wave::sine, 750, kSeconds), 0, 0.5f);
  multiply(x, percussive(0.0005, 0.014, kSeconds));
  normalise(x, 1);
  mix(x, noise_hit({Pass::high, 4000, 0.7, 0.0002, 0.002, 0.02}, 2001), 0, 0.4f);
  return x;
}

Buffer purchase() {
  // The classic two-note coin: a short high note, then a higher one that rings.
  static constexpr Partial kCoin[] = {
      {1, 1, 0.25}, {2.0, 0.3f, 0.12}, {3.0, 0.15f, 0.08}, {4.2, 0.12f, 0.05}};
  Buffer x = struck(midi_hz(83), kCoin, 0.12);
  mix(x, struck(midi_hz(88), kCoin, 0.6), samples_for(0.08));
  return x;
}

Buffer star_pickup() {
  // A fast rising arpeggio with glints of high pings, echoing.
  static constexpr double kNotes[] = {84, 88, 91, 96, 100};
  constexpr double kNote_s = 0.35;
  Buffer x;
  double at_s = 0;
  for (const double note : kNotes) {
    const double f = midi_hz(note);
    Buffer n = tone(Wave::sine, f, kNote_s);
    mix(n, tone(Wave::triangle, 2 * f, kNote_s), 0, 0.25f);
    multiply(n, percussive(0.001, 0.1, kNote_s));
    mix(x, n, samples_for(at_s), static_cast<float>(0.7 + at_s * 2));
    at_s += 0.045;
  }
  Noise glint(2101);
  for (int k = 0; k < 6; ++k) {
    const double at = 0.05 + 0.35 * glint.unit();
    Buffer ping = tone(Wave::sine, 3500 + 3500 * glint.unit(), 0.08);
    multiply(ping, percussive(0.0005, 0.02, 0.08));
    mix(x, ping, samples_for(at), 0.25f);
  }
  extend(x, 0.3);
  echo(x, 0.085, 0.35f);
  return x;
}

Buffer pickup() {
  // A square blip sliding up an octave and holding there.
  Buffer f = glide(520, 1040, 0.09);
  f.resize(samples_for(0.2), 1040);
  Buffer x = oscillator(Wave::square, f);
  smooth(x, 2000);
  multiply(x, adsr({0.002, 0.05, 0.4, 0.06}, 0.14));
  return x;
}

Buffer dong() {
  // A church-bell spectrum: the hum note below, the prime, minor third and fifth, and the
  // nominal an octave up, which the ear takes for the bell's note, ringing longest of the upper
  // partials; the clapper's clang on the strike.
  static constexpr Partial kBell[] = {{0.5, 0.3f, 1.2},    {1, 0.7f, 0.7},     {1.183, 0.4f, 0.6},
                                      {1.506, 0.35f, 0.5}, {2.0, 1, 1.0},      {2.514, 0.5f, 0.55},
                                      {2.662, 0.4f, 0.45}, {3.011, 0.4f, 0.4}, {4.166, 0.3f, 0.3}};
  Buffer x = struck(185, kBell, 2.6);
  mix(x, noise_hit({Pass::band, 2400, 1.2, 0.0003, 0.01, 0.05}, 2201), 0, 0.3f);
  return x;
}

Buffer wheel_ratchet() {
  // The pawl over the wheel's pegs, twelve a second, alternating two pegs so that it lives.
  // A whole number of clicks per loop, each fading out before the next: a seamless loop.
  static constexpr Partial kPawl[] = {{1, 1, 0.005}, {2.7, 0.5f, 0.003}};
  constexpr std::size_t kLoop = kRate;
  constexpr std::size_t kClicks = 12;
  Buffer x(kLoop, 0.0f);
  for (std::size_t k = 0; k < kClicks; ++k) {
    const bool second_peg = k % 2 == 1;
    Buffer click = struck(second_peg ? 2100 : 1850, kPawl, 0.03);
    mix(click, noise_hit({Pass::band, 3200, 2.5, 0.0002, 0.003, 0.02}, 2301), 0, 0.6f);
    mix(x, click, k * kLoop / kClicks + 8, second_peg ? 0.8f : 1.0f);
  }
  wrap_tail(x, kLoop);
  return x;
}

}  // namespace game::sounds
