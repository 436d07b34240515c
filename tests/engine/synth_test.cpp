/*
 * Checks the sound synthesis by measuring buffers of samples against values worked out from
 * theory. Oscillators, noise, envelopes, filters and shaping are tried on their own first, with
 * `rising_zero_crossings` standing in for pitch and `rms` for loudness. The last test then builds
 * a whole score, repeats its rendering by hand with those same buffer operations, and compares the
 * two sample by sample. It also checks that streaming the score gives the normalised render
 * whatever the block size. Tolerances allow for rounding and for cycles cut off at the ends of a
 * buffer.
 */
#include "engine/synth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/synth_score.hpp"

namespace {

using namespace eng::synth;

// A periodic wave crosses upwards once a cycle, so the count over one second is its frequency. A
// wave that starts at exactly 0 has no negative sample before it, so its first cycle is not
// counted, and callers allow a difference of 1 or so.
int rising_zero_crossings(std::span<const float> x) {
  int n = 0;
  for (std::size_t i = 1; i < x.size(); ++i)
    if (x[i - 1] < 0 && x[i] >= 0) ++n;
  return n;
}

// Sums in double, as adding tens of thousands of squares in float would lose precision. An empty
// buffer gives 0 instead of a division by zero.
double rms(std::span<const float> x) {
  double sum = 0;
  for (float s : x) sum += static_cast<double>(s) * s;
  return x.empty() ? 0 : std::sqrt(sum / static_cast<double>(x.size()));
}

// The RMS after a filter, past its settling time, relative to before.
double gain_through(Pass pass, double cutoff_hz, double q, double tone_hz) {
  Buffer x = tone(Wave::sine, tone_hz, 0.5);
  // Skips the first tenth of a second, 4410 samples, in which the filter is still settling. The
  // same stretch is measured before and after, so the ratio is the gain alone.
  const double before = rms(std::span(x).subspan(kRate / 10));
  filter(x, pass, cutoff_hz, q);
  return rms(std::span(x).subspan(kRate / 10)) / before;
}

TEST(SynthUnits, NotesAndDurations) {
  EXPECT_DOUBLE_EQ(midi_hz(69), 440);
  // Twelve semitones up doubles the frequency, so note 81 is 880 Hz when note 69 is 440.
  EXPECT_DOUBLE_EQ(midi_hz(81), 880);
  EXPECT_NEAR(midi_hz(60), 261.626, 1e-3);
  EXPECT_EQ(samples_for(1), 44100u);
  EXPECT_EQ(samples_for(0.5), 22050u);
  // A negative duration must give 0. Converted straight to an unsigned size it could become an
  // enormous length.
  EXPECT_EQ(samples_for(-1), 0u);
}

TEST(SynthOscillator, EveryWaveHasThePeriodOfItsFrequency) {
  // 441 Hz at 44100 Hz: exactly 100 samples a cycle.
  for (const Wave wave : {Wave::sine, Wave::triangle, Wave::saw, Wave::square}) {
    SCOPED_TRACE(static_cast<int>(wave));
    const Buffer x = tone(wave, 441, 1.0);
    ASSERT_EQ(x.size(), 44100u);
    EXPECT_NEAR(rising_zero_crossings(x), 441, 1);
    // Compares two cycles with the ones 100 samples later, which tests the shape of the wave and
    // not just its rate.
    for (std::size_t i = 1000; i < 1200; ++i) ASSERT_NEAR(x[i], x[i + 100], 1e-3);
    double mean = 0;
    for (float s : x) mean += s;
    EXPECT_NEAR(mean / static_cast<double>(x.size()), 0, 0.01);
    EXPECT_NEAR(peak(x), 1, 0.15);
  }
}

TEST(SynthOscillator, SineStartsAtZeroAndPeaksAQuarterCycleIn) {
  const Buffer x = tone(Wave::sine, 441, 0.01);
  EXPECT_FLOAT_EQ(x[0], 0);
  // At 100 samples a cycle the crest is at sample 25 and the trough at 75.
  EXPECT_NEAR(x[25], 1, 1e-6);
  EXPECT_NEAR(x[75], -1, 1e-6);
}

TEST(SynthOscillator, FollowsAGlideWithoutLosingPhase) {
  const Buffer f = glide(100, 400, 1.0);
  ASSERT_EQ(f.size(), 44100u);
  EXPECT_NEAR(f.front(), 100, 1e-3);
  EXPECT_NEAR(f.back(), 400, 1e-2);
  EXPECT_NEAR(f[f.size() / 2], 200, 0.1);  // exponential: the geometric mean halfway
  // Cycles are the integral of the frequency: (400 - 100) / ln 4.
  EXPECT_NEAR(rising_zero_crossings(oscillator(Wave::sine, f)), 300 / std::log(4.0), 1.5);
}

TEST(SynthOscillator, VibratoWobblesAroundItsCentre) {
  const Buffer f = vibrato(200, 0.05, 2, 1.0);
  float lo = f[0], hi = f[0];
  for (float v : f) lo = std::min(lo, v), hi = std::max(hi, v);
  // A depth of 0.05 around 200 Hz spans 190 to 210. The swings up and down cancel over the second,
  // which leaves about 200 cycles.
  EXPECT_NEAR(lo, 190, 0.01);
  EXPECT_NEAR(hi, 210, 0.01);
  EXPECT_NEAR(rising_zero_crossings(oscillator(Wave::sine, f)), 200, 1);
}

TEST(SynthNoise, SeedDecidesTheSequence) {
  EXPECT_EQ(white_noise(0.1, 7), white_noise(0.1, 7));
  EXPECT_NE(white_noise(0.1, 7), white_noise(0.1, 8));
  EXPECT_EQ(brown_noise(0.1, 7), brown_noise(0.1, 7));
  // Seed 0 has to give a repeatable sequence like any other, and two generators must not share
  // state.
  Noise a(0), b(0);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.white(), b.white());
}

