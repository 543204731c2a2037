/*
 * Checks Menu as a column of labels with a gliding pointer. IndexForPos maps a point to an entry
 * by its row and label width. SetSelection starts a glide that PointerPos reads from pointer_from,
 * pointer_to and pointer_time. Click, Activate and each entry's action run the chosen entry with
 * the audio passed in. The tests drive the glide clock themselves, setting pointer_time or
 * stepping it with Advance, and the drawing tests read back pixels drawn with a font whose every
 * glyph is one solid colour naming its character.
 */
#include "screens/menu.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "tests/support/headless_audio.h"
#include "tests/support/software_renderer.h"

namespace brindlow {
namespace {

using gam::Graphics;

constexpr uint32_t kPointer = 0xFFFFFFFF;

// Every glyph of the test font is solid, its red channel the character code.
uint32_t GlyphColour(char c) { return (static_cast<uint32_t>(c) << 24) | 0x8040FF; }

// Origin (80, 96), a 16 by 16 pointer cell and 8 by 16 glyphs: labels start 16 pixels right of the
// origin at x 96, and entry i spans y 96 + 16i to 111 + 16i.
Menu TitleMenu(std::string font_image = "font.png", std::string pointer_image = "pointer.png") {
  Menu menu({80, 96}, {{0, 0, 16, 16}, std::move(pointer_image)},
            gam::Text(std::move(font_image), 8, 16));
  for (const char* label : {"Play", "Tutorial", "Options", "Quit"}) menu.AddEntry(label, [] {});
  return menu;
}

// --- Hit test ---------------------------------------------------------------

struct HitCase {
  int x, y;
  int index;
};

class MenuHitTest : public testing::TestWithParam<HitCase> {};

TEST_P(MenuHitTest, OnlyTheLabelAreaOfARowCounts) {
  const HitCase& c = GetParam();
  EXPECT_EQ(TitleMenu().IndexForPos({c.x, c.y}), c.index);
}

// A label's hit area runs from x 96 to 96 + 8 × letters inclusive: "Play" gives 96..128, so 128
// hits and 129 misses, and rows are 16 high, so y 111 is still entry 0 and 112 is entry 1.
INSTANTIATE_TEST_SUITE_P(
    TitleMenu, MenuHitTest,
    testing::Values(HitCase{96, 96, 0},     // first pixel of "Play"
                    HitCase{95, 96, -1},    // the pointer's column is not the label
                    HitCase{128, 100, 0},   // right edge of "Play" (4 letters) counts
                    HitCase{129, 100, -1},  // one past it
                    HitCase{100, 111, 0},   // last row of entry 0
                    HitCase{100, 112, 1},   // first row of entry 1
                    HitCase{100, 95, -1},   // above the menu
                    HitCase{160, 120, 1},   // "Tutorial" is 8 letters: 96..160
                    HitCase{161, 120, -1},  //
                    HitCase{100, 159, 3},   // "Quit"
                    HitCase{100, 160, -1},  // below the last entry
                    HitCase{100, 50, -1}, HitCase{-5, 96, -1}));

// An empty label has no width, so only x 96, where the inclusive right edge meets the left one,
// hits.
TEST(MenuTest, EmptyLabelIsHitOnlyOnItsLeftEdge) {
  Menu menu({80, 96}, {{0, 0, 16, 16}, "pointer.png"}, gam::Text("font.png", 8, 16));
  menu.AddEntry("", [] {});
  EXPECT_EQ(menu.IndexForPos({96, 100}), 0);
  EXPECT_EQ(menu.IndexForPos({95, 100}), -1);
  EXPECT_EQ(menu.IndexForPos({97, 100}), -1);
}

// With no entries every index is out of range, so SetSelection refuses and no point hits.
TEST(MenuTest, MenuWithoutEntriesHasNothingToHitOrSelect) {
  Menu menu({80, 96}, {{0, 0, 16, 16}, "pointer.png"}, gam::Text("font.png", 8, 16));
  EXPECT_EQ(menu.IndexForPos({96, 96}), -1);
  EXPECT_FALSE(menu.SetSelection(0));
  EXPECT_FALSE(menu.IndexValid(0));
}

// --- Selection and glide ------------------------------------------------------

TEST(MenuTest, SelectionOutsideTheEntriesChangesNothing) {
  Menu menu = TitleMenu();
  ASSERT_TRUE(menu.SetSelection(2));
  // A glide part way through, so the loop also shows that a refused selection leaves the clock and
  // both glide ends untouched.
  menu.pointer_time = 0.025;
  for (int index : {-1, 4, 100}) {
    EXPECT_FALSE(menu.SetSelection(index)) << index;
    EXPECT_EQ(menu.selection, 2);
    EXPECT_EQ(menu.pointer_time, 0.025);
    EXPECT_EQ(menu.pointer_from.y, 96);
    EXPECT_EQ(menu.pointer_to.y, 128);
  }
}

// The owner's duty: advance the glide clock while it runs.
void Advance(Menu& menu, double dt) {
  // Stops adding once the clock reaches kGlideTime, so the pointer then stays on pointer_to.
  if (menu.pointer_time < Menu::kGlideTime) menu.pointer_time += dt;
}

TEST(MenuTest, PointerGlidesLinearlyAndRestsInTheFrameTheGlideEnds) {
  Menu menu = TitleMenu();
  EXPECT_EQ(menu.PointerPos().y, 96);
  ASSERT_TRUE(menu.SetSelection(1));
  // Frames of 1/64 s: u = 0, 0.3125, 0.625, 0.9375, then over.
  const int expected[] = {96, 101, 106, 111, 112, 112};
  // By the expected rows a glide lasts 0.05 s: one 1/64 s frame is 0.3125 of it, and 16 × 0.3125 =
  // 5 puts the pointer on 101; from the fifth value on the clock is past kGlideTime and the
  // pointer rests on 112.
  for (int y : expected) {
    EXPECT_EQ(menu.PointerPos().x, 80);
    EXPECT_EQ(menu.PointerPos().y, y) << "at " << menu.pointer_time;
    Advance(menu, 1.0 / 64);
  }
}

TEST(MenuTest, NewSelectionMidGlideStartsFromWhereThePointerIs) {
  Menu menu = TitleMenu();
  ASSERT_TRUE(menu.SetSelection(1));
  // Half of the 0.05 s glide from 96 to 112 puts the pointer on 104.
  menu.pointer_time = 0.025;
  EXPECT_EQ(menu.PointerPos().y, 104);
  // The new glide runs from that 104 to entry 3 at 96 + 3 × 16 = 144 with the clock back at zero,
  // so half way it stands at 104 + 20 = 124.
  ASSERT_TRUE(menu.SetSelection(3));
  EXPECT_EQ(menu.pointer_from.y, 104);
  EXPECT_EQ(menu.pointer_to.y, 144);
  EXPECT_EQ(menu.pointer_time, 0.0);
  EXPECT_EQ(menu.PointerPos().y, 104);  // no jump
  menu.pointer_time = 0.025;
  EXPECT_EQ(menu.PointerPos().y, 124);
}

TEST(MenuTest, ReselectingTheCurrentEntryRestartsTheClockInPlace) {
  Menu menu = TitleMenu();
  ASSERT_TRUE(menu.SetSelection(2));
  // A clock far past the glide's end; reselecting still zeroes it, but both ends are 128, so every
  // point of the new glide is 128.
  menu.pointer_time = 1.0;
  ASSERT_TRUE(menu.SetSelection(2));
  EXPECT_EQ(menu.pointer_time, 0.0);
  for (double t : {0.0, 0.025, 0.05}) {
    menu.pointer_time = t;
    EXPECT_EQ(menu.PointerPos().y, 128);
  }
}

TEST(MenuTest, ResetMidGlideRestsOnTheFirstEntryAtOnce) {
  Menu menu = TitleMenu();
  ASSERT_TRUE(menu.SetSelection(3));
  // Reset puts the selection on entry 0 and the clock at kGlideTime, so the pointer shows at the
  // origin at once instead of finishing the glide to entry 3.
  menu.pointer_time = 0.01;
  menu.Reset();
  EXPECT_EQ(menu.selection, 0);
  EXPECT_EQ(menu.pointer_time, Menu::kGlideTime);
  EXPECT_EQ(menu.PointerPos().x, 80);
  EXPECT_EQ(menu.PointerPos().y, 96);
}

// --- Actions ------------------------------------------------------------------

class Owner {
 public:
  // Records "audio" only when the action got the very Audio object the test handed to the menu.
  void WithAudio(gam::Audio& audio) { calls.push_back(&audio == expected ? "audio" : "wrong"); }
  void WithoutAudio() { calls.push_back("plain"); }
  std::vector<std::string> calls;
  gam::Audio* expected = nullptr;
};

// The actions take the audio the owner passes on, so these run over a real
// mixer.
using MenuActionTest = test::HeadlessAudio<>;

// AddEntry takes three forms, a member function given the audio, a member function without it and
// a plain callable, and all are then called alike with the audio.
TEST_F(MenuActionTest, EveryFormOfEntryRunsItsOwnAction) {
  gam::Audio& audio = *audio_;
  Owner owner;
  owner.expected = &audio;
  Menu menu = TitleMenu();
  // Leaves selection at 0 and only the three entries added below.
  menu.entries.clear();
  menu.AddEntry("Resume", &owner, &Owner::WithAudio);
  menu.AddEntry("Options", &owner, &Owner::WithoutAudio);
  menu.AddEntry("Quit", [&owner] { owner.calls.push_back("function"); });
  EXPECT_EQ(menu.selection, 0);
  ASSERT_EQ(menu.entries.size(), 3u);
  EXPECT_EQ(menu.entries[1].label, "Options");
  // Run out of order, so the recorded order shows each entry runs its own action rather than one
  // picked by position.
  for (int i : {2, 0, 1}) menu.entries[i].action(audio);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"function", "audio", "plain"}));
}

