#include "engine/prefs/pref_manager.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/ordinary_file.h"
#include "engine/prefs/file_trouble.h"
#include "engine/prefs/move_aside.h"

namespace gam::prefs {
namespace {

// Past the file-size limit (`ulimit -f`) a write raises SIGXFSZ, which ends
// the process unless the signal is ignored or blocked. Blocked, the write fails
// with EFBIG instead, like any failed save; the signal it left pending is taken
// back before the thread's old mask returns.
class BlockFileSizeSignal {
 public:
  BlockFileSizeSignal() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &old_mask_);
    was_pending_ = Pending();
  }
  ~BlockFileSizeSignal() {
    if (!was_pending_ && Pending()) {
      const timespec no_wait{};
      while (sigtimedwait(&signal_, nullptr, &no_wait) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  BlockFileSizeSignal(const BlockFileSizeSignal&) = delete;
  BlockFileSizeSignal& operator=(const BlockFileSizeSignal&) = delete;

 private:
  static bool Pending() {
    sigset_t pending;
    return sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) == 1;
  }

  sigset_t signal_{};
  sigset_t old_mask_{};
  bool was_pending_ = false;
};

// Returns 0, or the errno of the failed write.
int WriteAll(int fd, const std::string& data) {
  const BlockFileSizeSignal block;
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

// Writes `data` to a fresh file beside `path` and renames it over `path`:
// readers see either the old content or the new, never a short file. Returns
// 0, or the errno of the step that failed.
int ReplaceFile(const std::filesystem::path& path, const std::string& data) {
  // The new file takes the old one's permissions, as a write in place would
  // keep them; one that its owner may not write is left alone, since renaming
  // over it would otherwise succeed. Anything but an ordinary file (a device,
  // a pipe) is replaced by a new file with the usual mode.
  mode_t mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  struct stat old_file {};
  if (::stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    if ((old_file.st_mode & S_IWUSR) == 0) return EACCES;
    mode = old_file.st_mode & 0777;
  }
  std::string temp_name = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp_name.data());
  if (fd < 0) return errno;
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, data);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp_name.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temp_name.c_str());
  return error;
}

// Where a preference file's content lives: at the end of its symbolic links
// (as configuration managers keep them), so saves reach the link's target and
// the link stays. Only an ordinary file, or a target not there yet, is taken;
// a link to anything else (a device, a pipe, a folder), a loop or a chain too
// long gives `path` itself, so that nothing outside the preference folder
// other than a player's file is ever replaced or removed.
std::filesystem::path FileBehind(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  constexpr int kMaxLinks = 40;  // As many as the kernel follows.
  fs::path target = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (status.type() == fs::file_type::not_found) return target;
    if (error) return path;
    if (status.type() == fs::file_type::regular) return target;
    if (status.type() != fs::file_type::symlink) return path;
    const fs::path next = fs::read_symlink(target, error);
    if (error) return path;
    target = target.parent_path() / next;  // An absolute `next` replaces the whole.
  }
  return path;
}

enum class ReadResult {
  kWhole,   // The file's bytes, all of them.
  kAbsent,  // No file, or something that holds no entries: a pipe, a device.
  kUnread,  // An ordinary file whose bytes could not all be read.
};

// Reads `path` into `bytes` when it is an ordinary file of at most `limit`
// bytes. For kUnread, `error` tells why: EFBIG for a file over the limit.
ReadResult ReadSmallFile(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                         int& error) {
  const gam::internal::OrdinaryFile file = gam::internal::OpenOrdinaryFile(path.c_str());
  if (file.fd < 0) {
    if (file.not_ordinary || file.error == ENOENT || file.error == ENOTDIR) {
      return ReadResult::kAbsent;
    }
    error = file.error;
    return ReadResult::kUnread;
  }
  ReadResult result = ReadResult::kUnread;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      error = EFBIG;
      break;
    }
    if (n == 0) {
      result = ReadResult::kWhole;
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(file.fd);
  if (result != ReadResult::kWhole) bytes.clear();
  return result;
}

