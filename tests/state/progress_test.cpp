/*
 * Tests Progress, the record of a suspended run: its checksum, its construction from a GameState,
 * and its round trip through the preference file suspend.lvl. File tests save a record, or edit
 * the file around SaveToStorage and FromStorage, and then check which files yield a run. A field
 * that disagrees with the checksum, a missing or zero seed, a level outside 1 to 15, a missing
 * file or an oversized file each yields no value. Other tests pin down what reading, saving and
 * Delete leave on disk.
 */
#include "state/progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "engine/prefs/pref_store.h"
#include "tests/state/pref_file_fixture.h"

namespace brindlow {
namespace {

namespace fs = std::filesystem;
using gam::prefs::PrefStore;
using gam::prefs::PrefValue;

Progress Record(std::uint32_t seed, int level, int time, int moves, int bonks, int waffles,
                int breaks) {
  Progress progress;
  progress.seed = seed;
  progress.level = level;
  progress.time = time;
  progress.moves = moves;
  progress.bonks = bonks;
  progress.waffles = waffles;
  progress.breaks = breaks;
  // The checksum is computed last, after every field it covers has been set, so each Record is
  // consistent. Tests that need a broken record change fields afterwards.
  progress.checksum = progress.CalculateChecksum();
  return progress;
}

void ExpectSameRecord(const Progress& a, const Progress& b) {
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.time, b.time);
  EXPECT_EQ(a.moves, b.moves);
  EXPECT_EQ(a.bonks, b.bonks);
  EXPECT_EQ(a.waffles, b.waffles);
  EXPECT_EQ(a.breaks, b.breaks);
  EXPECT_EQ(a.checksum, b.checksum);
}

// The time is in seconds. FromGameState stores it in milliseconds, so 1.9999 becomes 1999.
GameState StateWith(double time, int moves, int bonks, int waffles, int breaks) {
  return GameState{Options{}, time, moves, bonks, waffles, breaks, std::mt19937(1)};
}

TEST(ProgressChecksumTest, MatchesKnownValues) {
  // Values worked out by hand from the checksum's definition.
  EXPECT_EQ(Record(0, 0, 0, 0, 0, 0, 0).checksum, 0xf43dcecdf0f55c7full);
  EXPECT_EQ(Record(1, 1, 0, 0, 0, 0, 0).checksum, 0xc4247367812d49efull);
  // The -1 for waffles shows that negative counts still go into the checksum.
  EXPECT_EQ(Record(0xdeadbeef, 3, 123456, 42, 5, -1, 7).checksum, 0xbb50e0e656ab5ec1ull);
}

TEST(ProgressChecksumTest, LeavesTheStoredChecksumOut) {
  Progress progress = Record(9, 2, 1000, 3, 0, 0, 1);
  const std::uint64_t sum = progress.CalculateChecksum();
  // Any value would do here. The recomputed sum stays the same because the stored checksum is not
  // one of its inputs.
  progress.checksum = 12345;
  EXPECT_EQ(progress.CalculateChecksum(), sum);
}

TEST(ProgressFromGameStateTest, CopiesTheRunAndTruncatesTheTime) {
  const Progress progress = Progress::FromGameState(StateWith(1.9999, 10, 1, 2, 3), 77, 4);
  EXPECT_EQ(progress.seed, 77u);
  EXPECT_EQ(progress.level, 4);
  // 1.9999 s × 1000 = 1999.9 ms, which is truncated to 1999 and not rounded to 2000.
  EXPECT_EQ(progress.time, 1999);
  EXPECT_EQ(progress.moves, 10);
  EXPECT_EQ(progress.bonks, 1);
  EXPECT_EQ(progress.waffles, 2);
  EXPECT_EQ(progress.breaks, 3);
  EXPECT_EQ(progress.checksum, progress.CalculateChecksum());
}

TEST(ProgressFromGameStateTest, RunTimesBeyond32BitsKeepTheLargest) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(Progress::FromGameState(StateWith(2147483.647, 0, 0, 0, 0), 1, 1).time, kMax);
  // 2147483.648 s would be one millisecond past the int32 maximum, so the time stays at the
  // maximum.
  EXPECT_EQ(Progress::FromGameState(StateWith(2147483.648, 0, 0, 0, 0), 1, 1).time, kMax);
  EXPECT_EQ(Progress::FromGameState(StateWith(1e12, 0, 0, 0, 0), 1, 1).time, kMax);
  // A time just under the limit passes through unchanged: 2147483.0 s gives 2147483000 ms.
  EXPECT_EQ(Progress::FromGameState(StateWith(2147483.0, 0, 0, 0, 0), 1, 1).time, 2147483000);
}

