#ifndef ENGINE_PREFS_PREF_STORE_H_
#define ENGINE_PREFS_PREF_STORE_H_

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace gam::prefs {

// The alternatives' order is part of the stored behaviour: a value made by
// operator[] on a new key starts as the first one, bool false.
using PrefValue = std::variant<bool, int, std::string, unsigned long>;

namespace internal {

// Lets the store be searched with a std::string_view without building a string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace internal

// One preference file in memory. Text form, one entry a line:
//   key: value
// where the value's written form gives its type: true/false, a decimal int,
// a quoted string, or "0x" and hexadecimal digits for an unsigned 64-bit number.
class PrefStore
    : public std::unordered_map<std::string, PrefValue, internal::StringHash, std::equal_to<>> {
 public:
  // Adds every line that reads as an entry (a later line for a key wins) and
  // skips all others. Never fails.
  void Load(std::istream& in);
  // Writes every entry in iteration order. The stream's state is the caller's
  // to check.
  void Save(std::ostream& out) const;
};

}  // namespace gam::prefs

#endif  // ENGINE_PREFS_PREF_STORE_H_