// Why SDL could not give the preference folder, kept for the messages of the
// saves that then fail.
std::string& FolderError() {
  static std::string error;
  return error;
}

// A file the load could not read holds entries the store misses, so it is
// kept whole under another name before anything takes its place. Returns
// whether `path` is free for the save or delete to go on.
bool KeepUnreadFile(const std::filesystem::path& path, const PrefManager::ScopedPrefs& prefs) {
  if (prefs.unread_error == 0) return true;
  const internal::MovedAside moved = internal::MoveAside(path);
  if (moved.error == ENOENT) {
    prefs.unread_error = 0;  // Gone since the load: nothing left to keep.
    return true;
  }
  if (moved.error != 0) {
    internal::ReportFileTrouble(path, "move aside", moved.error);
    return false;
  }
  std::fprintf(stderr, "Unable to read %s: %s; kept it as %s\n", path.c_str(),
               std::strerror(prefs.unread_error), moved.aside.c_str());
  prefs.unread_error = 0;
  return true;
}

}  // namespace

PrefManager::ScopedPrefs::ScopedPrefs(PrefManager* manager, PrefStore prefs,
                                      std::string_view filename, int unread_error)
    : manager(manager), prefs(std::move(prefs)), filename(filename), unread_error(unread_error) {}

PrefManager::ScopedPrefs::~ScopedPrefs() { manager->SavePreferences(*this); }

PrefManager PrefManager::Create(const std::string& org, const std::string& app) {
  PrefManager manager;
  // By the XDG base directory rules a relative XDG_DATA_HOME, or an empty one,
  // is invalid and counts as unset: $HOME/.local/share. SDL takes the value as
  // given, which would put the files at the filesystem root or under whatever
  // folder the game was started from, so such a value is dropped first.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && data_home[0] != '/') {
    ::unsetenv("XDG_DATA_HOME");
  }
  if (char* path = SDL_GetPrefPath(org.c_str(), app.c_str())) {
    manager.directory_ = path;
    SDL_free(path);
  } else {
    const char* error = SDL_GetError();
    FolderError() = error && error[0] ? error : "no preference folder";
  }
  return manager;
}

PrefManager::ScopedPrefs PrefManager::LoadPreferences(std::string_view filename) {
  PrefStore store;
  int unread_error = 0;
  if (!directory_.empty()) {
    std::string text;
    switch (ReadSmallFile(directory_ / filename, kMaxFileBytes, text, unread_error)) {
      case ReadResult::kWhole: {
        std::istringstream in(std::move(text));
        store.Load(in);
        break;
      }
      case ReadResult::kAbsent:
      case ReadResult::kUnread:
        break;
    }
  }
  return ScopedPrefs(this, std::move(store), filename, unread_error);
}

bool PrefManager::SavePreferences(const ScopedPrefs& prefs) {
  if (directory_.empty()) {
    internal::ReportFileTrouble(prefs.filename, "save", FolderError());
    return false;
  }
  const std::filesystem::path path = FileBehind(directory_ / prefs.filename);
  if (!KeepUnreadFile(path, prefs)) return false;
  std::ostringstream text;
  prefs.prefs.Save(text);
  const int error = text ? ReplaceFile(path, text.str()) : ENOMEM;
  if (error != 0) internal::ReportFileTrouble(path, "save", error);
  return error == 0;
}

void PrefManager::DeletePreferences(ScopedPrefs& prefs) {
  prefs.prefs.clear();
  if (directory_.empty()) {
    internal::ReportFileTrouble(prefs.filename, "delete", FolderError());
    return;
  }
  const std::filesystem::path path = FileBehind(directory_ / prefs.filename);
  if (!KeepUnreadFile(path, prefs)) return;
  std::error_code error;
  // A folder that happens to carry the file's name is not ours to remove.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) {
    internal::ReportFileTrouble(path, "delete", EISDIR);
    return;
  }
  std::filesystem::remove(path, error);
  if (error) internal::ReportFileTrouble(path, "delete", error.value());
}

}  // namespace gam::prefs