TEST(SynthNoise, WhiteIsUniformAndBrownIsDeep) {
  const Buffer white = white_noise(1.0, 3);
  double mean = 0;
  for (float s : white) {
    ASSERT_GE(s, -1);
    ASSERT_LT(s, 1);
    mean += s;
  }
  EXPECT_NEAR(mean / static_cast<double>(white.size()), 0, 0.02);
  // Values spread evenly from -1 to 1 have a mean square of 1/3, so the RMS is about 0.577.
  EXPECT_NEAR(rms(white), 1 / std::sqrt(3.0), 0.01);
  const Buffer brown = brown_noise(1.0, 3);
  EXPECT_LE(peak(brown), 1.2f);
  EXPECT_GT(rms(brown), 0.1);
  // Far fewer sign changes than white noise: its energy sits in the low frequencies.
  EXPECT_LT(rising_zero_crossings(brown) * 10, rising_zero_crossings(white));
}

TEST(SynthEnvelope, AdsrRisesHoldsTheSustainAndReleasesToZero) {
  const Adsr shape{0.01, 0.02, 0.6, 0.05};
  const Buffer env = adsr(shape, 0.2);
  // The buffer is the held time plus the release: 0.2 + 0.05 = 0.25 s. The sustain level is
  // reached at 0.03 s, after attack and decay, and the release falls from 0.6, so halfway through
  // it is at 0.3.
  ASSERT_EQ(env.size(), samples_for(0.25));
  EXPECT_FLOAT_EQ(env[0], 0);
  EXPECT_NEAR(env[samples_for(0.01)], 1, 1e-3);
  EXPECT_NEAR(env[samples_for(0.1)], 0.6, 1e-6);
  EXPECT_NEAR(env[samples_for(0.2) - 1], 0.6, 1e-6);
  EXPECT_NEAR(env[samples_for(0.225)], 0.3, 0.01);  // halfway through the release
  EXPECT_FLOAT_EQ(env.back(), 0);
  EXPECT_LE(peak(env), 1.0f);
}

TEST(SynthEnvelope, AdsrHeldShorterThanItsAttackStillPlaysTheDecay) {
  const Buffer env = adsr({0.02, 0.03, 0.5, 0.01}, 0.001);
  // The note is held for 1 ms, yet attack and decay run in full before the release: 0.02 + 0.03 +
  // 0.01 = 0.06 s.
  EXPECT_EQ(env.size(), samples_for(0.06));
  EXPECT_NEAR(peak(env), 1, 1e-3);
  EXPECT_FLOAT_EQ(env.back(), 0);
}

