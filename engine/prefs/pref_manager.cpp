#include "engine/prefs/pref_manager.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace gam::prefs {
namespace {

bool WriteAll(int fd, const std::string& data) {
  std::size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `data` to a fresh file beside `path` and renames it over `path`:
// readers see either the old content or the new, never a short file.
bool ReplaceFile(const std::filesystem::path& path, const std::string& data) {
  // The new file takes the old one's permissions, as a write in place would
  // keep them; one that its owner may not write is left alone, since renaming
  // over it would otherwise succeed. Anything but an ordinary file (a device,
  // a pipe) is replaced by a new file with the usual mode.
  mode_t mode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  struct stat old_file {};
  if (::stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    if ((old_file.st_mode & S_IWUSR) == 0) return false;
    mode = old_file.st_mode & 0777;
  }
  std::string temp_name = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp_name.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode) == 0;
  ok = ok && WriteAll(fd, data);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp_name.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp_name.c_str());
  return ok;
}

// The file's bytes when it is an ordinary file of at most `limit` bytes. A
// pipe or a device in its place reads as unreadable instead of hanging the
// game or filling its memory: it is not even opened, and should it appear
// between the check and the open, opening does not block or take a terminal,
// and the open file is checked again before anything is read.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> data;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > limit) break;
      if (n == 0) {
        data = std::move(bytes);
        break;
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return data;
}

}  // namespace

PrefManager::ScopedPrefs::ScopedPrefs(PrefManager* manager, PrefStore prefs,
                                      std::string_view filename)
    : manager(manager), prefs(std::move(prefs)), filename(filename) {}

PrefManager::ScopedPrefs::~ScopedPrefs() { manager->SavePreferences(*this); }

PrefManager PrefManager::Create(const std::string& org, const std::string& app) {
  PrefManager manager;
  if (char* path = SDL_GetPrefPath(org.c_str(), app.c_str())) {
    manager.directory_ = path;
    SDL_free(path);
  }
  return manager;
}

PrefManager::ScopedPrefs PrefManager::LoadPreferences(std::string_view filename) {
  PrefStore store;
  if (!directory_.empty()) {
    if (auto text = ReadSmallFile(directory_ / filename, kMaxFileBytes)) {
      std::istringstream in(std::move(*text));
      store.Load(in);
    }
  }
  return ScopedPrefs(this, std::move(store), filename);
}

bool PrefManager::SavePreferences(const ScopedPrefs& prefs) {
  if (directory_.empty()) return false;
  std::ostringstream text;
  prefs.prefs.Save(text);
  if (!text) return false;
  return ReplaceFile(directory_ / prefs.filename, text.str());
}

void PrefManager::DeletePreferences(ScopedPrefs& prefs) {
  prefs.prefs.clear();
  if (directory_.empty()) return;
  const std::filesystem::path path = directory_ / prefs.filename;
  std::error_code error;
  // A folder that happens to carry the file's name is not ours to remove.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(path, error))) return;
  std::filesystem::remove(path, error);
}

}  // namespace gam::prefs
