/*
 * Tests PrefStore's line format: each "key: value" line becomes one entry whose value is a
 * boolean, a signed 32-bit decimal, an unsigned hexadecimal or a quoted string, and any other line
 * is skipped. LoadText and SaveText wrap Load and Save around string streams, and the round-trip
 * tests chain them, text to store to text. The parameterized cases feed a single line each and
 * check the one entry under "k", or an empty store.
 */
#include "engine/prefs/pref_store.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace gam::prefs {
namespace {

// Starts from an empty store, so the store's size counts only the lines that parsed.
PrefStore LoadText(const std::string& text) {
  PrefStore store;
  std::istringstream in(text);
  store.Load(in);
  return store;
}

std::string SaveText(const PrefStore& store) {
  std::ostringstream out;
  store.Save(out);
  return out.str();
}

struct LineCase {
  const char* line;
  std::optional<PrefValue> expected;  // Under the key "k"; nullopt: no entry at all.
};

class PrefLineTest : public testing::TestWithParam<LineCase> {};

// For a rejected line the whole store must be empty, so a line that parses under some other key
// also fails. The size check rules out extra entries beside "k".
TEST_P(PrefLineTest, ReadsOneLine) {
  const LineCase& c = GetParam();
  const PrefStore store = LoadText(c.line);
  if (!c.expected) {
    EXPECT_TRUE(store.empty()) << "line: " << c.line;
    return;
  }
  ASSERT_EQ(store.size(), 1u) << "line: " << c.line;
  const auto it = store.find(std::string_view("k"));
  ASSERT_NE(it, store.end()) << "line: " << c.line;
  EXPECT_EQ(it->second, *c.expected) << "line: " << c.line;
}

// The cases expect "0xffffffffffffffff" to read as this value, so they rely on unsigned long being
// 64 bits wide.
constexpr unsigned long kMaxU64 = std::numeric_limits<unsigned long>::max();

// Leading zeros do not count against the range: "00000000000000000000042" reads as 42, and
// 2147483648, one past the int maximum, is rejected rather than wrapped. A string's quotes are its
// first and last characters, so "a"b" keeps the inner quote and a lone quote is both ends of an
// empty string. A trailing carriage return spoils any line.
INSTANTIATE_TEST_SUITE_P(
    Rules, PrefLineTest,
    testing::Values(
        // Booleans: exact spelling only.
        LineCase{"k: true", PrefValue(true)}, LineCase{"k: false", PrefValue(false)},
        LineCase{"k: True", std::nullopt}, LineCase{"k: FALSE", std::nullopt},
        // Integers.
        LineCase{"k: 0", PrefValue(0)}, LineCase{"k: 007", PrefValue(7)},
        LineCase{"k: -0", PrefValue(0)}, LineCase{"k: 2147483647", PrefValue(2147483647)},
        LineCase{"k: -2147483648", PrefValue(std::numeric_limits<int>::min())},
        LineCase{"k: 00000000000000000000042", PrefValue(42)},
        LineCase{"k: 2147483648", std::nullopt}, LineCase{"k: -2147483649", std::nullopt},
        LineCase{"k: 4294967296", std::nullopt}, LineCase{"k: 99999999999999999999", std::nullopt},
        LineCase{"k: +5", std::nullopt}, LineCase{"k: -", std::nullopt},
        LineCase{"k: 1.5", std::nullopt}, LineCase{"k: 12a", std::nullopt},
        // Hexadecimal unsigned 64-bit numbers.
        LineCase{"k: 0x0", PrefValue(0ul)}, LineCase{"k: 0x007", PrefValue(7ul)},
        LineCase{"k: 0xAbC", PrefValue(0xabcul)},
        LineCase{"k: 0xffffffffffffffff", PrefValue(kMaxU64)},
        LineCase{"k: 0x0000ffffffffffffffff", PrefValue(kMaxU64)},
        LineCase{"k: 0x10000000000000000", std::nullopt},
        LineCase{"k: 0x1ffffffffffffffff", std::nullopt}, LineCase{"k: 0X7", std::nullopt},
        LineCase{"k: 0x", std::nullopt}, LineCase{"k: 0x1g", std::nullopt},
        LineCase{"k: -0x1", std::nullopt},
        // Strings: matching quotes of either kind, nothing escaped.
        LineCase{"k: \"hi\"", PrefValue(std::string("hi"))},
        LineCase{"k: 'hi'", PrefValue(std::string("hi"))},
        LineCase{"k: \"\"", PrefValue(std::string())}, LineCase{"k: \"", PrefValue(std::string())},
        LineCase{"k: '", PrefValue(std::string())},
        LineCase{"k: \"a\"b\"", PrefValue(std::string("a\"b"))},
        LineCase{"k: \" a: b \"", PrefValue(std::string(" a: b "))},
        LineCase{"k: \"true\"", PrefValue(std::string("true"))},
        LineCase{"k: \"12\"", PrefValue(std::string("12"))}, LineCase{"k: \"open", std::nullopt},
        LineCase{"k: \"mixed'", std::nullopt},
        // Blanks are spaces and tabs only, around key, colon and value.
        LineCase{"  k :\t 7\t", PrefValue(7)}, LineCase{"\tk\t:\ttrue  ", PrefValue(true)},
        LineCase{"k: 7\r", std::nullopt}, LineCase{"k: true\r", std::nullopt},
        LineCase{"k: \"s\"\r", std::nullopt},
        // Lines that are no entry.
        LineCase{"", std::nullopt}, LineCase{"   \t ", std::nullopt}, LineCase{"k 7", std::nullopt},
        LineCase{": 7", std::nullopt}, LineCase{"  : 7", std::nullopt},
        LineCase{"k:", std::nullopt}, LineCase{"k:   \t", std::nullopt},
        LineCase{"k: a: b: c", std::nullopt}, LineCase{"k: word", std::nullopt}));

// A leading '#' marks no comment: "# note" is an ordinary key, and "#bad: value" is skipped only
// because "value" is no valid value.
TEST(PrefStoreTest, KeysAreExactAndAnyCharacterButTheColon) {
  const PrefStore store = LoadText("# note: 1\nKey: 2\nkey: 3\n#bad: value\n");
  EXPECT_EQ(store.size(), 3u);
  EXPECT_EQ(store.at("# note"), PrefValue(1));
  EXPECT_EQ(store.at("Key"), PrefValue(2));
  EXPECT_EQ(store.at("key"), PrefValue(3));
}

// A repeated key replaces the earlier value even when the type changes, but a skipped line such as
// "c: junk" leaves the earlier value in place.
TEST(PrefStoreTest, LaterLineForAKeyWinsWhateverItsType) {
  const PrefStore store = LoadText("a: 1\na: \"one\"\nb: true\nb: 0x5\nc: 3\nc: junk\n");
  EXPECT_EQ(store.at("a"), PrefValue(std::string("one")));
  EXPECT_EQ(store.at("b"), PrefValue(5ul));
  EXPECT_EQ(store.at("c"), PrefValue(3));  // A skipped line overrides nothing.
}

// Load does not clear the store first, so entries already present are kept.
TEST(PrefStoreTest, LoadAddsToTheStoreAndReadsALastLineWithoutLineFeed) {
  PrefStore store;
  store["kept"] = 1;
  std::istringstream in("x: 2\ny: 3");
  store.Load(in);
  EXPECT_EQ(store.size(), 3u);
  EXPECT_EQ(store.at("kept"), PrefValue(1));
  EXPECT_EQ(store.at("y"), PrefValue(3));
}

// Comparing whole stores also checks each value's type. Quoting keeps "true" and "0042" as
// strings, and it keeps the spaces, tabs, colons and inner quotes.
TEST(PrefStoreTest, SavedValuesReadBackWithTheirTypes) {
  PrefStore store;
  store["yes"] = true;
  store["no"] = false;
  store["int_max"] = std::numeric_limits<int>::max();
  store["int_min"] = std::numeric_limits<int>::min();
  store["zero"] = 0;
  store["u_zero"] = 0ul;
  store["u_max"] = kMaxU64;
  store["u_mid"] = 0x5d2e8a417c93b06ful;
  store["empty"] = std::string();
  store["quotes"] = std::string("say \"hi\" 'there'");
  store["colons"] = std::string("a: b: c");
  store["blanks"] = std::string("  padded\t ");
  store["true_text"] = std::string("true");
  store["digits"] = std::string("0042");

  const PrefStore read = LoadText(SaveText(store));
  EXPECT_EQ(read, store);
}

// Unsigned values are written as lowercase hex with a "0x" prefix, and zero as "0x0". Ints are
// written in decimal with a minus sign, and strings in double quotes.
TEST(PrefStoreTest, WritesTheDocumentedForms) {
  PrefStore store;
  store["u"] = 0xABCDul;
  EXPECT_EQ(SaveText(store), "u: 0xabcd\n");
  store.clear();
  store["z"] = 0ul;
  EXPECT_EQ(SaveText(store), "z: 0x0\n");
  store.clear();
  store["s"] = std::string("x y");
  EXPECT_EQ(SaveText(store), "s: \"x y\"\n");
  store.clear();
  store["n"] = -12;
  EXPECT_EQ(SaveText(store), "n: -12\n");
  store.clear();
  store["b"] = false;
  EXPECT_EQ(SaveText(store), "b: false\n");
}

// Save resets the stream to decimal after writing hex, so the later 255 prints as "255", not "ff".
TEST(PrefStoreTest, HexOutputLeavesTheStreamDecimal) {
  PrefStore store;
  store["u"] = 255ul;
  std::ostringstream out;
  store.Save(out);
  out << 255;
  EXPECT_EQ(out.str(), "u: 0xff\n255");
}

// Save ignores the caller's hex, showbase, uppercase, showpos, width and fill settings: 255 is
// written as "255", not "+0XFF" padded with '*'.
TEST(PrefStoreTest, WritesTheSameTextWhateverTheStreamsFormatting) {
  PrefStore store;
  store["n"] = 255;
  store["u"] = 0xabul;
  std::ostringstream out;
  out << std::hex << std::showbase << std::uppercase << std::showpos;
  out.width(12);
  out.fill('*');
  store.Save(out);
  const PrefStore read = LoadText(out.str());
  EXPECT_EQ(read, store) << out.str();
  EXPECT_NE(out.str().find("n: 255\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("u: 0xab\n"), std::string::npos) << out.str();
}

// Nothing is escaped, so the line feeds split the value. The line "s: "one" has an unclosed quote,
// "two: 2" becomes an entry, and "three"" has no colon. On reading, "a:b: 1" splits at its first
// colon, and the blanks around " padded " are trimmed.
TEST(PrefStoreTest, StringsWithLineFeedsOrOddKeysDoNotReadBack) {
  PrefStore store;
  store["s"] = std::string("one\ntwo: 2\nthree");
  const PrefStore read = LoadText(SaveText(store));
  // The string's halves become separate lines: neither is the string.
  EXPECT_EQ(read.find(std::string_view("s")), read.end());
  EXPECT_EQ(read.at("two"), PrefValue(2));

  PrefStore keys;
  keys["a:b"] = 1;
  keys[" padded "] = 2;
  const PrefStore read_keys = LoadText(SaveText(keys));
  EXPECT_EQ(read_keys.find(std::string_view("a:b")), read_keys.end());
  EXPECT_EQ(read_keys.find(std::string_view(" padded ")), read_keys.end());
  EXPECT_EQ(read_keys.at("padded"), PrefValue(2));
}

// Indexing a missing key inserts a default PrefValue, which compares equal to false.
TEST(PrefStoreTest, NewEntryStartsAsFalse) {
  PrefStore store;
  EXPECT_EQ(store["fresh"], PrefValue(false));
}

}  // namespace
}  // namespace gam::prefs
