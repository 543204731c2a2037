#include "engine/prefs/pref_manager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

namespace gam::prefs {
namespace {

namespace fs = std::filesystem;
using brindlow::test::ScopedPrefHome;
using brindlow::test::TempDir;

constexpr std::string_view kFile = "prefs.txt";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

PrefManager GameFolder() { return PrefManager::Create("hollowfenworks", "brindlow"); }

TEST(PrefManagerTest, LoadingAMissingFileLeavesAnEmptyOneBehind) {
  ScopedPrefHome home;
  PrefManager manager = GameFolder();
  {
    auto scoped = manager.LoadPreferences(kFile);
    EXPECT_TRUE(scoped.prefs.empty());
    EXPECT_EQ(scoped.filename, kFile);
    EXPECT_FALSE(fs::exists(home.PrefFolder() / kFile));
  }
  ASSERT_TRUE(fs::exists(home.PrefFolder() / kFile));
  EXPECT_EQ(ReadFile(home.PrefFolder() / kFile), "");
}

TEST(PrefManagerTest, LoadReadsTheFileAndWritesBackOnlyWhatItRead) {
  ScopedPrefHome home;
  WriteFile(home.PrefFolder() / kFile, "music: 4\n# a note\nname: \"Ann\"\n");
  PrefManager manager = GameFolder();
  {
    auto scoped = manager.LoadPreferences(kFile);
    EXPECT_EQ(scoped.prefs.size(), 2u);
    EXPECT_EQ(scoped.prefs.at("music"), PrefValue(4));
    scoped.prefs["timer"] = true;
  }
  PrefStore written;
  std::istringstream in(ReadFile(home.PrefFolder() / kFile));
  written.Load(in);
  EXPECT_EQ(written.size(), 3u);
  EXPECT_EQ(written.at("timer"), PrefValue(true));
  EXPECT_EQ(written.at("name"), PrefValue(std::string("Ann")));
  EXPECT_EQ(ReadFile(home.PrefFolder() / kFile).find("note"), std::string::npos);
}

TEST(PrefManagerTest, ExplicitSaveWritesTheSameContentAsTheWriteBack) {
  ScopedPrefHome home;
  PrefManager manager = GameFolder();
  std::string after_save;
  {
    auto scoped = manager.LoadPreferences(kFile);
    scoped.prefs["a"] = 1;
    scoped.prefs["b"] = std::string("two");
    EXPECT_TRUE(manager.SavePreferences(scoped));
    after_save = ReadFile(home.PrefFolder() / kFile);
    EXPECT_NE(after_save, "");
  }
  EXPECT_EQ(ReadFile(home.PrefFolder() / kFile), after_save);
  // The replacement goes through a temporary file that must not linger.
  EXPECT_EQ(FolderEntries(home.PrefFolder()), std::vector<std::string>{"prefs.txt"});
}

TEST(PrefManagerTest, DeleteRemovesTheFileAndTheWriteBackLeavesItEmpty) {
  ScopedPrefHome home;
  WriteFile(home.PrefFolder() / kFile, "a: 1\n");
  PrefManager manager = GameFolder();
  {
    auto scoped = manager.LoadPreferences(kFile);
    manager.DeletePreferences(scoped);
    EXPECT_TRUE(scoped.prefs.empty());
    EXPECT_FALSE(fs::exists(home.PrefFolder() / kFile));
  }
  ASSERT_TRUE(fs::exists(home.PrefFolder() / kFile));
  EXPECT_EQ(ReadFile(home.PrefFolder() / kFile), "");
}

TEST(PrefManagerTest, DeletingAMissingFileChangesNothingUntilTheWriteBack) {
  ScopedPrefHome home;
  PrefManager manager = GameFolder();
  {
    auto scoped = manager.LoadPreferences(kFile);
    manager.DeletePreferences(scoped);
    EXPECT_FALSE(fs::exists(home.PrefFolder() / kFile));
  }
  EXPECT_EQ(ReadFile(home.PrefFolder() / kFile), "");
}

TEST(PrefManagerTest, AFolderInTheFilesPlaceIsNeitherReadNorRemoved) {
  ScopedPrefHome home;
  fs::create_directories(home.PrefFolder() / kFile);
  PrefManager manager = GameFolder();
  {
    auto scoped = manager.LoadPreferences(kFile);
    EXPECT_TRUE(scoped.prefs.empty());
    scoped.prefs["a"] = 1;
    EXPECT_FALSE(manager.SavePreferences(scoped));
    manager.DeletePreferences(scoped);
  }
  EXPECT_TRUE(fs::is_directory(home.PrefFolder() / kFile));
  EXPECT_EQ(FolderEntries(home.PrefFolder()), std::vector<std::string>{"prefs.txt"});
}

TEST(PrefManagerTest, SavesKeepTheFilesPermissionsAndLeaveAReadOnlyFileAlone) {
  ScopedPrefHome home;
  const fs::path file = home.PrefFolder() / kFile;
  PrefManager manager = GameFolder();

  WriteFile(file, "a: 1\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  {
    auto scoped = manager.LoadPreferences(kFile);
    scoped.prefs["a"] = 2;
  }
  EXPECT_EQ(ReadFile(file), "a: 2\n");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // A player who made the file read-only keeps it as it is.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  {
    auto scoped = manager.LoadPreferences(kFile);
    scoped.prefs["a"] = 3;
    EXPECT_FALSE(manager.SavePreferences(scoped));
  }
  EXPECT_EQ(ReadFile(file), "a: 2\n");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(FolderEntries(home.PrefFolder()), std::vector<std::string>{"prefs.txt"});
}

// Configuration managers keep the file elsewhere and link it into place.
TEST(PrefManagerTest, SavesGoThroughALinkToItsTargetAndKeepTheLink) {
  struct Case {
    const char* what;
    bool relative;       // The link names its target relative to its folder.
    bool target_exists;  // A link may come before its target.
  };
  for (const Case& c : {Case{"absolute", false, true}, Case{"relative", true, true},
                        Case{"dangling", false, false}}) {
    ScopedPrefHome home;
    const fs::path link = home.PrefFolder() / kFile;
    const fs::path target = home.root() / "dotfiles" / "brindlow-prefs.txt";
    fs::create_directories(home.PrefFolder());
    fs::create_directories(target.parent_path());
    if (c.target_exists) WriteFile(target, "music: 3\n");
    fs::create_symlink(c.relative ? fs::path("../../dotfiles/brindlow-prefs.txt") : target, link);
    PrefManager manager = GameFolder();
    {
      auto scoped = manager.LoadPreferences(kFile);
      EXPECT_EQ(scoped.prefs.size(), c.target_exists ? 1u : 0u) << c.what;
      scoped.prefs["music"] = 7;
      EXPECT_TRUE(manager.SavePreferences(scoped)) << c.what;
      EXPECT_EQ(ReadFile(target), "music: 7\n") << c.what;
      scoped.prefs["music"] = 5;
    }
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
    EXPECT_EQ(ReadFile(target), "music: 5\n") << c.what;
    // The temporary file went beside the target and is gone.
    EXPECT_EQ(FolderEntries(target.parent_path()), std::vector<std::string>{"brindlow-prefs.txt"})
        << c.what;
    EXPECT_EQ(FolderEntries(home.PrefFolder()), std::vector<std::string>{"prefs.txt"}) << c.what;

    // A delete empties what the link leads to and leaves the link.
    {
      auto scoped = manager.LoadPreferences(kFile);
      manager.DeletePreferences(scoped);
    }
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
    EXPECT_EQ(ReadFile(target), "") << c.what;
  }
}

// Each stands where the file should be: a pipe would block the load and a
// device never ends.
TEST(PrefManagerTest, OnlyAnOrdinaryFileOfModestSizeIsRead) {
  ScopedPrefHome home;
  const fs::path file = home.PrefFolder() / kFile;
  fs::create_directories(home.PrefFolder());
  PrefManager manager = GameFolder();

  const auto load_finds_nothing = [&](const char* what) {
    {
      auto scoped = manager.LoadPreferences(kFile);
      EXPECT_TRUE(scoped.prefs.empty()) << what;
      scoped.prefs["after"] = 1;
    }
    // The write-back puts an ordinary file in its place, with the mode of a
    // new file rather than the odd thing's.
    EXPECT_EQ(ReadFile(file), "after: 1\n") << what;
    EXPECT_EQ(fs::symlink_status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read)
        << what;
    fs::remove(file);
  };

  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  load_finds_nothing("pipe");

  fs::create_symlink("/dev/zero", file);
  load_finds_nothing("endless device");
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));

  // Up to the limit the file reads as usual, to its last line.
  std::string largest(PrefManager::kMaxFileBytes - 5, '#');
  largest += "\nb: 2";
  ASSERT_EQ(largest.size(), PrefManager::kMaxFileBytes);
  WriteFile(file, largest);
  auto scoped = manager.LoadPreferences(kFile);
  EXPECT_EQ(scoped.prefs.size(), 1u);
  EXPECT_EQ(scoped.prefs.at("b"), PrefValue(2));
}

