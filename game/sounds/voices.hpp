#pragma once
// The layers and instruments the sound recipes share: struck bodies, noise bursts, metal, the
// band's brass, strings, bass and drums, and a way to play a written line.
#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "engine/synth.hpp"

namespace game::sounds {

using eng::synth::Buffer;

// A sine falling exponentially from `from_hz` to `to_hz`, struck: the body of a shot or a boom.
[[nodiscard]] Buffer thump(double from_hz, double to_hz, double tau_s, double seconds);

// Filtered white noise, struck: cracks, hisses, snare wires, debris.
struct NoiseHit {
  eng::synth::Pass pass = eng::synth::Pass::band;
  double cutoff_hz = 2000;
  double q = 1;
  double attack_s = 0.0005;
  double tau_s = 0.02;
  double seconds = 0.1;
};
[[nodiscard]] Buffer noise_hit(const NoiseHit& hit, std::uint32_t seed);

// Noise (white, or brown for a deeper rumble) through a filter whose cutoff glides from
// `from_hz` to `to_hz`, shaped by `envelope`, which also sets its length: whooshes and booms.
struct SweptNoise {
  eng::synth::Pass pass = eng::synth::Pass::low;
  double from_hz = 1000;
  double to_hz = 1000;
  double q = 0.7071;
  bool brown = false;
};
[[nodiscard]] Buffer swept_noise(const SweptNoise& sweep, std::span<const float> envelope,
                                 std::uint32_t seed);

// One partial of a struck metal body, at `ratio` times its base frequency.
struct Partial {
  double ratio;
  float level;
  double tau_s;
};
// Inharmonic partials that each ring down at their own rate: metal, coins and bells.
[[nodiscard]] Buffer struck(double base_hz, std::span<const Partial> partials, double seconds);

// What a phone's small speaker can play of a deep sound, mixed over its low end: a struck
// tone falling from `from_hz` to `to_hz` and band-passed noise, both between 150 and 600 Hz,
// that ring for `tau_s`, and a short crack between 1 and 3 kHz on the attack.
struct Body {
  double from_hz = 420, to_hz = 180;
  double tau_s = 0.1;
  float gain = 0.6f;
  float crack_gain = 0.3f;
};
void add_body(Buffer& x, const Body& body, std::uint32_t seed);

// Saturates a sound: brought to full scale, then squashed by a soft limiter at `ceiling`, so
// that its peaks thicken instead of standing out.
void saturate(Buffer& x, float ceiling);

// ---- The band ----------------------------------------------------------------------------
// Each voice takes a MIDI note and how long it is held; its release rings on after that.
using Voice = Buffer (*)(double note, double held_s);

// Brass: two detuned band-limited saws through a low pass that opens on the attack.
[[nodiscard]] Buffer brass(double note, double held_s);
// Strings for the chords: soft detuned saws with a slow swell.
[[nodiscard]] Buffer strings(double note, double held_s);
// The bass: a triangle with a little saw for bite, plucked.
[[nodiscard]] Buffer bass(double note, double held_s);
// A timpani stroke.
[[nodiscard]] Buffer timpani(double note, double held_s);

[[nodiscard]] Buffer kick();
[[nodiscard]] Buffer snare(std::uint32_t seed);
[[nodiscard]] Buffer crash(std::uint32_t seed);

// One step of a written line: a MIDI note (kRest for a rest) lasting `beats`.
struct Step {
  double note;
  double beats;
};
inline constexpr double kRest = -1;

// A voice that renders each distinct note once: tunes repeat their notes, and a note's samples
// depend on nothing but its pitch and length.
class NoteCache {
 public:
  explicit NoteCache(Voice voice) : voice_(voice) {}
  const Buffer& note(double note, double held_s);

 private:
  Voice voice_;
  std::map<std::pair<double, double>, Buffer> notes_;
};

// Plays `line` with `voice` into `out` from `start_s` on; each note sounds for `legato` of its
// step, so that repeated notes are heard apart.
void play_line(Buffer& out, std::span<const Step> line, NoteCache& voice, double beat_s,
               double start_s, float gain, double legato = 0.9);

}  // namespace game::sounds
