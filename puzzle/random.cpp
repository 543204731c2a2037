/*
 * Bounded integers come from the engine's 32-bit output by a fixed procedure, so one seed gives
 * the same numbers everywhere.
 */
#include "puzzle/random.h"

namespace brindlow {

std::uint32_t BoundedDraw(std::mt19937& rng, std::uint32_t r) {
  std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(rng())) * r;
  std::uint32_t low = static_cast<std::uint32_t>(product);
  // The threshold is always below r, so a low half of r or more needs no check, and the modulo
  // runs only rarely.
  if (low < r) {
    const std::uint32_t threshold = (0u - r) % r;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(rng())) * r;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int UniformInt(std::mt19937& rng, int a, int b) {
  const std::uint32_t range = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1u;
  return static_cast<int>(static_cast<std::uint32_t>(a) + BoundedDraw(rng, range));
}

}  // namespace brindlow