class ProgressFileTest : public test::PrefFileTest {
 protected:
  ProgressFileTest() : PrefFileTest("suspend.lvl") {}
};

TEST_F(ProgressFileTest, SavedRecordReadsBack) {
  const Progress saved = Record(0xdeadbeef, 3, 123456, 42, 5, 6, 7);
  saved.SaveToStorage();
  const auto read = Progress::FromStorage();
  ASSERT_TRUE(read.has_value());
  ExpectSameRecord(*read, saved);
}

TEST_F(ProgressFileTest, SavesTheDocumentedKeysAndTypes) {
  Record(0xabc, 2, 5, 6, 7, 8, 9).SaveToStorage();
  const PrefStore written = ReadStore();
  // Eight keys: the seven fields plus the checksum.
  EXPECT_EQ(written.size(), 8u);
  EXPECT_EQ(written.at("seed"), PrefValue(0xabcul));
  EXPECT_EQ(written.at("level"), PrefValue(2));
  EXPECT_EQ(written.at("time"), PrefValue(5));
  EXPECT_EQ(written.at("breaks"), PrefValue(9));
  EXPECT_EQ(written.at("checksum"),
            PrefValue(static_cast<unsigned long>(Record(0xabc, 2, 5, 6, 7, 8, 9).checksum)));
  // The text check pins the hex spelling of the seed, which comparing PrefValues alone would not
  // show.
  EXPECT_NE(ReadText().find("seed: 0xabc\n"), std::string::npos);
}

TEST_F(ProgressFileTest, SaveKeepsOtherKeysAndReplacesOldTypes) {
  // The note is not a Progress key, level is a string, and seed is decimal. Nine keys afterwards
  // means the note survives and the eight written keys replace their old values.
  Write("note: \"keep me\"\nlevel: \"five\"\nseed: 12\n");
  Record(5, 6, 7, 8, 9, 10, 11).SaveToStorage();
  const PrefStore written = ReadStore();
  EXPECT_EQ(written.size(), 9u);
  EXPECT_EQ(written.at("note"), PrefValue(std::string("keep me")));
  EXPECT_EQ(written.at("level"), PrefValue(6));
  EXPECT_EQ(written.at("seed"), PrefValue(5ul));
  ASSERT_TRUE(Progress::FromStorage().has_value());
}

TEST_F(ProgressFileTest, AnyEditedValueMakesItNoSavedRun) {
  const Progress saved = Record(0x1234, 5, 60000, 100, 3, 2, 1);
  const char* keys[] = {"seed", "level", "time", "moves", "bonks", "waffles", "breaks"};
  for (const char* key : keys) {
    // Saving afresh on each pass means only one key differs from a valid file per case.
    saved.SaveToStorage();
    PrefStore store = ReadStore();
    if (std::string(key) == "seed") {
      store[key] = 0x1235ul;
    } else {
      // Level is lowered so that 5 becomes 4 and stays inside the accepted range. The rejection
      // then comes from the checksum alone.
      store[key] = std::get<int>(store.at(key)) + (std::string(key) == "level" ? -1 : 1);
    }
    WriteStore(store);
    EXPECT_FALSE(Progress::FromStorage().has_value()) << key;
  }
  saved.SaveToStorage();
  PrefStore store = ReadStore();
  // Flipping only the lowest bit is enough for the run to be rejected.
  store["checksum"] = static_cast<unsigned long>(saved.checksum ^ 1);
  WriteStore(store);
  EXPECT_FALSE(Progress::FromStorage().has_value()) << "checksum";

  // An edit is accepted when the checksum is worked out again to match.
  Progress edited = saved;
  edited.moves = 5;
  store = ReadStore();
  store["moves"] = 5;
  store["checksum"] = static_cast<unsigned long>(edited.CalculateChecksum());
  WriteStore(store);
  // The checksum is the only guard, so a consistent edit loads.
  EXPECT_TRUE(Progress::FromStorage().has_value());
}

