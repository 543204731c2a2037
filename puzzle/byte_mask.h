#ifndef BRINDLOW_PUZZLE_BYTE_MASK_H_
#define BRINDLOW_PUZZLE_BYTE_MASK_H_

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brindlow {

// Whole-board byte operations for the solver's inner loop, sixteen cells per
// instruction where SSE2 is there (every x86-64), one by one elsewhere.

// Bit i set when cells[i] == value, for 64 cells.
inline std::uint64_t BytesEqual(const std::uint8_t* cells, std::uint8_t value) {
#if defined(__SSE2__)
  const __m128i v = _mm_set1_epi8(static_cast<char>(value));
  std::uint64_t mask = 0;
  for (int i = 0; i < 4; ++i) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 16 * i));
    const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, v)));
    mask |= static_cast<std::uint64_t>(bits & 0xFFFF) << (16 * i);
  }
  return mask;
#else
  std::uint64_t mask = 0;
  for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(cells[i] == value) << i;
  return mask;
#endif
}

// Replaces every `from` among 64 cells with `to`.
inline void ReplaceBytes(std::uint8_t* cells, std::uint8_t from, std::uint8_t to) {
#if defined(__SSE2__)
  const __m128i f = _mm_set1_epi8(static_cast<char>(from));
  const __m128i t = _mm_set1_epi8(static_cast<char>(to));
  for (int i = 0; i < 4; ++i) {
    auto* p = reinterpret_cast<__m128i*>(cells + 16 * i);
    const __m128i block = _mm_loadu_si128(p);
    const __m128i hit = _mm_cmpeq_epi8(block, f);
    _mm_storeu_si128(p, _mm_or_si128(_mm_andnot_si128(hit, block), _mm_and_si128(hit, t)));
  }
#else
  for (int i = 0; i < 64; ++i) {
    if (cells[i] == from) cells[i] = to;
  }
#endif
}

}  // namespace brindlow

#endif  // BRINDLOW_PUZZLE_BYTE_MASK_H_