// The player's entries are in such a file even though this session cannot
// read them: the first save or delete keeps it whole under another name, says
// so once, and then does what it was asked.
TEST(PrefManagerTest, AFileThatCannotBeReadWholeIsKeptAsideAndTheSaveGoesOn) {
  struct Case {
    const char* what;
    std::size_t long_line;  // Bytes of one long line after the entries.
    fs::perms perms;
    bool delete_first;  // "New Game" deletes where a bonk saves.
    const char* reason;
  };
  const std::string entries = "controls: 1\nmusic: 3\n";
  const fs::perms usual = fs::perms::owner_read | fs::perms::owner_write;
  const Case cases[] = {
      {"one byte over the limit", PrefManager::kMaxFileBytes - entries.size() + 1, usual, false,
       "File too large"},
      {"far over the limit, deleted", 3 * PrefManager::kMaxFileBytes, usual, true,
       "File too large"},
      {"unreadable", 10, fs::perms::owner_write, false, "Permission denied"},
  };
  for (const Case& c : cases) {
    if (c.perms == fs::perms::owner_write && geteuid() == 0) continue;  // Root reads anything.
    ScopedPrefHome home;
    const fs::path file = home.PrefFolder() / kFile;
    const fs::path aside = home.PrefFolder() / "prefs.txt.unread";
    const std::string content = entries + std::string(c.long_line, 'x');
    WriteFile(file, content);
    fs::permissions(file, c.perms);
    PrefManager manager = GameFolder();
    testing::internal::CaptureStderr();
    {
      auto scoped = manager.LoadPreferences(kFile);
      EXPECT_NE(scoped.unread_error, 0) << c.what;
      EXPECT_TRUE(scoped.prefs.empty()) << c.what;
      if (c.delete_first) {
        manager.DeletePreferences(scoped);
        EXPECT_FALSE(fs::exists(file)) << c.what;
      }
      scoped.prefs["music"] = 9;
      EXPECT_TRUE(manager.SavePreferences(scoped)) << c.what;
      EXPECT_EQ(ReadFile(file), "music: 9\n") << c.what;
      scoped.prefs["music"] = 8;
    }
    // The write-back replaced the new file, and did not move it aside too.
    EXPECT_EQ(ReadFile(file), "music: 8\n") << c.what;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::others_read)
        << c.what;
    fs::permissions(aside, usual);
    EXPECT_TRUE(ReadFile(aside) == content) << c.what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unable to read " + file.string() + ": " +
                                                          c.reason + "; kept it as " +
                                                          aside.string() + "\n")
        << c.what;
    std::vector<std::string> names = FolderEntries(home.PrefFolder());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.txt", "prefs.txt.unread"})) << c.what;
  }
}

