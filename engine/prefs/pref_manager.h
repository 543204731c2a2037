#ifndef ENGINE_PREFS_PREF_MANAGER_H_
#define ENGINE_PREFS_PREF_MANAGER_H_

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/pref_store.h"

namespace gam::prefs {

// The per-user preference folder that SDL assigns to an organisation and an
// application, and the named files in it.
class PrefManager {
 public:
  static constexpr std::string_view kDefaultPrefsFilename = "prefs.txt";
  // The game's files hold a few short lines; a larger file is not one of
  // them, and reading it whole could exhaust memory.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // A loaded file's entries, written back to the same file when it goes out
  // of scope, so every load ends in a write. Neither copied nor moved, so the
  // file is written exactly once per load.
  struct ScopedPrefs {
    ScopedPrefs(PrefManager* manager, PrefStore prefs, std::string_view filename,
                int unread_error = 0);
    ~ScopedPrefs();
    ScopedPrefs(const ScopedPrefs&) = delete;
    ScopedPrefs& operator=(const ScopedPrefs&) = delete;

    PrefManager* manager;  // Not owned; must outlive this object.
    PrefStore prefs;
    std::string_view filename;  // Not owned; callers pass static constants.
    // Why an ordinary file that was there could not be read whole (EFBIG for
    // one too large, or the errno of the failed open or read), 0 when it was
    // read or absent. The store then misses what the file holds, so the first
    // save or delete moves the file aside whole before anything takes its
    // place, and clears this; where it cannot be moved, nothing is written.
    mutable int unread_error;
  };

  // A manager whose folder could not be found or made loads empty stores and
  // fails every save.
  static PrefManager Create(const std::string& org, const std::string& app);

  // A missing file gives an empty store, and so does anything but an ordinary
  // file (a pipe, a device). An ordinary file that cannot be read whole, for
  // one over kMaxFileBytes or unreadable, gives an empty store with its
  // `unread_error`.
  ScopedPrefs LoadPreferences(std::string_view filename);
  // Replaces the file as a whole, through a temporary file in the same folder,
  // so a failed or interrupted write leaves the old file as it was. The file
  // keeps its permissions, and one its owner may not write stays unchanged.
  // A file the load could not read whole is first moved aside (see
  // `ScopedPrefs::unread_error`), which is told on standard error with both
  // names. Returns false when any step failed; a file's first failure in a
  // session is told on standard error with its reason.
  bool SavePreferences(const ScopedPrefs& prefs);
  // Empties the store and removes the file; the store's write-back at the end
  // of its scope leaves an empty file behind. A file the load could not read
  // whole is moved aside instead of removed. Failures are told as for saves.
  void DeletePreferences(ScopedPrefs& prefs);

 private:
  std::filesystem::path directory_;  // Empty when the folder is unknown.
};

}  // namespace gam::prefs

#endif  // ENGINE_PREFS_PREF_MANAGER_H_
