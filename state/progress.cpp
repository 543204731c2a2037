/*
 * Turns a run into a checksummed record, and stores, reloads and clears it in the suspend file of
 * the preference folder. FromGameState copies the counters and seals them with CalculateChecksum.
 * FromStorage reads the same keys back and accepts the record only with a non-zero seed, a
 * matching checksum and a resumable level.
 */
#include "state/progress.h"

#include <cmath>
#include <limits>

#include "engine/prefs/pref_manager.h"
#include "state/game_prefs.h"

namespace brindlow {
namespace {

constexpr std::uint64_t kChecksumStart = 0x5d2e8a417c93b06full;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

constexpr std::string_view kSeedKey = "seed";
constexpr std::string_view kLevelKey = "level";
constexpr std::string_view kTimeKey = "time";
constexpr std::string_view kMovesKey = "moves";
constexpr std::string_view kBonksKey = "bonks";
constexpr std::string_view kWafflesKey = "waffles";
constexpr std::string_view kBreaksKey = "breaks";
constexpr std::string_view kChecksumKey = "checksum";

// Each of the word's four bytes, lowest first, is xored in and then multiplied by the FNV prime:
// 0x01020304 feeds 04, 03, 02, 01.
void HashWord(std::uint64_t& hash, std::uint32_t word) {
  for (int byte = 0; byte < 4; ++byte) {
    hash ^= (word >> (8 * byte)) & 0xffu;
    hash *= kFnvPrime;
  }
}

// Truncates toward zero; out of range saturates, and a NaN counts as no time.
std::int32_t SecondsToMilliseconds(double seconds) {
  // Example: 12.3456 s gives 12345.6 ms, truncated to 12345; -0.0019 s gives -1.9, truncated to
  // -1.
  const double ms = std::trunc(seconds * 1000.0);
  if (std::isnan(ms)) return 0;
  // 2^31 ms is about 24.8 days; anything from there up becomes the int32 maximum.
  if (ms >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  if (ms < -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(ms);
}

}  // namespace

Progress Progress::FromGameState(const GameState& state, std::uint32_t seed, int level) {
  Progress progress;
  progress.seed = seed;
  progress.level = level;
  progress.time = SecondsToMilliseconds(state.time);
  progress.moves = state.moves;
  progress.bonks = state.bonks;
  progress.waffles = state.waffles;
  progress.breaks = state.breaks;
  progress.checksum = progress.CalculateChecksum();
  return progress;
}

std::uint64_t Progress::CalculateChecksum() const {
  std::uint64_t hash = kChecksumStart;
  HashWord(hash, seed);
  // Signed fields are hashed by their two's-complement bits, so -1 feeds bytes ff ff ff ff.
  for (std::int32_t field : {level, time, moves, bonks, waffles, breaks}) {
    HashWord(hash, static_cast<std::uint32_t>(field));
  }
  return hash;
}

void Progress::SaveToStorage() const {
  auto manager = gam::prefs::PrefManager::Create(kPrefsOrganisation, kPrefsApplication);
  auto scoped = manager.LoadPreferences(kProgressFile);
  gam::prefs::PrefStore& store = scoped.prefs;
  // Seed and checksum go in as unsigned long, the type FromStorage reads them as; stored under
  // another type they would count as missing there.
  store[std::string(kSeedKey)] = static_cast<unsigned long>(seed);
  store[std::string(kLevelKey)] = static_cast<int>(level);
  store[std::string(kTimeKey)] = static_cast<int>(time);
  store[std::string(kMovesKey)] = static_cast<int>(moves);
  store[std::string(kBonksKey)] = static_cast<int>(bonks);
  store[std::string(kWafflesKey)] = static_cast<int>(waffles);
  store[std::string(kBreaksKey)] = static_cast<int>(breaks);
  store[std::string(kChecksumKey)] = static_cast<unsigned long>(checksum);
}

std::optional<Progress> Progress::FromStorage() {
  auto manager = gam::prefs::PrefManager::Create(kPrefsOrganisation, kPrefsApplication);
  // The file is written back with what was read, whatever the result.
  const auto scoped = manager.LoadPreferences(kProgressFile);
  const gam::prefs::PrefStore& store = scoped.prefs;

  // A missing or mistyped seed reads as 0, which counts as no saved run.
  const unsigned long stored_seed = ReadEntry<unsigned long>(store, kSeedKey).value_or(0);
  Progress progress;
  progress.seed = static_cast<std::uint32_t>(stored_seed);
  if (progress.seed == 0) return std::nullopt;
  // Missing fields take the member defaults; the record then passes only if the checksum still
  // matches these values.
  progress.level = ReadEntry<int>(store, kLevelKey).value_or(1);
  progress.time = ReadEntry<int>(store, kTimeKey).value_or(0);
  progress.moves = ReadEntry<int>(store, kMovesKey).value_or(0);
  progress.bonks = ReadEntry<int>(store, kBonksKey).value_or(0);
  progress.waffles = ReadEntry<int>(store, kWafflesKey).value_or(0);
  progress.breaks = ReadEntry<int>(store, kBreaksKey).value_or(0);
  progress.checksum = ReadEntry<unsigned long>(store, kChecksumKey).value_or(0);

  // Checked only after all fields are read, so a field edited without a recomputed checksum
  // rejects the whole record.
  if (progress.checksum != progress.CalculateChecksum()) return std::nullopt;
  // Solving the last level saves the number after it; such a run has nothing
  // left to resume.
  if (progress.level < 1 || progress.level > kLevelCount) return std::nullopt;
  return progress;
}

void Progress::Delete() {
  auto manager = gam::prefs::PrefManager::Create(kPrefsOrganisation, kPrefsApplication);
  auto scoped = manager.LoadPreferences(kProgressFile);
  manager.DeletePreferences(scoped);
}

}  // namespace brindlow