struct MissingCase {
  const char* removed;
  Progress expected;  // The record as read with the fallback in place.
};

TEST_F(ProgressFileTest, MissingOrMistypedEntriesReadAsTheirFallbacks) {
  const Progress full = Record(0x99, 4, 3000, 20, 2, 1, 3);
  // Level falls back to 1 and the counters fall back to 0. Seed is not listed because a missing
  // seed is always rejected.
  const MissingCase cases[] = {
      {"level", Record(0x99, 1, 3000, 20, 2, 1, 3)},
      {"time", Record(0x99, 4, 0, 20, 2, 1, 3)},
      {"moves", Record(0x99, 4, 3000, 0, 2, 1, 3)},
      {"bonks", Record(0x99, 4, 3000, 20, 0, 1, 3)},
      {"waffles", Record(0x99, 4, 3000, 20, 2, 0, 3)},
      {"breaks", Record(0x99, 4, 3000, 20, 2, 1, 0)},
  };
  for (const MissingCase& c : cases) {
    for (bool mistyped : {false, true}) {
      // Valid only when the checksum was made with the fallback.
      for (bool matching_sum : {false, true}) {
        full.SaveToStorage();
        PrefStore store = ReadStore();
        if (mistyped) {
          // An entry of the wrong type is read as its fallback, just like an erased one.
          store[c.removed] = std::string("7");
        } else {
          store.erase(c.removed);
        }
        // Without this line the file keeps the checksum of the full record, which no longer
        // matches the fallback record read back.
        if (matching_sum) store["checksum"] = static_cast<unsigned long>(c.expected.checksum);
        WriteStore(store);
        const auto read = Progress::FromStorage();
        ASSERT_EQ(read.has_value(), matching_sum) << c.removed << " mistyped=" << mistyped;
        if (read) ExpectSameRecord(*read, c.expected);
      }
    }
  }
}

TEST_F(ProgressFileTest, ChecksumMissingOrMistypedIsNoSavedRun) {
  // The three cases are no checksum, a decimal number and a quoted string. Only the hex form is
  // accepted.
  for (const char* checksum_line : {"", "checksum: 5\n", "checksum: \"0x1\"\n"}) {
    Write(std::string("seed: 0x5\nlevel: 2\n") + checksum_line);
    EXPECT_FALSE(Progress::FromStorage().has_value()) << checksum_line;
  }
}

TEST_F(ProgressFileTest, SeedMustBeANonZeroHexNumber) {
  const Progress base = Record(5, 2, 0, 0, 0, 0, 0);
  // Time and the counters are absent and fall back to 0, matching base, so this file is valid with
  // seed 0x5.
  const std::string rest = "level: 2\nchecksum: 0x" + [&] {
    std::ostringstream hex;
    hex << std::hex << base.checksum;
    return hex.str();
  }() + "\n";
  Write("seed: 0x5\n" + rest);
  EXPECT_TRUE(Progress::FromStorage().has_value());
  // The stored seed's upper bits are ignored, only the low 32 bits count.
  Write("seed: 0x700000005\n" + rest);
  EXPECT_TRUE(Progress::FromStorage().has_value());
  // A decimal 5 is rejected even though its value matches.
  Write("seed: 5\n" + rest);
  EXPECT_FALSE(Progress::FromStorage().has_value());
  Write(rest);
  EXPECT_FALSE(Progress::FromStorage().has_value());

  // A zero seed is never resumed, even with a checksum that matches it.
  Record(0, 1, 0, 0, 0, 0, 0).SaveToStorage();
  EXPECT_FALSE(Progress::FromStorage().has_value());
  PrefStore store = ReadStore();
  // The low 32 bits of 0x100000000 are zero, so this counts as a zero seed even though the
  // checksum still matches.
  store["seed"] = 0x100000000ul;
  WriteStore(store);
  EXPECT_FALSE(Progress::FromStorage().has_value());
}

