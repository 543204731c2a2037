#ifndef ENGINE_PREFS_MOVE_ASIDE_H_
#define ENGINE_PREFS_MOVE_ASIDE_H_

#include <filesystem>

namespace gam::prefs::internal {

struct MovedAside {
  std::filesystem::path aside;  // Where the file now is, when it moved.
  int error = 0;                // Otherwise the errno of the failure.
};

// Renames the file at `path` to the first free name of "<name>.unread",
// "<name>.unread.2", "<name>.unread.3" and so on beside it, never replacing
// anything already there. A file its owner may not write is the player's way
// of keeping it as it is, so it stays where it is (EACCES).
MovedAside MoveAside(const std::filesystem::path& path);

}  // namespace gam::prefs::internal

#endif  // ENGINE_PREFS_MOVE_ASIDE_H_
