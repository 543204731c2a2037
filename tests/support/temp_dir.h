#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace brindlow::test {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlow-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Points SDL's preference folder (XDG_DATA_HOME on Linux) at a fresh temporary
// folder for the object's lifetime, so tests never read or write a player's files.
class ScopedPrefHome {
 public:
  ScopedPrefHome() {
    const char* old = std::getenv("XDG_DATA_HOME");
    had_old_ = old != nullptr;
    if (had_old_) old_ = old;
    setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
  }
  ~ScopedPrefHome() {
    if (had_old_) {
      setenv("XDG_DATA_HOME", old_.c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }
  ScopedPrefHome(const ScopedPrefHome&) = delete;
  ScopedPrefHome& operator=(const ScopedPrefHome&) = delete;

  // The folder SDL_GetPrefPath("hollowfenworks", "brindlow") resolves to.
  std::filesystem::path PrefFolder() const { return dir_.path() / "hollowfenworks" / "brindlow"; }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  TempDir dir_;
  bool had_old_ = false;
  std::string old_;
};

}  // namespace brindlow::test
