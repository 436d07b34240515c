/*
 * Builds each sound as a sample buffer from a few struck layers: a falling sine, filtered noise
 * and ringing partials, each shaped by an envelope and brought to unit peak before it is mixed.
 * The brass, strings and bass voices instead run oscillators through a filter and an envelope that
 * includes a release. Written lines are walked with a running clock in two ways: `play_line` mixes
 * cached notes into a buffer at once, while `PartWriter` only records when each note starts, its
 * length, its gain and a function that renders it later.
 */
#include "game/sounds/voices.hpp"

#include <algorithm>
#include <cmath>

namespace game::sounds {

using namespace eng::synth;

// Layers come out at unit peak, so that the recipes' mixing gains alone set the balance.

Buffer thump(double from_hz, double to_hz, double tau_s, double seconds) {
  // The pitch falls twice as fast as the level: the "dooom" of a drum or a gun.
  Buffer f(samples_for(seconds));
  for (std::size_t i = 0; i < f.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // With the kick's 120 to 48 Hz and a `tau_s` of 0.13, the pitch is 120 at the start, about 74
    // after 0.065 s and about 58 after 0.13 s, nearing 48 without passing it.
    f[i] = static_cast<float>(to_hz + (from_hz - to_hz) * std::exp(-2 * t / tau_s));
  }
  Buffer x = oscillator(Wave::sine, f);
  multiply(x, percussive(0.001, tau_s, seconds));
  normalise(x, 1);
  return x;
}

void add_body(Buffer& x, const Body& body, std::uint32_t seed) {
  // After eight time constants the thump has decayed to about 0.03% of its peak, so a longer one
  // would add nothing audible; a shorter `x` shortens it further. For a 0.9 s sound and a `tau_s`
  // of 0.12 the limit is 0.9, not 0.96.
  const double seconds = std::min(static_cast<double>(x.size()) / kRate, 8 * body.tau_s);
  Buffer b = thump(body.from_hz, body.to_hz, body.tau_s, seconds);
  mix(b,
      swept_noise({Pass::band, 560, 240, 0.9}, percussive(0.002, 1.5 * body.tau_s, seconds), seed),
      0, 0.8f);
  mix(b, noise_hit({Pass::band, 1900, 1.1, 0.0003, 0.007, 0.05}, seed + 1), 0, body.crack_gain);
  mix(x, b, 0, body.gain);
}

Buffer noise_hit(const NoiseHit& hit, std::uint32_t seed) {
  return swept_noise({hit.pass, hit.cutoff_hz, hit.cutoff_hz, hit.q},
                     percussive(hit.attack_s, hit.tau_s, hit.seconds), seed);
}

Buffer swept_noise(const SweptNoise& sweep, std::span<const float> envelope, std::uint32_t seed) {
  const double seconds = static_cast<double>(envelope.size()) / kRate;
  Buffer x = sweep.brown ? brown_noise(seconds, seed) : white_noise(seconds, seed);
  // The filter runs before the envelope, so that its ringing cannot blur the attack, and the level
  // is set last because the filter removes an amount that depends on the cutoff and `q`.
  filter_sweep(x, sweep.pass, glide(sweep.from_hz, sweep.to_hz, seconds), sweep.q);
  multiply(x, envelope);
  normalise(x, 1);
  return x;
}

Buffer struck(double base_hz, std::span<const Partial> partials, double seconds) {
  Buffer x(samples_for(seconds), 0.0f);
  for (const Partial& p : partials) {
    Buffer ring = tone(Wave::sine, base_hz * p.ratio, seconds);
    multiply(ring, percussive(0.0005, p.tau_s, seconds));
    mix(x, ring, 0, p.level);
  }
  // The partials' levels matter only relative to one another, since the sum is scaled to unit peak
  // here.
  normalise(x, 1);
  return x;
}

void saturate(Buffer& x, float ceiling) {
  // Full scale first, so that `ceiling` squashes quiet and loud input alike.
  normalise(x, 1);
  soft_limit(x, ceiling);
}

// ---- The band ----------------------------------------------------------------------------

namespace {

// Each release is used twice, in the voice's envelope and in its `Instrument` below; the two must
// agree, or the length noted for a part would differ from the samples rendered.
constexpr double kBrassRelease_s = 0.12;
constexpr double kStringsRelease_s = 0.5;
constexpr double kBassRelease_s = 0.07;

// Two saws a few cents apart, following a vibrato: the body of brass and strings.
Buffer detuned_saws(double freq_hz, double detune, double vibrato_depth, double vibrato_hz,
                    double seconds) {
  Buffer f = vibrato(freq_hz, vibrato_depth, vibrato_hz, seconds);
  Buffer x = oscillator(Wave::saw, f);
  // Reuses the vibrato curve in place, so the first saw must already be rendered. At 440 Hz a
  // detune of 0.004 puts the second saw near 441.8 Hz, and the pair beats slowly.
  scale(f, static_cast<float>(1 + detune));
  mix(x, oscillator(Wave::saw, f), 0, 0.7f);
  return x;
}

}  // namespace

Buffer brass(double note, double held_s) {
  constexpr double kRelease = kBrassRelease_s;
  Buffer x = detuned_saws(midi_hz(note), 0.004, 0.0035, 5.2, held_s + kRelease);
  // The brightness follows its own envelope: a blare on the attack, mellower while held.
  Buffer cutoff = adsr({0.035, 0.25, 0.5, kRelease}, held_s);
  // The envelope becomes a cutoff in Hz: 3450 at its peak of 1, 1950 at the sustain level of 0.5,
  // and 450 once released.
  for (float& c : cutoff) c = 450 + 3000 * c;
  filter_sweep(x, Pass::low, cutoff, 1.0);
  multiply(x, adsr({0.025, 0.12, 0.8, kRelease}, held_s));
  scale(x, 0.6f);
  return x;
}

Buffer strings(double note, double held_s) {
  constexpr double kRelease = kStringsRelease_s;
  Buffer x = detuned_saws(midi_hz(note), 0.007, 0.003, 4.6, held_s + kRelease);
  filter(x, Pass::low, 1500);
  multiply(x, adsr({0.18, 0.3, 0.85, kRelease}, held_s));
  scale(x, 0.5f);
  return x;
}

Buffer bass(double note, double held_s) {
  constexpr double kRelease = kBassRelease_s;
  const double f = midi_hz(note);
  Buffer x = tone(Wave::triangle, f, held_s + kRelease);
  mix(x, tone(Wave::saw, f, held_s + kRelease), 0, 0.6f);
  smooth(x, 2400);
  multiply(x, adsr({0.004, 0.18, 0.55, kRelease}, held_s));
  return x;
}

Buffer timpani(double note, double held_s) {
  static constexpr Partial kDrum[] = {
      {1.0, 1.0f, 0.45}, {1.5, 0.5f, 0.3}, {1.98, 0.3f, 0.22}, {2.44, 0.15f, 0.12}};
  Buffer x = struck(midi_hz(note), kDrum, held_s + 1.0);
  mix(x, noise_hit({Pass::low, 900, 0.7, 0.0005, 0.015, 0.08}, 71), 0, 0.25f);
  return x;
}

Buffer kick() {
  Buffer x = thump(120, 48, 0.13, 0.45);
  mix(x, noise_hit({Pass::low, 2500, 0.7, 0.0003, 0.003, 0.03}, 81), 0, 0.15f);
  return x;
}

Buffer snare(std::uint32_t seed) {
  Buffer x = noise_hit({Pass::high, 1800, 0.7, 0.0005, 0.075, 0.3}, seed);
  mix(x, thump(230, 185, 0.045, 0.2), 0, 0.45f);
  normalise(x, 1);
  return x;
}

Buffer crash(std::uint32_t seed) {
  Buffer x = noise_hit({Pass::high, 5000, 0.5, 0.001, 0.55, 2.2}, seed);
  // One crash uses two seeds, so crashes meant to differ need seeds at least two apart.
  mix(x, noise_hit({Pass::band, 9000, 0.8, 0.001, 0.3, 1.2}, seed + 1), 0, 0.5f);
  normalise(x, 1);
  return x;
}

// Keys compare the doubles exactly, so only identical pitch and length share a rendering. The
// returned reference stays valid as later notes are added, because a map never moves its elements.
const Buffer& NoteCache::note(double note, double held_s) {
  const auto key = std::make_pair(note, held_s);
  auto it = notes_.find(key);
  if (it == notes_.end()) it = notes_.emplace(key, voice_(note, held_s)).first;
  return it->second;
}

const Instrument kBrass{brass, kBrassRelease_s};
const Instrument kStrings{strings, kStringsRelease_s};
const Instrument kBass{bass, kBassRelease_s};

std::size_t PartWriter::sound_number(std::tuple<Voice, double, double, std::string> key) {
  // The size is read before the insertion, so new sounds are numbered 0, 1, 2 and so on, and a
  // known key keeps its number.
  return sounds_.try_emplace(std::move(key), sounds_.size()).first->second;
}

void PartWriter::note(const Instrument& voice, double note, double held_s, double at_s,
                      float gain) {
  part_.notes.push_back({samples_for(at_s), samples_for(held_s + voice.release_s), gain,
                         [play = voice.voice, note, held_s] { return play(note, held_s); },
                         sound_number({voice.voice, note, held_s, {}})});
}

void PartWriter::line(std::span<const Step> line, const Instrument& voice, double beat_s,
                      double start_s, float gain, double legato) {
  double t = start_s;
  for (const Step& step : line) {
    // `legato` shortens the sound but not the step: two beats of 0.5 s at 0.9 are held for 0.9 s,
    // and the next step still starts 1 s later. A rest only moves the clock.
    if (step.note != kRest) note(voice, step.note, step.beats * beat_s * legato, t, gain);
    t += step.beats * beat_s;
  }
}

// The name alone identifies the drum sound, so strokes that render different samples need
// different names. `length` is in samples, unlike the times.
void PartWriter::stroke(std::string_view drum, std::function<Buffer()> render, std::size_t length,
                        double at_s, float gain) {
  part_.notes.push_back({samples_for(at_s), length, gain, std::move(render),
                         sound_number({nullptr, 0, 0, std::string(drum)})});
}

void play_line(Buffer& out, std::span<const Step> line, NoteCache& voice, double beat_s,
               double start_s, float gain, double legato) {
  double t = start_s;
  for (const Step& step : line) {
    if (step.note != kRest)
      mix(out, voice.note(step.note, step.beats * beat_s * legato), samples_for(t), gain);
    t += step.beats * beat_s;
  }
}

}  // namespace game::sounds
