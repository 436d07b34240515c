#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

// Whole logic frames at a fixed rate from an accumulator. A slow frame is caught up by at most
// `max_catch_up` frames; a longer stall (a dragged window, a breakpoint) is dropped instead of
// raced through.
class FramePacer {
 public:
  explicit FramePacer(double fps = 30, int max_catch_up = 3)
      : period_(1.0 / fps), max_catch_up_(max_catch_up) {}

  // How many frames to run now.
  int frames_due(double now) {
    if (!started_) {
      started_ = true;
      last_ = now;
      return 1;
    }
    acc_ += std::max(0.0, now - last_);
    last_ = now;
    int n = static_cast<int>(std::floor(acc_ / period_ + 1e-9));
    if (n > max_catch_up_) {
      n = max_catch_up_;
      acc_ = 0;
    } else {
      acc_ -= n * period_;
      acc_ = std::max(0.0, acc_);
    }
    return n;
  }
  // How long until the next frame is due.
  [[nodiscard]] double seconds_to_next() const { return std::max(0.0, period_ - acc_); }

 private:
  double period_;
  int max_catch_up_;
  bool started_ = false;
  double last_ = 0, acc_ = 0;
};

}  // namespace eng