TEST_F(ProgressFileTest, LevelsOutsideTheRunAreNoSavedRun) {
  // A level must be from 1 to 15, and any other value is rejected even with a matching checksum.
  for (int level : {-1, 0, 16, 2147483647}) {
    Record(0x42, level, 100, 1, 0, 0, 0).SaveToStorage();
    EXPECT_FALSE(Progress::FromStorage().has_value()) << level;
  }
  for (int level : {1, 15}) {
    Record(0x42, level, 100, 1, 0, 0, 0).SaveToStorage();
    EXPECT_TRUE(Progress::FromStorage().has_value()) << level;
  }
}

TEST_F(ProgressFileTest, ReadingWritesBackWhatItReadWhateverTheResult) {
  // The checksum is wrong and there is a line without a colon and a line ending in CR. Afterwards
  // only seed, level and checksum remain, with the bad checksum kept as read.
  Write("seed: 0x5\nlevel: 2\nchecksum: 0x1\ncomment line\nextra: true\r\n");
  EXPECT_FALSE(Progress::FromStorage().has_value());
  const PrefStore written = ReadStore();
  EXPECT_EQ(written.size(), 3u);
  EXPECT_EQ(written.at("checksum"), PrefValue(1ul));
}

TEST_F(ProgressFileTest, NoFileIsNoSavedRunAndLeavesAnEmptyFile) {
  // Reading with no file creates an empty one.
  EXPECT_FALSE(Progress::FromStorage().has_value());
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_EQ(ReadText(), "");
}

TEST_F(ProgressFileTest, DeleteLeavesAnEmptyFileThatHoldsNoRun) {
  Write("note: 1\n");
  Record(0x77, 3, 1, 2, 3, 4, 5).SaveToStorage();
  // The note disappears along with the run, because the file is emptied and not removed.
  Progress::Delete();
  ASSERT_TRUE(fs::exists(File()));
  EXPECT_EQ(ReadText(), "");
  EXPECT_FALSE(Progress::FromStorage().has_value());
  EXPECT_EQ(ReadText(), "");
}

// A valid run followed by one long line is too large to read: the title then
// offers no run, but the next save must land, with the old file kept whole.
TEST_F(ProgressFileTest, AFileTooLargeToReadIsKeptAsideAndTheNextSaveLands) {
  Record(0x1234, 7, 1000, 2, 3, 4, 5).SaveToStorage();
  // 1 << 20 = 1048576 characters of 'x' are appended after the valid content.
  const std::string content = ReadText() + std::string(1 << 20, 'x') + "\n";
  Write(content);

  // The rejected file is set aside, and the message on stderr names the aside file.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Progress::FromStorage().has_value());
  const Progress bonked = Record(0x99, 1, 20, 1, 1, 0, 0);
  // This save must succeed even though the read before it failed.
  bonked.SaveToStorage();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("suspend.lvl.unread"), std::string::npos);

  const auto read = Progress::FromStorage();
  ASSERT_TRUE(read.has_value());
  ExpectSameRecord(*read, bonked);
  std::ifstream aside(File().string() + ".unread");
  // The aside copy matches the oversized text byte for byte.
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(aside), {}) == content);
}

TEST_F(ProgressFileTest, ContinuedTimeIsTheSavedMilliseconds) {
  Progress::FromGameState(StateWith(1.9999, 0, 0, 0, 0), 8, 1).SaveToStorage();
  const auto read = Progress::FromStorage();
  ASSERT_TRUE(read.has_value());
  // 1.9999 s is saved as 1999 ms and resumes as 1.999 s, so anything under a millisecond is lost.
  EXPECT_DOUBLE_EQ(read->time / 1000.0, 1.999);
}

}  // namespace
}  // namespace brindlow