TEST_F(MenuActionTest, ClickRunsTheEntryUnderThePointerWhateverWasSelected) {
  gam::Audio& audio = *audio_;
  std::vector<std::string> ran;
  Menu menu({80, 96}, {{0, 0, 16, 16}, "pointer.png"}, gam::Text("font.png", 8, 16));
  for (const char* label : {"Play", "Tutorial", "Options", "Quit"}) {
    menu.AddEntry(label, [&ran, label] { ran.push_back(label); });
  }
  ASSERT_TRUE(menu.SetSelection(3));           // keys moved down to "Quit"
  // (100, 130) lies in row (130 - 96) / 16 = 2, so the click selects "Options" and runs it,
  // replacing the key selection of "Quit".
  EXPECT_TRUE(menu.Click({100, 130}, audio));  // the mouse rests on "Options"
  EXPECT_EQ(menu.selection, 2);
  // y 170 is below the last row, which ends at 159: Click returns false and the selection stays.
  EXPECT_FALSE(menu.Click({100, 170}, audio));  // below the menu
  EXPECT_EQ(menu.selection, 2);
  // Runs the selected entry, now "Options", a second time.
  menu.Activate(audio);
  EXPECT_EQ(ran, (std::vector<std::string>{"Options", "Options"}));

  Menu empty({80, 96}, {{0, 0, 16, 16}, "pointer.png"}, gam::Text("font.png", 8, 16));
  empty.Activate(audio);  // nothing to run, nothing to crash
}

