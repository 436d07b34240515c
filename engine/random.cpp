/*
 * Draws whole numbers and reals from four 64-bit words of state that one seed fills. next() turns
 * out raw bits, and the other draws are built on it: below() for the whole numbers, unit() for the
 * reals. The same seed and the same order of calls give the same values, so adding or dropping a
 * draw shifts those after it.
 */
#include "engine/random.hpp"

#include <utility>

namespace eng {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Rng::reseed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  for (auto& s : s_) s = splitmix(x);
}

std::uint64_t Rng::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

std::uint64_t Rng::below(std::uint64_t bound) {
  // A single possible value uses up no draw, so irandom(0) leaves the sequence as it was.
  if (bound <= 1) return 0;
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % bound);
  std::uint64_t r;
  do {
    r = next();
  } while (r >= limit);
  return r % bound;
}

long long Rng::irandom(long long n) {
  if (n < 0) return -static_cast<long long>(below(static_cast<std::uint64_t>(-n) + 1));
  return static_cast<long long>(below(static_cast<std::uint64_t>(n) + 1));
}

long long Rng::irandom_range(long long a, long long b) {
  if (a > b) std::swap(a, b);
  return a + static_cast<long long>(below(static_cast<std::uint64_t>(b - a) + 1));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, never 1.
double Rng::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Rng::random_range(double a, double b) { return a + (b - a) * unit(); }

}  // namespace eng
