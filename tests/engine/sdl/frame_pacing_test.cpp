// The app's loop runs the game at 30 frames a second whatever the display's rate, with the
// pacer fed the times the platform's clock would give.
#include <gtest/gtest.h>

#include "engine/frame_pacer.hpp"

namespace {

// Frames run over `seconds` of calls `hz` times a second.
long long frames_over(double hz, double seconds, eng::FramePacer& pacer, double& t) {
  long long n = 0;
  const double end = t + seconds;
  for (; t < end; t += 1 / hz) n += pacer.frames_due(t);
  return n;
}

TEST(FramePacing, ThirtyFramesASecondWhateverTheDisplayRate) {
  for (double hz : {20.0, 30.0, 59.94, 60.0, 75.0, 144.0, 240.0}) {
    eng::FramePacer pacer;
    double t = 100;
    const long long n = frames_over(hz, 10, pacer, t);
    EXPECT_NEAR(static_cast<double>(n), 300, 2) << hz << " Hz";
  }
}

TEST(FramePacing, AStallIsDroppedAfterAFewFrames) {
  eng::FramePacer pacer;
  double t = 0;
  frames_over(60, 1, pacer, t);
  EXPECT_EQ(pacer.frames_due(t + 2), 3) << "a two-second stall runs the catch-up limit";
  t += 2;
  // Afterwards the pace is as before.
  EXPECT_NEAR(static_cast<double>(frames_over(60, 5, pacer, t)), 150, 2);
}

TEST(FramePacing, ASlowFrameIsCaughtUp) {
  eng::FramePacer pacer;
  double t = 0;
  const long long before = frames_over(60, 1, pacer, t);
  t += 0.1;  // a frame that took 100 ms
  const int caught = pacer.frames_due(t);
  EXPECT_EQ(caught, 3);
  const long long after = frames_over(60, 1, pacer, t);
  EXPECT_NEAR(static_cast<double>(before + caught + after), 30 * 2.1, 2);
}

TEST(FramePacing, TheWaitReachesTheNextFrame) {
  eng::FramePacer pacer;
  EXPECT_EQ(pacer.frames_due(5), 1);
  EXPECT_EQ(pacer.frames_due(5.01), 0);
  EXPECT_NEAR(pacer.seconds_to_next(), 1.0 / 30 - 0.01, 1e-9);
  EXPECT_EQ(pacer.frames_due(5.01 + pacer.seconds_to_next()), 1);
}

}  // namespace