// --- Drawing ------------------------------------------------------------------

class MenuDrawTest : public test::SoftwareRendererTest {
 protected:
  void SetUp() override {
    SoftwareRendererTest::SetUp();
    // A 16 by 6 grid of 8 by 16 cells: the cell in column x / 8 and row y / 16 holds character 32
    // + 16 × row + column, painted wholly in its GlyphColour.
    font_ = WriteImage("font", 16 * 8, 6 * 16, [](int x, int y) {
      return GlyphColour(static_cast<char>(32 + y / 16 * 16 + x / 8));
    });
    pointer_ = WriteSolidImage("pointer", 16, 16, kPointer);
  }
  std::string font_;
  std::string pointer_;
};

TEST_F(MenuDrawTest, LabelsStandInRowsRightOfThePointer) {
  Menu menu({80, 96}, {{0, 0, 16, 16}, pointer_}, gam::Text(font_, 8, 16));
  const std::string labels[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
  for (const std::string& label : labels) menu.AddEntry(label, [] {});
  ASSERT_TRUE(menu.SetSelection(2));
  menu.pointer_time = Menu::kGlideTime;
  menu.Draw(graphics());
  for (int i = 0; i < 5; ++i) {
    const int y = 96 + 16 * i;
    EXPECT_EQ(Pixel(96, y), GlyphColour(labels[i][0])) << i;
    EXPECT_EQ(Pixel(104, y + 15), GlyphColour(labels[i][1])) << i;
    // Only the selected row gets the pointer; with the glide over it rests at y 96 + 2 × 16 = 128,
    // and other rows keep the cleared colour at x 80.
    EXPECT_EQ(Pixel(80, y), i == 2 ? kPointer : 0x000000FFu) << i;
  }
  // All that is drawn fits the pointer column plus the longest label, "Charlie" at 7 letters, over
  // five 16-pixel rows.
  EXPECT_EQ(LitBox(), (Graphics::Rect{80, 96, 16 + 7 * 8, 5 * 16}));
}

TEST_F(MenuDrawTest, PointerIsDrawnWhereItGlides) {
  Menu menu({112, 120}, {{0, 0, 16, 16}, pointer_}, gam::Text(font_, 8, 16));
  menu.AddEntry("A", [] {});
  menu.AddEntry("B", [] {});
  ASSERT_TRUE(menu.SetSelection(1));
  // Half way from y 120 to 136, so the 16 by 16 pointer covers x 112..127 and y 128..143.
  menu.pointer_time = 0.025;
  menu.Draw(graphics());
  EXPECT_EQ(Pixel(112, 127), 0x000000FFu);
  EXPECT_EQ(Pixel(112, 128), kPointer);
  EXPECT_EQ(Pixel(127, 143), kPointer);
}

// With no entries only the pointer's cell at the origin is lit.
TEST_F(MenuDrawTest, MenuWithoutEntriesDrawsOnlyThePointerAtItsOrigin) {
  Menu menu({80, 96}, {{0, 0, 16, 16}, pointer_}, gam::Text(font_, 8, 16));
  menu.Draw(graphics());
  EXPECT_EQ(LitBox(), (Graphics::Rect{80, 96, 16, 16}));
}

}  // namespace
}  // namespace brindlow