TEST(PrefManagerTest, FilesKeptAsideNeverReplaceOneAnother) {
  ScopedPrefHome home;
  const fs::path file = home.PrefFolder() / kFile;
  PrefManager manager = GameFolder();
  testing::internal::CaptureStderr();
  for (char mark : {'a', 'b', 'c'}) {
    WriteFile(file, std::string(PrefManager::kMaxFileBytes + 1, mark));
    auto scoped = manager.LoadPreferences(kFile);
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(file), "");
  const std::pair<const char*, char> kept[] = {
      {"prefs.txt.unread", 'a'}, {"prefs.txt.unread.2", 'b'}, {"prefs.txt.unread.3", 'c'}};
  for (const auto& [name, mark] : kept) {
    const std::string content = ReadFile(home.PrefFolder() / name);
    EXPECT_EQ(content.size(), PrefManager::kMaxFileBytes + 1) << name;
    EXPECT_EQ(content.find_first_not_of(mark), std::string::npos) << name;
  }
}

// Where the file cannot be moved aside it stays, and nothing takes its place.
// The player made it read-only here, which the game respects.
TEST(PrefManagerTest, AnUnreadFileThatCannotBeMovedAsideStaysAndNothingIsWritten) {
  ScopedPrefHome home;
  const fs::path file = home.PrefFolder() / kFile;
  const std::string content = "music: 3\n" + std::string(PrefManager::kMaxFileBytes, 'x');
  WriteFile(file, content);
  fs::permissions(file, fs::perms::owner_read);
  PrefManager manager = GameFolder();
  testing::internal::CaptureStderr();
  {
    auto scoped = manager.LoadPreferences(kFile);
    scoped.prefs["music"] = 9;
    EXPECT_FALSE(manager.SavePreferences(scoped));
    manager.DeletePreferences(scoped);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Unable to move aside " + file.string() + ": Permission denied\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(ReadFile(file) == content);
  EXPECT_EQ(FolderEntries(home.PrefFolder()), std::vector<std::string>{"prefs.txt"});
}

// A save that fails says why on standard error, once per file and session, so
// a full disk does not flood the output. Each case makes every save fail.
TEST(PrefManagerTest, AFilesFirstFailedSaveOrDeleteIsToldOnce) {
  struct Case {
    const char* what;
    const char* reason;
    bool needs_permissions;  // Root writes into any folder.
  };
  const Case cases[] = {
      {"read-only folder", "Permission denied", true},
      {"folder in the file's place", "Is a directory", false},
  };
  for (const Case& c : cases) {
    if (c.needs_permissions && geteuid() == 0) continue;
    ScopedPrefHome home;
    const fs::path file = home.PrefFolder() / kFile;
    const fs::path other = home.PrefFolder() / "other.txt";
    fs::create_directories(home.PrefFolder());
    if (c.needs_permissions) {
      WriteFile(file, "a: 1\n");
      fs::permissions(home.PrefFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    } else {
      fs::create_directories(file);
      fs::create_directories(other);
    }
    PrefManager manager = GameFolder();
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 2; ++attempt) {
      auto scoped = manager.LoadPreferences(kFile);
      scoped.prefs["a"] = 2;
      EXPECT_FALSE(manager.SavePreferences(scoped)) << c.what;
      manager.DeletePreferences(scoped);
    }
    // Another file's trouble is its own.
    { auto scoped = manager.LoadPreferences("other.txt"); }
    const std::string told = testing::internal::GetCapturedStderr();
    fs::permissions(home.PrefFolder(), fs::perms::owner_all);
    const std::string first = "Unable to save " + file.string() + ": " + c.reason + "\n";
    EXPECT_EQ(told.substr(0, first.size()), first) << c.what;
    EXPECT_EQ(told.substr(first.size()),
              "Unable to save " + other.string() + ": " + c.reason + "\n")
        << c.what;
  }
}

// A file-size limit, as `ulimit -f` sets. SIGXFSZ keeps its default action,
// which ends the process, so a save that lets the signal through fails the
// test program as a whole.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

TEST(PrefManagerTest, AWriteOverTheFileSizeLimitFailsAndKeepsTheOldFileWhole) {
  // 0: not a byte may be written; 64: the write stops part way.
  for (const rlim_t bytes : {rlim_t{0}, rlim_t{64}}) {
    ScopedPrefHome home;
    const std::string old_content = "controls: 1\nmusic: 3\n";
    WriteFile(home.PrefFolder() / kFile, old_content);
    PrefManager manager = GameFolder();
    {
      ScopedFileSizeLimit limit(bytes);
      auto scoped = manager.LoadPreferences(kFile);
      scoped.prefs["long"] = std::string(4096, 'x');
      EXPECT_FALSE(manager.SavePreferences(scoped)) << bytes;
      // The write-back at the end of the scope fails the same way.
    }
    EXPECT_EQ(ReadFile(home.PrefFolder() / kFile), old_content) << bytes;
    EXPECT_EQ(FolderEntries(home.PrefFolder()), std::vector<std::string>{"prefs.txt"}) << bytes;
    // The signal is neither left blocked nor pending for later.
    sigset_t mask;
    sigset_t pending;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &mask), 0);
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&mask, SIGXFSZ), 0);
    EXPECT_EQ(sigismember(&pending, SIGXFSZ), 0);
  }
}