TEST(SynthEnvelope, PercussiveFallsByItsTimeConstantAndEndsAtZero) {
  const Buffer env = percussive(0.002, 0.1, 0.5);
  ASSERT_EQ(env.size(), samples_for(0.5));
  EXPECT_FLOAT_EQ(env[0], 0);
  EXPECT_NEAR(env[samples_for(0.002)], 1, 1e-3);
  // One time constant of 0.1 s after the peak at 0.002 s the level is 1/e, about 0.368. By 0.5 s
  // the plain exponential would still be near 0.007, so ending at exactly 0 needs more than the
  // decay.
  EXPECT_NEAR(env[samples_for(0.102)], std::exp(-1.0), 1e-3);
  EXPECT_FLOAT_EQ(env.back(), 0);
}

TEST(SynthFilter, PassesWhatItShouldAndStopsTheRest) {
  struct Case {
    Pass pass;
    double cutoff_hz, q, tone_hz, min_gain, max_gain;
  };
  // Each row gives the limits for the gain of one tone. In the last, the tone sits right on the
  // cutoff, where a low pass with q 0.7071 lets through about 0.707 of the amplitude.
  const Case cases[] = {
      {Pass::low, 1000, 0.7071, 100, 0.95, 1.05},   {Pass::low, 1000, 0.7071, 8000, 0, 0.02},
      {Pass::high, 1000, 0.7071, 8000, 0.95, 1.05}, {Pass::high, 1000, 0.7071, 100, 0, 0.02},
      {Pass::band, 1000, 2, 1000, 0.95, 1.05},      {Pass::band, 1000, 2, 100, 0, 0.06},
      {Pass::band, 1000, 2, 8000, 0, 0.06},         {Pass::low, 1000, 0.7071, 1000, 0.69, 0.73},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.pass) << " at " << c.tone_hz);
    const double g = gain_through(c.pass, c.cutoff_hz, c.q, c.tone_hz);
    EXPECT_GE(g, c.min_gain);
    EXPECT_LE(g, c.max_gain);
  }
}

TEST(SynthFilter, SmoothingDullsHighTonesMoreThanLowOnes) {
  Buffer low = tone(Wave::sine, 100, 0.3), high = tone(Wave::sine, 8000, 0.3);
  smooth(low, 1000);
  smooth(high, 1000);
  // An untouched sine of peak 1 has an RMS of about 0.707, so 0.65 means that the low tone is
  // hardly changed.
  EXPECT_GT(rms(low), 0.65);
  EXPECT_LT(rms(high), 0.1);
}

TEST(SynthFilter, SweepOpensOverTime) {
  // A low pass opening from 200 Hz to 8 kHz lets a 3 kHz tone through only in its second half.
  Buffer x = tone(Wave::sine, 3000, 1.0);
  filter_sweep(x, Pass::low, glide(200, 8000, 1.0));
  const std::span<const float> s(x);
  // This window covers about 0.05 to 0.27 s, when the cutoff is still below 600 Hz. The one below
  // starts at 0.77 s, when it has passed 3400 Hz and is above the tone.
  EXPECT_LT(rms(s.subspan(2000, 10000)), 0.05);
  EXPECT_GT(rms(s.subspan(34000, 10000)), 0.6);
}

TEST(SynthShaping, SoftLimitBoundsLoudSoundsAndSparesQuietOnes) {
  Buffer loud = tone(Wave::saw, 220, 0.2);
  // Ten times full scale drives the limiter hard. The result must come close to the 0.8 limit
  // without passing it, while the quiet tone below has to stay as it was.
  scale(loud, 10);
  soft_limit(loud, 0.8f);
  EXPECT_LE(peak(loud), 0.8f);
  EXPECT_GT(peak(loud), 0.79f);
  Buffer quiet = tone(Wave::sine, 220, 0.2);
  scale(quiet, 0.05f);
  const Buffer before = quiet;
  soft_limit(quiet, 0.8f);
  for (std::size_t i = 0; i < quiet.size(); ++i) ASSERT_NEAR(quiet[i], before[i], 1e-4);
}

