/*
 * Loads and saves the six settings through the engine's preference manager, in the default prefs
 * file of the game's preference folder. Loading starts from the members' defaults and overrides
 * each one whose key is stored with the expected type. Saving loads the file first, overwrites the
 * six keys in that store and saves it back.
 */
#include "state/options.h"

#include <algorithm>
#include <string_view>

#include "engine/prefs/pref_manager.h"
#include "state/game_prefs.h"

namespace brindlow {
namespace {

constexpr std::string_view kControlsKey = "controls";
constexpr std::string_view kDisplayKey = "display";
constexpr std::string_view kTimerKey = "timer";
constexpr std::string_view kIndicatorKey = "indicator";
constexpr std::string_view kMusicKey = "music";
constexpr std::string_view kSoundsKey = "sounds";

// Volumes from a hand-edited file are clamped, so 15 reads as 10 and -3 as 0, keeping
// ValueOption's 0..10 range.
int ToVolume(int stored) { return std::clamp(stored, 0, 10); }

}  // namespace

Options Options::FromPreferences() {
  Options options;
  auto manager = gam::prefs::PrefManager::Create(kPrefsOrganisation, kPrefsApplication);
  // The file is written back with what was read when `scoped` goes.
  const auto scoped = manager.LoadPreferences(gam::prefs::PrefManager::kDefaultPrefsFilename);
  const gam::prefs::PrefStore& store = scoped.prefs;

  // Enumerations are taken as stored, even out of range: they show as
  // "Unknown" and every reader tests for the values it knows.
  if (auto value = ReadEntry<int>(store, kControlsKey)) {
    options.controls.value_ = static_cast<ControlsValue>(*value);
  }
  if (auto value = ReadEntry<int>(store, kDisplayKey)) {
    options.display.value_ = static_cast<DisplayValue>(*value);
  }
  if (auto value = ReadEntry<bool>(store, kTimerKey)) options.timer.value_ = *value;
  if (auto value = ReadEntry<bool>(store, kIndicatorKey)) options.indicator.value_ = *value;
  if (auto value = ReadEntry<int>(store, kMusicKey)) options.music.value_ = ToVolume(*value);
  if (auto value = ReadEntry<int>(store, kSoundsKey)) options.sounds.value_ = ToVolume(*value);
  return options;
}

void Options::SavePreferences() const {
  auto manager = gam::prefs::PrefManager::Create(kPrefsOrganisation, kPrefsApplication);
  auto scoped = manager.LoadPreferences(gam::prefs::PrefManager::kDefaultPrefsFilename);
  gam::prefs::PrefStore& store = scoped.prefs;
  // Every value is stored as the exact type FromPreferences asks ReadEntry for: enumerations as
  // their underlying int, flags as bool, volumes as int. An entry saved under any other type would
  // be skipped on the next load.
  store[std::string(kControlsKey)] = static_cast<int>(controls.value_);
  store[std::string(kDisplayKey)] = static_cast<int>(display.value_);
  store[std::string(kTimerKey)] = timer.value_;
  store[std::string(kIndicatorKey)] = indicator.value_;
  store[std::string(kMusicKey)] = music.value_;
  store[std::string(kSoundsKey)] = sounds.value_;
  manager.SavePreferences(scoped);
}

}  // namespace brindlow
