/*
 * Gives each test one named file inside the preference folder of a ScopedPrefHome that lives as
 * long as the test. The file can be handled as raw text (Write, ReadText) or as a PrefStore
 * (ReadStore, WriteStore), and every path comes from File(). WriteStore serializes into memory
 * first and then goes through Write, so the folder is created and the old contents are replaced.
 */
#ifndef TESTS_STATE_PREF_FILE_FIXTURE_H_
#define TESTS_STATE_PREF_FILE_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/prefs/pref_store.h"
#include "tests/support/temp_dir.h"

namespace brindlow::test {

// One of the game's preference files in a fresh preference folder, written and
// read behind the game's back.
class PrefFileTest : public testing::Test {
 protected:
  // Subclasses pass the bare name that the code under test uses, and File() joins it to the folder
  // on each call.
  explicit PrefFileTest(std::string filename) : filename_(std::move(filename)) {}

  std::filesystem::path File() const { return home_.PrefFolder() / filename_; }

  void Write(const std::string& text) {
    // Creating the folder lets a test write before anything else has made it, and this does
    // nothing when the folder already exists.
    std::filesystem::create_directories(home_.PrefFolder());
    // The temporary stream truncates the file and is closed at the end of the statement, so the
    // text is on disk before the next line reads it.
    std::ofstream(File()) << text;
  }

  // A missing file reads as an empty string, and tests rely on this to check for empty files.
  std::string ReadText() const {
    std::ifstream in(File());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  gam::prefs::PrefStore ReadStore() const {
    gam::prefs::PrefStore store;
    std::ifstream in(File());
    store.Load(in);
    return store;
  }

  void WriteStore(const gam::prefs::PrefStore& store) {
    std::ostringstream text;
    store.Save(text);
    Write(text.str());
  }

 private:
  ScopedPrefHome home_;
  std::string filename_;
};

}  // namespace brindlow::test

#endif  // TESTS_STATE_PREF_FILE_FIXTURE_H_