TEST(SynthShaping, NormaliseSetsThePeakAndLeavesSilenceAlone) {
  Buffer x = tone(Wave::sine, 300, 0.1);
  scale(x, 0.1f);
  normalise(x, 0.4f);
  EXPECT_FLOAT_EQ(peak(x), 0.4f);
  Buffer silence(100, 0.0f);
  // The peak of silence is 0, so the gain of 0.4 / 0 must not be applied, or the samples would
  // stop being numbers.
  normalise(silence, 0.4f);
  EXPECT_EQ(peak(silence), 0);
}

TEST(SynthShaping, FadesBringBothEndsToZeroAndKeepTheMiddle) {
  Buffer x(1000, 1.0f);
  fade(x, 0.001, 0.002);
  EXPECT_EQ(x.front(), 0);
  EXPECT_EQ(x.back(), 0);
  EXPECT_NEAR(x[22], 0.5, 0.05);  // halfway through the 44-sample fade in
  EXPECT_EQ(x[500], 1);
  for (std::size_t i = 1; i < 44; ++i) ASSERT_GE(x[i], x[i - 1]);
}

TEST(SynthShaping, MixOffsetsAndGrowsMultiplySilencesPastTheEnvelope) {
  Buffer x(4, 1.0f);
  // The second buffer starts at index 3, so `x` grows from 4 samples to 6. Index 3 becomes 1 + 1 *
  // 0.5 = 1.5, and the new samples are 2 * 0.5 and 3 * 0.5.
  mix(x, Buffer{1, 2, 3}, 3, 0.5f);
  EXPECT_EQ(x, (Buffer{1, 1, 1, 1.5f, 1, 1.5f}));
  // The envelope has two samples, and everything after them is multiplied by zero. The length
  // stays 6, so extending by two samples gives 8.
  multiply(x, Buffer{2, 0.5f});
  EXPECT_EQ(x, (Buffer{2, 0.5f, 0, 0, 0, 0}));
  extend(x, 2.0 / kRate);
  EXPECT_EQ(x.size(), 8u);
}

TEST(SynthShaping, EchoRepeatsAtItsDelayEachQuieter) {
  Buffer x(1000, 0.0f);
  x[0] = 1;
  echo(x, 100.0 / kRate, 0.5f);
  EXPECT_FLOAT_EQ(x[100], 0.5f);
  EXPECT_FLOAT_EQ(x[200], 0.25f);
  // Each echo feeds the next one, so the ninth, at 9 * 100 samples, is 0.5 to the power 9, or
  // 1/512.
  EXPECT_FLOAT_EQ(x[900], 1.0f / 512);
  EXPECT_EQ(x[150], 0);
}

TEST(SynthLoop, WrapTailFoldsTheRingingBackOntoTheStart) {
  Buffer x(250, 0.0f);
  x[10] = 1;
  x[120] = 0.5f;
  x[230] = 0.25f;
  // Folds at every multiple of 100: sample 120 lands on 20 and sample 230 on 30, so a tail longer
  // than one loop is folded more than once.
  wrap_tail(x, 100);
  ASSERT_EQ(x.size(), 100u);
  EXPECT_FLOAT_EQ(x[10], 1);
  EXPECT_FLOAT_EQ(x[20], 0.5f);
  EXPECT_FLOAT_EQ(x[30], 0.25f);
}

TEST(SynthLoop, CrossfadeJoinsTheEndToTheStart) {
  // Noise has no period: its raw end and start do not meet; the cross-fade makes them.
  const std::size_t loop = 4000;
  Buffer x = white_noise(4400.0 / kRate, 5);
  smooth(x, 500);
  const Buffer raw = x;
  crossfade_loop(x, loop);
  ASSERT_EQ(x.size(), loop);
  // After the last sample, raw 3999, the loop jumps to index 0, which now holds raw 4000, the
  // sample that followed it in the render. The 400 samples rendered past the loop length supply
  // this blend.
  EXPECT_EQ(x[0], raw[loop]);  // the loop runs on exactly as the render did
  EXPECT_EQ(x[loop - 1], raw[loop - 1]);
  EXPECT_EQ(x[loop / 2], raw[loop / 2]);
  // A tone with a whole number of cycles in the loop comes out unchanged.
  Buffer t = tone(Wave::sine, 441, 4400.0 / kRate);
  const Buffer t_raw = t;
  // The loop holds 4000 / 100 = 40 whole cycles, so the two sides of the blend are equal and
  // mixing them changes nothing.
  crossfade_loop(t, loop);
  for (std::size_t i = 0; i < loop; ++i) ASSERT_NEAR(t[i], t_raw[i], 1e-4);
}

}  // namespace