TEST(PrefManagerTest, AnUnusableFolderGivesEmptyStoresAndFailedSaves) {
  TempDir dir;
  const fs::path blocker = dir.path() / "blocker";
  WriteFile(blocker, "not a folder\n");
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (blocker / "data").c_str(), 1);

  const fs::path stray = fs::current_path() / "nowhere-test.txt";
  {
    PrefManager manager = GameFolder();
    auto scoped = manager.LoadPreferences("nowhere-test.txt");
    EXPECT_TRUE(scoped.prefs.empty());
    scoped.prefs["a"] = 1;
    EXPECT_FALSE(manager.SavePreferences(scoped));
    manager.DeletePreferences(scoped);
  }
  EXPECT_FALSE(fs::exists(stray));
  EXPECT_EQ(ReadFile(blocker), "not a folder\n");

  if (old) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

// Sets an environment variable, or unsets it for a null value, for the
// object's lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An empty or relative XDG_DATA_HOME counts as unset: the files go under
// $HOME/.local/share, never at the root or under the current folder.
TEST(PrefManagerTest, AnEmptyOrRelativeDataHomeCountsAsUnset) {
  for (const char* data_home : {"", "relative/data", "."}) {
    TempDir home;
    TempDir start;  // The folder the game was started from.
    const fs::path old_folder = fs::current_path();
    fs::current_path(start.path());
    {
      ScopedEnv home_env("HOME", home.path().c_str());
      ScopedEnv data_env("XDG_DATA_HOME", data_home);
      PrefManager manager = GameFolder();
      auto scoped = manager.LoadPreferences(kFile);
      scoped.prefs["a"] = 1;
    }
    fs::current_path(old_folder);
    EXPECT_EQ(ReadFile(home.path() / ".local/share/hollowfenworks/brindlow" / kFile), "a: 1\n")
        << '"' << data_home << '"';
    EXPECT_TRUE(fs::is_empty(start.path())) << '"' << data_home << '"';
  }
  EXPECT_FALSE(fs::exists("/hollowfenworks"));
}

TEST(PrefManagerTest, EachCreateFollowsTheCurrentPreferenceHome) {
  fs::path first_folder;
  {
    ScopedPrefHome first;
    PrefManager manager = GameFolder();
    auto scoped = manager.LoadPreferences(kFile);
    scoped.prefs["home"] = 1;
    first_folder = first.PrefFolder();
  }
  ScopedPrefHome second;
  PrefManager manager = GameFolder();
  {
    auto scoped = manager.LoadPreferences(kFile);
    EXPECT_TRUE(scoped.prefs.empty());
    scoped.prefs["home"] = 2;
  }
  EXPECT_EQ(ReadFile(second.PrefFolder() / kFile), "home: 2\n");
}

}  // namespace
}  // namespace gam::prefs
