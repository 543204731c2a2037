#include "engine/prefs/move_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace gam::prefs::internal {
namespace {

constexpr int kMaxAsideNames = 100;

// Returns 0, or the errno of the failure (EEXIST when `to` is taken).
int RenameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A filesystem without the flag: a hard link refuses a taken name as well.
  if (::link(from, to) != 0) return errno;
  if (::unlink(from) != 0) {
    const int error = errno;
    ::unlink(to);
    return error;
  }
  return 0;
}

}  // namespace

MovedAside MoveAside(const std::filesystem::path& path) {
  MovedAside moved;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    moved.error = errno;
    return moved;
  }
  if (S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0) {
    moved.error = EACCES;
    return moved;
  }
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    std::filesystem::path aside = path;
    aside += n == 1 ? std::string(".unread") : ".unread." + std::to_string(n);
    moved.error = RenameNoReplace(path.c_str(), aside.c_str());
    if (moved.error == 0) moved.aside = std::move(aside);
    if (moved.error != EEXIST) break;
  }
  return moved;
}

}  // namespace gam::prefs::internal
