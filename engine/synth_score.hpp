#pragma once
// Music written as notes on parts and made as it plays: a note is rendered when the music
// reaches it and let go once it has rung out, so that a long tune holds only what sounds at a
// time. Rendered whole, a score gives exactly the samples its stream plays.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/sound_stream.hpp"
#include "engine/synth.hpp"

namespace eng::synth {

// One note of a part: `render` makes its `length` samples, which start at sample `at` and mix
// at `gain`. Notes of a part with the same `sound` (other than kUnique) render the same
// samples, so that one rendering serves a note played again soon after.
struct ScoreNote {
  static constexpr std::size_t kUnique = ~std::size_t{0};
  std::size_t at = 0;
  std::size_t length = 0;
  float gain = 1;
  std::function<Buffer()> render;
  std::size_t sound = kUnique;
};

// A line of the music, its notes mixed in the order they were added. It lasts `tail_s` past
// the end of its last note; an echo (a delay above 0) repeats it every `echo_delay_s` at
// `echo_feedback` times the level until then, as echo() over the whole part would.
struct ScorePart {
  std::vector<ScoreNote> notes;
  float gain = 1;
  double tail_s = 0;
  double echo_delay_s = 0;
  float echo_feedback = 0;
};

// A loop: the parts mixed in order into at least `min_length` samples, faded out over
// `fade_out_s` at the end, and what rings on past `loop_length` folded back onto the start,
// as wrap_tail() does. A note's samples are kept for another of the same sound that starts
// within `reuse_s`.
struct Score {
  std::vector<ScorePart> parts;
  std::size_t loop_length = 1;
  std::size_t min_length = 0;
  double fade_out_s = 0;
  double reuse_s = 8;
};

// The whole loop at once.
[[nodiscard]] Buffer render(const Score& score);

// Streams of the loop brought to `peak`, as normalise() brings the rendered loop. Making them
// plays the score through once, to learn its peak and the start that the tail folds onto.
class ScoreStreams {
 public:
  ScoreStreams(std::shared_ptr<const Score> score, float peak);
  // The loop once from its start; streams are independent of each other.
  [[nodiscard]] std::unique_ptr<SoundStream> stream() const;

  // The same streams made a block of that first play at a time, for a caller with no thread to
  // make them on: step() until it returns false, then take() them.
  class Maker {
   public:
    Maker(std::shared_ptr<const Score> score, float peak);
    Maker(Maker&&) noexcept;
    Maker& operator=(Maker&&) noexcept;
    ~Maker();
    // Plays the next few thousand samples; false once the score has played through.
    [[nodiscard]] bool step();
    // The streams, once step() has returned false.
    [[nodiscard]] ScoreStreams take() &&;

   private:
    struct Pass;
    std::unique_ptr<Pass> pass_;
  };

 private:
  ScoreStreams(std::shared_ptr<const Score> score, std::shared_ptr<const Buffer> folded_start,
               float gain)
      : score_(std::move(score)), folded_start_(std::move(folded_start)), gain_(gain) {}

  std::shared_ptr<const Score> score_;
  std::shared_ptr<const Buffer> folded_start_;  // the start with the tail folded onto it
  float gain_ = 1;
};

}  // namespace eng::synth
