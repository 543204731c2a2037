#ifndef BRINDLOW_PUZZLE_RANDOM_H_
#define BRINDLOW_PUZZLE_RANDOM_H_

#include <cstdint>
#include <random>
#include <span>
#include <utility>

namespace brindlow {

// Saved runs keep only their seed, so every random choice that shapes a level
// must come out the same on every compiler and standard library. The standard
// distributions and std::shuffle leave their algorithms open; these do not.

// An integer from 0 to r - 1 (1 <= r), by multiply-and-reject: the high half of
// output * r, redrawn while the low half falls in the biased sliver below
// (2^32 - r) mod r.
std::uint32_t BoundedDraw(std::mt19937& rng, std::uint32_t r);

// An integer from a to b inclusive (a <= b): a plus BoundedDraw with b - a + 1.
int UniformInt(std::mt19937& rng, int a, int b);

// Fisher-Yates that places two entries per draw: an even-sized sequence first
// settles entry 1 against entry 0 with one draw of 0..1; then each pair i,
// i + 1 is placed by one draw x of 0..b(b+1)-1 with b = i + 1, swapping s[i]
// with s[x / (b + 1)] and then s[i + 1] with s[x % (b + 1)]. Meant for short
// sequences (a board has at most 64 cells).
template <typename T>
void Shuffle(std::mt19937& rng, std::span<T> s) {
  const std::uint32_t n = static_cast<std::uint32_t>(s.size());
  if (n < 2) return;
  std::uint32_t i = 1;
  if (n % 2 == 0) {
    std::swap(s[1], s[BoundedDraw(rng, 2)]);
    i = 2;
  }
  for (; i < n; i += 2) {
    const std::uint32_t b = i + 1;
    const std::uint32_t x = BoundedDraw(rng, b * (b + 1));
    std::swap(s[i], s[x / (b + 1)]);
    std::swap(s[i + 1], s[x % (b + 1)]);
  }
}

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_RANDOM_H_
