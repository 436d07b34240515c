#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>

namespace eng {

// The game's one generator (xoshiro256**), with the helpers the game rules use. The mapping
// from raw bits to values is our own, so a seed plays the same on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  [[nodiscard]] std::uint64_t seed() const { return seed_; }

  std::uint64_t next();
  // An integer from 0 to n inclusive (n < 0 gives n to 0).
  long long irandom(long long n);
  // An integer from a to b inclusive, in either order.
  long long irandom_range(long long a, long long b);
  // A chance of one in n (n >= 1): true for one of the n equally likely values irandom(n - 1)
  // draws, so it takes one draw, as that does.
  bool one_in(long long n) { return irandom(n - 1) == 0; }
  // A real in [a, b).
  double random_range(double a, double b);
  // A real in [0, 1).
  double unit();
  // A uniform choice among the listed values; a value listed twice is twice as likely.
  template <class T>
  T choose(std::initializer_list<T> values) {
    return *(values.begin() + irandom(static_cast<long long>(values.size()) - 1));
  }
  template <class T>
  const T& choose(std::span<const T> values) {
    return values[static_cast<std::size_t>(irandom(static_cast<long long>(values.size()) - 1))];
  }

 private:
  std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound)
  std::uint64_t s_[4]{};
  std::uint64_t seed_ = 1;
};

}  // namespace eng
