#include "engine/synth_score.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace eng::synth {
namespace {

// The parts mixed and faded out at the end, before the tail is folded onto the start: one pass
// from the first sample to the last, each part's notes rendered as they begin.
class Mixdown {
 public:
  explicit Mixdown(const Score& score) : score_(score), parts_(score.parts.size()) {
    for (std::size_t k = 0; k < parts_.size(); ++k) {
      const ScorePart& part = score.parts[k];
      Part& p = parts_[k];
      p.order.resize(part.notes.size());
      std::iota(p.order.begin(), p.order.end(), std::size_t{0});
      std::stable_sort(p.order.begin(), p.order.end(), [&part](std::size_t a, std::size_t b) {
        return part.notes[a].at < part.notes[b].at;
      });
      // Each note's next one of the same sound, by their starts.
      p.next_same.assign(part.notes.size(), kNever);
      std::unordered_map<std::size_t, std::size_t> later;  // sound -> the next note of it
      for (auto it = p.order.rbegin(); it != p.order.rend(); ++it) {
        const std::size_t sound = part.notes[*it].sound;
        if (sound == ScoreNote::kUnique) continue;
        if (auto found = later.find(sound); found != later.end()) p.next_same[*it] = found->second;
        later[sound] = *it;
      }
      std::size_t last = 0;
      for (const ScoreNote& n : part.notes) last = std::max(last, n.at + n.length);
      p.end = last + samples_for(part.tail_s);
      if (part.echo_delay_s > 0)
        p.echo.assign(std::max<std::size_t>(1, samples_for(part.echo_delay_s)), 0.0f);
      length_ = std::max(length_, p.end);
    }
    length_ = std::max(length_, score.min_length);
    fade_ = std::min(samples_for(score.fade_out_s), length_);
    reuse_ = samples_for(score.reuse_s);
  }

  [[nodiscard]] std::size_t length() const { return length_; }
  [[nodiscard]] std::size_t position() const { return pos_; }

  // Writes the next samples into `out`; returns how many, fewer at the end.
  std::size_t next(std::span<float> out) {
    const std::size_t n = std::min(out.size(), length_ - pos_);
    std::fill_n(out.begin(), n, 0.0f);
    for (std::size_t k = 0; k < parts_.size(); ++k) add_part(k, out.first(n));
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t q = pos_ + i;
      if (q + fade_ >= length_) out[i] *= static_cast<float>(fade_rise(length_ - 1 - q, fade_));
    }
    pos_ += n;
    return n;
  }

 private:
  static constexpr std::size_t kNever = ~std::size_t{0};
  struct Sounding {
    std::size_t index;  // in the part's notes
    std::shared_ptr<const Buffer> samples;
  };
  struct Part {
    std::vector<std::size_t> order;      // the notes by their start
    std::vector<std::size_t> next_same;  // by note: the next note of its sound, or kNever
    std::size_t started = 0;             // how many of `order` have begun
    std::vector<Sounding> sounding;      // in the order the notes were written
    std::unordered_map<std::size_t, std::shared_ptr<const Buffer>> kept;  // by sound
    std::size_t end = 0;
    Buffer echo;  // the part's last samples, one echo delay of them
  };

  // The samples of a note that begins now: those kept of its sound, or rendered afresh and
  // kept if the sound comes again soon.
  std::shared_ptr<const Buffer> begin_note(const ScorePart& part, Part& p, std::size_t index) {
    const ScoreNote& note = part.notes[index];
    std::shared_ptr<const Buffer> samples;
    if (auto it = p.kept.find(note.sound); it != p.kept.end()) samples = it->second;
    if (!samples) samples = std::make_shared<const Buffer>(note.render());
    assert(samples->size() == note.length && "a note renders as long as it says");
    if (note.sound == ScoreNote::kUnique) return samples;
    const std::size_t next = p.next_same[index];
    if (next != kNever && part.notes[next].at - note.at <= reuse_) {
      p.kept[note.sound] = samples;
    } else {
      p.kept.erase(note.sound);
    }
    return samples;
  }

