#pragma once
// What a listener hears of a sound, measured: how much of it a phone's small speaker can play,
// and how loud it sounds.
#include <span>

namespace sound_measures {

// The share of a sound's energy above `hz`, through a steep (fourth-order) high pass: what a
// phone's small speaker, which gives almost nothing below a few hundred hertz, can play of it.
[[nodiscard]] double share_above(std::span<const float> x, double hz);

// Integrated loudness in LUFS as ITU-R BS.1770-4 measures it for one channel: K-weighted (the
// head's high shelf and the ear's low cut), in 400 ms blocks every 100 ms, gated at -70 LUFS
// and then 10 LU below the loudness of the blocks that pass. A sound shorter than one block is
// heard as one block with silence after it, so that a click counts as brief, not as a tone.
// Silence gives -70.
[[nodiscard]] double integrated_loudness(std::span<const float> x, int rate = 44100);

}  // namespace sound_measures
