#ifndef ENGINE_CAST_HASH_H_
#define ENGINE_CAST_HASH_H_

#include <cstddef>

namespace gam::Util {

// Hashes an enum (or any integer-like value) as its own number, so sets of
// small enums need no hand-written std::hash specialisation.
template <typename T>
struct CastHash {
  std::size_t operator()(T value) const noexcept { return static_cast<std::size_t>(value); }
};

}  // namespace gam::Util

#endif  // ENGINE_CAST_HASH_H_