// A score renders as the whole-buffer operations would mix, echo, fade and fold it, and its
// streams play exactly that, brought to the peak asked for, in blocks of any size.
TEST(SynthScore, RendersAsTheWholeBufferOperationsAndStreamsTheSame) {
  const Buffer low = tone(Wave::sine, 220, 0.02), high = tone(Wave::saw, 660, 0.01);
  auto note = [](const Buffer& b, std::size_t at, float gain, std::size_t sound) {
    // The lambda copies the buffer, so a note can be rendered whenever its sound is needed. The
    // last argument identifies the sound: the two high notes share 0, while the bass notes are
    // marked as unique.
    return ScoreNote{at, b.size(), gain, [b] { return b; }, sound};
  };
  Score score;
  ScorePart lead;  // written out of order, overlapping, one sound twice, with an echo
  lead.notes = {note(high, 900, 0.8f, 0), note(low, 100, 0.5f, 1), note(high, 400, 0.3f, 0)};
  lead.gain = 0.6f;
  lead.tail_s = 300.0 / kRate;
  lead.echo_delay_s = 150.0 / kRate;
  lead.echo_feedback = 0.4f;
  ScorePart bass;
  bass.notes = {note(low, 0, 1, ScoreNote::kUnique), note(low, 1200, 1, ScoreNote::kUnique)};
  bass.gain = 0.3f;
  score.parts = {lead, bass};
  // The loop is shorter than the rendered material. The last bass note ends at 1200 + 882 = 2082
  // samples, beyond the minimum length of 1600, so the 582 samples past 1500 are folded back onto
  // the start.
  score.loop_length = 1500;
  score.min_length = 1600;
  score.fade_out_s = 200.0 / kRate;

  Buffer part_lead;
  mix(part_lead, low, 100, 0.5f);  // the notes' own order, whatever their starts
  mix(part_lead, high, 400, 0.3f);
  mix(part_lead, high, 900, 0.8f);
  Buffer written;
  mix(written, high, 900, 0.8f);
  mix(written, low, 100, 0.5f);
  mix(written, high, 400, 0.3f);
  extend(written, 300.0 / kRate);
  echo(written, 150.0 / kRate, 0.4f);
  Buffer part_bass;
  mix(part_bass, low, 0, 1);
  mix(part_bass, low, 1200, 1);
  Buffer whole(1600, 0.0f);
  mix(whole, written, 0, 0.6f);
  mix(whole, part_bass, 0, 0.3f);
  // The fade must come before the fold. It acts on the last 200 samples of the full length, and
  // after folding it would silence the end of the loop instead of its tail.
  fade(whole, 0, 200.0 / kRate);
  wrap_tail(whole, 1500);

  const Buffer rendered = render(score);
  ASSERT_EQ(rendered.size(), whole.size());
  for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_FLOAT_EQ(rendered[i], whole[i]) << i;

  Buffer normalised = rendered;
  normalise(normalised, 0.3f);
  const ScoreStreams streams(std::make_shared<const Score>(score), 0.3f);
  // The sizes try a block of one sample, one that does not divide the 1500 samples evenly and one
  // larger than the whole loop. Each round opens a new stream, which starts at the beginning.
  for (std::size_t block : {1u, 7u, 4096u}) {
    SCOPED_TRACE(block);
    const auto stream = streams.stream();
    Buffer played, part(block);
    // A return of 0 ends the stream. The last block may be partly filled, so only the first `n`
    // samples are taken; the rest of `part` is left over from the read before.
    while (const std::size_t n = stream->read(part))
      played.insert(played.end(), part.begin(), part.begin() + n);
    EXPECT_EQ(played, normalised);
  }
}
