// The title tune: a march in D minor at 120 beats a minute, sixteen bars (32 seconds) of brass
// over strings, bass and a snare-led drum line. The last bar sits on the dominant, so the loop
// falls back into the first bar as a phrase would.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/sounds/recipes.hpp"
#include "game/sounds/voices.hpp"

namespace game::sounds {

using namespace eng::synth;

namespace {

constexpr double kBeat_s = 0.5;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr double kBar_s = kBeat_s * kBeatsPerBar;
// Room for the last notes and the echo to ring out before they are folded onto the start.
constexpr double kTail_s = 2.5;

// The lead: eight bars of theme, eight of its answer climbing higher.
constexpr Step kTheme[] = {
    {62, 0.75}, {62, 0.25}, {69, 1},   {69, 1},   {74, 1},    // Dm
    {72, 0.75}, {70, 0.25}, {69, 1},   {65, 1},   {70, 1},    // Bb
    {67, 0.75}, {69, 0.25}, {72, 1.5}, {70, 0.5}, {69, 1},    // C
    {69, 3},    {kRest, 1},                                   // Dm
    {67, 0.75}, {67, 0.25}, {70, 1},   {74, 1},   {79, 1},    // Gm
    {77, 0.75}, {76, 0.25}, {74, 1},   {69, 1},   {74, 1},    // Dm
    {73, 1.5},  {76, 0.5},  {81, 1},   {79, 0.5}, {76, 0.5},  // A
    {74, 3},    {kRest, 1},                                   // Dm
};
constexpr Step kAnswer[] = {
    {72, 0.75}, {72, 0.25}, {77, 1},    {77, 1},   {81, 1},               // F
    {79, 0.75}, {77, 0.25}, {76, 1},    {72, 1},   {76, 1},               // C
    {77, 0.75}, {76, 0.25}, {74, 1},    {69, 1},   {74, 1},               // Dm
    {77, 1.5},  {74, 0.5},  {70, 2},                                      // Bb
    {67, 0.75}, {70, 0.25}, {74, 1},    {79, 1},   {77, 0.5}, {76, 0.5},  // Gm
    {76, 0.75}, {72, 0.25}, {79, 2},    {76, 1},                          // C
    {73, 0.75}, {76, 0.25}, {81, 2},    {79, 0.5}, {76, 0.5},             // A
    {73, 2},    {69, 1},    {kRest, 1},                                   // A
};

// One chord a bar: the bass root (its fifth is played too) and the strings' three notes.
struct Chord {
  double root;
  std::array<double, 3> strings;
};
constexpr Chord kChords[kBars] = {
    {38, {57, 62, 65}}, {34, {58, 62, 65}}, {36, {55, 60, 64}}, {38, {57, 62, 65}},
    {43, {55, 58, 62}}, {38, {57, 62, 65}}, {45, {57, 61, 64}}, {38, {57, 62, 65}},
    {41, {57, 60, 65}}, {36, {55, 60, 64}}, {38, {57, 62, 65}}, {34, {58, 62, 65}},
    {43, {55, 58, 62}}, {36, {55, 60, 64}}, {45, {57, 61, 64}}, {45, {57, 61, 64}},
};

// The drum line, a step a sixteenth: kick on one and three; the snare's dotted march figure,
// loud on two and four ('A'), softer on one and three ('a'), ghost notes ('g').
constexpr char kKicks[] = "k.......k.......";
constexpr char kSnares[] = "a..gA..ga..gA.gg";

float snare_level(char c) { return c == 'A' ? 1.0f : c == 'a' ? 0.55f : c == 'g' ? 0.25f : 0; }

eng::synth::ScorePart lead_part() {
  eng::synth::ScorePart part;
  PartWriter lead(part);
  lead.line(kTheme, kBrass, kBeat_s, 0, 1);
  lead.line(kAnswer, kBrass, kBeat_s, 8 * kBar_s, 1);
  // The answer doubled an octave down, for weight.
  std::array<Step, std::size(kAnswer)> low{};
  for (std::size_t i = 0; i < low.size(); ++i)
    low[i] = {kAnswer[i].note == kRest ? kRest : kAnswer[i].note - 12, kAnswer[i].beats};
  lead.line(low, kBrass, kBeat_s, 8 * kBar_s, 0.5f);
  part.gain = 0.5f;
  part.tail_s = kTail_s;
  part.echo_delay_s = 0.75 * kBeat_s;
  part.echo_feedback = 0.22f;
  return part;
}

eng::synth::ScorePart band_part() {
  eng::synth::ScorePart part;
  PartWriter band(part);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar];
    const double at = bar * kBar_s;
    for (const double note : c.strings) band.note(kStrings, note, kBar_s * 0.95, at, 0.5f);
    const Step walk[] = {{c.root, 1}, {c.root + 7, 1}, {c.root, 1}, {c.root + 7, 1}};
    band.line(walk, kBass, kBeat_s, at, 1.1f, 0.8);
  }
  part.gain = 0.3f;
  return part;
}

eng::synth::ScorePart drum_part() {
  constexpr double kStep_s = kBeat_s / 4;
  constexpr std::uint32_t kSnareSeeds[] = {5001, 5002, 5003};
  constexpr std::uint32_t kCrashSeed = 5004;
  const std::size_t kick_length = kick().size(), crash_length = crash(kCrashSeed).size();
  std::array<std::size_t, std::size(kSnareSeeds)> snare_length{};
  for (std::size_t i = 0; i < snare_length.size(); ++i)
    snare_length[i] = snare(kSnareSeeds[i]).size();
  eng::synth::ScorePart part;
  PartWriter drums(part);
  std::size_t hit = 0;
  auto snare_at = [&](double at_s, float gain) {
    const std::size_t which = hit++ % std::size(kSnareSeeds);
    const std::uint32_t seed = kSnareSeeds[which];
    drums.stroke(
        "snare " + std::to_string(seed), [seed] { return snare(seed); }, snare_length[which], at_s,
        gain);
  };
  for (int bar = 0; bar < kBars; ++bar) {
    const double bar_s = bar * kBar_s;
    // The phrase ends (bars 8 and 16) hand over with a swelling roll on their last beat.
    const bool roll = bar % 8 == 7;
    for (int s = 0; s < 16; ++s) {
      const double at_s = bar_s + s * kStep_s;
      if (kKicks[s] == 'k') drums.stroke("kick", kick, kick_length, at_s, 0.7f);
      if (roll && s >= 12) continue;
      if (const float level = snare_level(kSnares[s]); level > 0) snare_at(at_s, 0.6f * level);
    }
    if (roll)
      for (int k = 0; k < 8; ++k) snare_at(bar_s + (3 + k / 8.0) * kBeat_s, 0.15f + 0.06f * k);
    if (bar % 8 == 0)
      drums.stroke(
          "crash", [] { return crash(kCrashSeed); }, crash_length, bar_s, 0.35f);
  }
  part.gain = 0.45f;
  return part;
}

}  // namespace

eng::synth::Score title_score() {
  eng::synth::Score score;
  score.parts = {lead_part(), band_part(), drum_part()};
  score.loop_length = samples_for(kBars * kBar_s);
  score.min_length = score.loop_length + samples_for(kTail_s);
  // What still rings past the tail is far below hearing; the fade only keeps it from a jump.
  score.fade_out_s = 0.3;
  return score;
}

}  // namespace game::sounds
