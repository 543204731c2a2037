/*
 * Checks the embedded controller mapping text ControllerDB::data: its byte form, its grouping by
 * platform with GUIDs unique within each platform and with expected line counts, and what SDL
 * holds after ControllerDB::AddMappings. Lines splits the text at newlines, and Parse takes the
 * GUID, name and platform from each line. The SDL test reads SDL's mapping list, builds the
 * expected result from it and the Linux lines, calls AddMappings, and compares the two lists in
 * both directions.
 */
#include "engine/controllerdb.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gam {
namespace {

// The grouping test requires the lines in exactly this order; Mapping stores the position in this
// array.
constexpr std::array<std::string_view, 5> kPlatforms = {"Windows", "Mac OS X", "Linux", "Android",
                                                        "iOS"};

struct Mapping {
  std::string guid;
  std::string name;
  int platform;  // index into kPlatforms, -1 when the line names none
  std::string line;
};

// Splits at '\n'. A final newline yields no empty trailing line, because the loop stops once the
// text is empty.
std::vector<std::string_view> Lines() {
  std::vector<std::string_view> lines;
  std::string_view text(ControllerDB::data);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);  // unterminated: the form test reports it
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

Mapping Parse(std::string_view line) {
  Mapping m{.guid = "", .name = "", .platform = -1, .line = std::string(line)};
  const std::size_t first = line.find(',');
  const std::size_t second = line.find(',', first + 1);
  m.guid = std::string(line.substr(0, first));
  m.name = std::string(line.substr(first + 1, second - first - 1));
  for (std::size_t i = 0; i < kPlatforms.size(); ++i) {
    // The platform must be the last field, followed by a comma. For example, a line ending
    // ",platform:Linux," gets 2, and a line matching none keeps -1.
    if (line.ends_with(",platform:" + std::string(kPlatforms[i]) + ",")) m.platform = i;
  }
  return m;
}

TEST(ControllerDBTest, TableIsOneTerminatedTextOfMappingLines) {
  ASSERT_GT(ControllerDB::kSize, 1u);
  // kSize counts the terminating zero byte.
  EXPECT_EQ(ControllerDB::data[ControllerDB::kSize - 1], '\0');
  // strlen stops at the first zero byte, so a match proves there is none earlier.
  EXPECT_EQ(std::strlen(ControllerDB::data), ControllerDB::kSize - 1) << "zero byte inside";
  EXPECT_EQ(ControllerDB::data[ControllerDB::kSize - 2], '\n');

  for (std::size_t i = 0; i + 1 < ControllerDB::kSize; ++i) {
    const char c = ControllerDB::data[i];
    // Only printable ASCII and newlines are allowed.
    ASSERT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7e)) << "byte " << i << " is " << int(c);
  }

  for (std::string_view line : Lines()) {
    SCOPED_TRACE(std::string(line));
    ASSERT_FALSE(line.empty());
    EXPECT_NE(line.front(), '#');
    const Mapping m = Parse(line);
    EXPECT_GE(m.platform, 0);
    const bool hex_guid =
        m.guid.size() == 32 && m.guid.find_first_not_of("0123456789abcdef") == std::string::npos;
    // A GUID is either 32 lowercase hex digits or the literal "xinput".
    EXPECT_TRUE(hex_guid || m.guid == "xinput");
    EXPECT_FALSE(m.name.empty());
  }
}

TEST(ControllerDBTest, LinesAreGroupedByPlatformInOrder) {
  // The counts of the database version in third_party/gamecontrollerdb/VERSION.
  const std::array<int, 5> kExpectedCounts = {866, 317, 734, 299, 42};
  std::array<int, 5> counts{};
  std::array<std::set<std::string>, 5> guids;
  // previous starts at 0, the first platform. Because the platform may only stay the same or rise,
  // each platform's lines form one run, in kPlatforms order.
  int previous = 0;
  for (std::string_view line : Lines()) {
    const Mapping m = Parse(line);
    ASSERT_GE(m.platform, 0) << line;
    ASSERT_GE(m.platform, previous) << "out of group: " << line;
    previous = m.platform;
    ++counts[m.platform];
    // insert reports false for a repeated GUID. The same GUID may still appear under different
    // platforms.
    EXPECT_TRUE(guids[m.platform].insert(m.guid).second) << "GUID twice: " << line;
  }
  EXPECT_EQ(counts, kExpectedCounts);
}

class ControllerDBSdlTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }

  // Every mapping SDL holds, GUID to controller name.
  static std::map<std::string, std::string> SdlMappings() {
    std::map<std::string, std::string> mappings;
    for (int i = 0; i < SDL_GameControllerNumMappings(); ++i) {
      char* text = SDL_GameControllerMappingForIndex(i);
      // Indexes that give no mapping are skipped.
      if (text == nullptr) continue;
      const Mapping m = Parse(text);
      SDL_free(text);
      // A repeated GUID keeps the last name seen.
      mappings[m.guid] = m.name;
    }
    return mappings;
  }
};

TEST_F(ControllerDBSdlTest, SdlTakesEveryLinuxLineAndNoOther) {
  std::map<std::string, std::string> expected = SdlMappings();
  ASSERT_FALSE(expected.empty()) << "SDL's own list";
  int linux_lines = 0;
  for (std::string_view line : Lines()) {
    const Mapping m = Parse(line);
    // Lines for other platforms stay out of the expected list, so their presence in SDL fails the
    // second loop.
    if (kPlatforms[m.platform] != "Linux") continue;
    ++linux_lines;
    // SDL keeps its XInput entry apart from the GUID list.
    if (m.guid == "xinput") continue;
    // Ours replaces SDL's built-in entry for the same GUID. SDL files a
    // mapping without the name checksum that GUIDs carry in bytes 2 and 3.
    expected[m.guid.substr(0, 4) + "0000" + m.guid.substr(8)] = m.name;
  }
  ASSERT_GT(linux_lines, 0);

  // Expected was taken from SDL's list before this call, so only what this call adds or replaces
  // differs.
  ControllerDB::AddMappings();

  const std::map<std::string, std::string> actual = SdlMappings();
  // Every expected GUID must be present, and with its name.
  for (const auto& [guid, name] : expected) {
    auto it = actual.find(guid);
    EXPECT_TRUE(it != actual.end() && it->second == name) << "missing " << guid << " " << name;
  }
  // Nothing beyond the expected may appear.
  for (const auto& [guid, name] : actual) {
    EXPECT_TRUE(expected.contains(guid)) << "unexpected " << guid << " " << name;
  }
}

}  // namespace
}  // namespace gam
