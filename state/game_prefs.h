#ifndef STATE_GAME_PREFS_H_
#define STATE_GAME_PREFS_H_

#include <optional>
#include <string_view>
#include <variant>

#include "engine/prefs/pref_store.h"

namespace brindlow {

// The preference folder that holds "prefs.txt" and "suspend.lvl".
inline constexpr char kPrefsOrganisation[] = "hollowfenworks";
inline constexpr char kPrefsApplication[] = "brindlow";

// The entry under `key` when it is stored as a T; an entry of another type
// counts as missing.
template <typename T>
std::optional<T> ReadEntry(const gam::prefs::PrefStore& store, std::string_view key) {
  const auto it = store.find(key);
  if (it == store.end()) return std::nullopt;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return std::nullopt;
}

}  // namespace brindlow

#endif  // STATE_GAME_PREFS_H_