  void add_part(std::size_t k, std::span<float> out) {
    const ScorePart& part = score_.parts[k];
    Part& p = parts_[k];
    const std::size_t from = pos_, to = std::min(pos_ + out.size(), p.end);
    if (from >= to) return;
    while (p.started < p.order.size() && part.notes[p.order[p.started]].at < to) {
      const std::size_t index = p.order[p.started++];
      Sounding s{index, begin_note(part, p, index)};
      const auto at =
          std::upper_bound(p.sounding.begin(), p.sounding.end(), index,
                           [](std::size_t i, const Sounding& other) { return i < other.index; });
      p.sounding.insert(at, std::move(s));
    }
    scratch_.assign(to - from, 0.0f);
    for (const Sounding& s : p.sounding) {
      const ScoreNote& note = part.notes[s.index];
      const std::size_t a = std::max(from, note.at);
      const Buffer& samples = *s.samples;
      const std::size_t b = std::min(to, note.at + samples.size());
      for (std::size_t q = a; q < b; ++q) scratch_[q - from] += note.gain * samples[q - note.at];
    }
    std::erase_if(p.sounding, [&](const Sounding& s) {
      return part.notes[s.index].at + s.samples->size() <= to;
    });
    if (!p.echo.empty()) {
      const std::size_t d = p.echo.size();
      for (std::size_t q = from; q < to; ++q) {
        float& y = scratch_[q - from];
        float& delayed = p.echo[q % d];  // what the part played one delay ago
        if (q >= d) y += part.echo_feedback * delayed;
        delayed = y;
      }
    }
    for (std::size_t q = from; q < to; ++q) out[q - from] += part.gain * scratch_[q - from];
  }

  const Score& score_;
  std::vector<Part> parts_;
  std::size_t length_ = 0, fade_ = 0, reuse_ = 0, pos_ = 0;
  Buffer scratch_;
};

class Stream final : public SoundStream {
 public:
  Stream(std::shared_ptr<const Score> score, std::shared_ptr<const Buffer> start, float gain)
      : score_(std::move(score)),
        mix_(*score_),
        start_(std::move(start)),
        gain_(gain),
        end_(std::min(mix_.length(), score_->loop_length)) {}

  std::size_t read(std::span<float> out) override {
    const std::size_t from = mix_.position();
    const std::size_t n = mix_.next(out.first(std::min(out.size(), end_ - from)));
    // The start is mixed all the same, for the echoes and notes that ring on from it.
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t q = from + i;
      out[i] = (q < start_->size() ? (*start_)[q] : out[i]) * gain_;
    }
    return n;
  }

 private:
  std::shared_ptr<const Score> score_;
  Mixdown mix_;
  std::shared_ptr<const Buffer> start_;
  float gain_;
  std::size_t end_;
};

}  // namespace

Buffer render(const Score& score) {
  Mixdown mix(score);
  Buffer x(mix.length());
  mix.next(x);
  wrap_tail(x, score.loop_length);
  return x;
}

ScoreStreams::ScoreStreams(std::shared_ptr<const Score> score, float peak)
    : ScoreStreams([&] {
        Maker maker(std::move(score), peak);
        while (maker.step()) {
        }
        return std::move(maker).take();
      }()) {}

// The score played once: its peak, and its start with the tail past the loop folded onto it.
struct ScoreStreams::Maker::Pass {
  Pass(std::shared_ptr<const Score> s, float p)
      : score(std::move(s)),
        mix(*score),
        peak(p),
        loop(score->loop_length),
        start(mix.length() > loop ? std::min(mix.length() - loop, loop) : 0) {
    assert(loop > 0 && "a loop needs at least one sample");
  }

  std::shared_ptr<const Score> score;
  Mixdown mix;
  float peak;
  std::size_t loop;
  Buffer start;
  Buffer block = Buffer(4096);
  float top = 0;
  std::size_t from = 0;
};

ScoreStreams::Maker::Maker(std::shared_ptr<const Score> score, float peak)
    : pass_(std::make_unique<Pass>(std::move(score), peak)) {}
ScoreStreams::Maker::Maker(Maker&&) noexcept = default;
ScoreStreams::Maker& ScoreStreams::Maker::operator=(Maker&&) noexcept = default;
ScoreStreams::Maker::~Maker() = default;

bool ScoreStreams::Maker::step() {
  Pass& p = *pass_;
  const std::size_t n = p.mix.next(p.block);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t q = p.from + i;
    if (q < p.start.size()) {
      p.start[q] = p.block[i];
    } else if (q < p.loop) {
      p.top = std::max(p.top, std::fabs(p.block[i]));
    } else {
      p.start[q % p.loop] += p.block[i];
    }
  }
  p.from += n;
  return n > 0;
}

ScoreStreams ScoreStreams::Maker::take() && {
  Pass& p = *pass_;
  for (float s : p.start) p.top = std::max(p.top, std::fabs(s));
  const float gain = p.top > 0 ? p.peak / p.top : 1;
  return ScoreStreams(std::move(p.score), std::make_shared<const Buffer>(std::move(p.start)), gain);
}

std::unique_ptr<SoundStream> ScoreStreams::stream() const {
  return std::make_unique<Stream>(score_, folded_start_, gain_);
}

}  // namespace eng::synth
