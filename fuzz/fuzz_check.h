#ifndef FUZZ_FUZZ_CHECK_H_
#define FUZZ_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/pref_store.h"

// A property every input must keep; a broken one ends the run like a crash,
// so the fuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

namespace brindlow::fuzz {

// The game's preference folder inside a fresh temporary folder, set up once
// per process and removed at its end: the targets that go through the files
// never touch a player's.
inline const std::filesystem::path& PrefFolder() {
  struct Home {
    Home() {
      std::string pattern =
          (std::filesystem::temp_directory_path() / "brindlow-fuzz-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) std::abort();
      setenv("XDG_DATA_HOME", pattern.c_str(), 1);
      root = pattern;
      folder = root / "hollowfenworks" / "brindlow";
    }
    ~Home() {
      std::error_code ignored;
      std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    std::filesystem::path folder;
  };
  static const Home home;
  return home.folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline gam::prefs::PrefStore LoadStore(const std::string& text) {
  gam::prefs::PrefStore store;
  std::istringstream in(text);
  store.Load(in);
  return store;
}

}  // namespace brindlow::fuzz

#endif  // FUZZ_FUZZ_CHECK_H_
