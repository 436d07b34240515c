// Brass fanfares: a short one for a prize of the wheel, a longer one for a won battle.
#include "game/sounds/recipes.hpp"
#include "game/sounds/voices.hpp"

namespace game::sounds {

using namespace eng::synth;

Buffer win_spin() {
  // Up the C major triad on three snare taps, landing on a held chord with a crash.
  constexpr double kBeat_s = 0.12;
  static constexpr Step kLead[] = {{67, 1}, {72, 1}, {76, 1}, {79, 5}};
  Buffer x;
  NoteCache horn(brass);
  play_line(x, kLead, horn, kBeat_s, 0, 0.8f);
  const double landing_s = 3 * kBeat_s;
  for (const double note : {64.0, 60.0})
    mix(x, brass(note, 5 * kBeat_s * 0.95), samples_for(landing_s), 0.45f);
  const Buffer tap = snare(3001);
  for (int k = 0; k < 3; ++k) mix(x, tap, samples_for(k * kBeat_s), 0.35f);
  const std::size_t landing = samples_for(landing_s);
  mix(x, crash(3002), landing, 0.3f);
  mix(x, kick(), landing, 0.6f);
  mix(x, timpani(48, 0.3), landing, 0.5f);
  return x;
}

Buffer win_level() {
  // Two phrases over timpani, the second a step higher, a snare roll into the final chord.
  constexpr double kBeat_s = 0.25;
  static constexpr Step kLead[] = {{67, 0.5}, {72, 0.5},    {76, 0.5}, {79, 1},   {76, 0.5},
                                   {79, 2.5}, {kRest, 0.5}, {77, 0.5}, {77, 0.5}, {77, 0.5},
                                   {81, 1.5}, {79, 0.5},    {84, 4}};
  static constexpr Step kHarmony[] = {{64, 0.5}, {67, 0.5},    {72, 0.5}, {76, 1},   {72, 0.5},
                                      {76, 2.5}, {kRest, 0.5}, {72, 0.5}, {72, 0.5}, {72, 0.5},
                                      {77, 1.5}, {76, 0.5},    {79, 4}};
  // The downbeats of the line: the two long notes, the second phrase and the final chord.
  static constexpr Step kTimpani[] = {{48, 2.5}, {43, 3}, {41, 4}, {48, 4}};
  constexpr double kFinal = 9.5;  // beats
  Buffer x;
  NoteCache horn(brass), drum(timpani);
  play_line(x, kLead, horn, kBeat_s, 0, 0.8f);
  play_line(x, kHarmony, horn, kBeat_s, 0, 0.45f);
  play_line(x, kTimpani, drum, kBeat_s, 0, 0.6f, 0.5);
  const Buffer boom = kick();
  double at = 0;
  for (const Step& hit : kTimpani) {
    mix(x, boom, samples_for(at * kBeat_s), 0.5f);
    at += hit.beats;
  }
  // The roll: eight strokes to a beat, swelling into the final chord.
  const Buffer strokes[] = {snare(3101), snare(3102)};
  for (int k = 0; k < 8; ++k)
    mix(x, strokes[k % 2], samples_for((kFinal - 1 + k / 8.0) * kBeat_s),
        static_cast<float>(0.15 + 0.04 * k));
  const std::size_t final_chord = samples_for(kFinal * kBeat_s);
  for (const double note : {60.0, 64.0, 67.0, 72.0})
    mix(x, strings(note, 4 * kBeat_s), final_chord, 0.35f);
  mix(x, crash(3103), final_chord, 0.35f);
  return x;
}

}  // namespace game::sounds
