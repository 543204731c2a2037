/*
 * Draws the play screen in layers: the hills, the optional timer, and the board layer shifted by
 * the current slide. The front now-playing notice appears only when music is on, and the fade goes
 * on top. The board layer holds the board, its title, the pause menu, the victory words and one
 * hint box. Moving the layer therefore carries all of them through the intros and outros together.
 * It also picks the victory words.
 */
#include <algorithm>
#include <string>

#include "screens/clock_text.h"
#include "screens/game_screen.h"

namespace brindlow {
namespace {

constexpr int kTitleX = 152;  // centre of every board
constexpr int kHintBoxTop = 180;

}  // namespace

std::string GameScreen::TimerText(double time) { return ClockText(time); }

void GameScreen::Draw(gam::Graphics& graphics) const {
  if (state_ == State::OptionsOpen) {
    // While the options are open, only their screen is drawn.
    if (options_screen_ != nullptr) options_screen_->Draw(graphics);
    return;
  }
  hills_.Draw(graphics, time_);
  if (game_state_.options.timer.value_) DrawTimer(graphics);
  layer_.Draw(graphics, slide_.Offset(), [this](gam::Graphics& g) { DrawGame(g); });
  if (!toasts_.empty() && game_state_.options.music.value_ != 0) toasts_.front().Draw(graphics);
  fade_.Draw(graphics);
}

void GameScreen::DrawGame(gam::Graphics& graphics) const {
  const Point origin = GetGardenPos();
  const bool paused = PausedLook();
  renderer_.Draw(garden_, graphics, origin.x, origin.y, paused, game_state_.options);
  // The title sits 32 pixels above the board's top edge.
  const int title_y = origin.y - 32;
  if (paused) {
    font_.Draw(graphics, "Paused", kTitleX, title_y, gam::Text::Alignment::Center);
    pause_menu_.Draw(graphics);
  } else {
    font_.Draw(graphics, "Level " + std::to_string(garden_.level()), kTitleX, title_y,
               gam::Text::Alignment::Center);
  }
  for (const MovingText& text : texts_) text.Draw(graphics);
  DrawHints(graphics);
}

void GameScreen::DrawHints(gam::Graphics& graphics) const {
  // At most one hint, the first that applies.
  if (time_ > 5.0 && !has_moved_) {
    const bool cursor = game_state_.options.controls.value_ == ControlsValue::Cursor;
    DrawHint(graphics,
             cursor ? "Move cursor: " : "Move veggies: ", static_cast<int>(time_ * 2.0) % 4);
  } else if (time_ > 10.0 && !has_slid_) {
    DrawHint(graphics, "Slide veggies: ", 4);
  } else if (solved_time_ > 5.0) {
    // Cycles through the A, B and Start icons; solved_time_ only grows while
    // a level waits, so the product stays small.
    DrawHint(graphics, "Next level: ", static_cast<int>(std::min(solved_time_, 1e6) * 2.0) % 3 + 4);
  }
}

void GameScreen::DrawHint(gam::Graphics& graphics, std::string_view text, int icon) const {
  // The controller icons are one row below the keyboard icons, so the index moves by one row's
  // width.
  if (pad_icons_) icon += inputs_.columns;
  const int glyph_width = small_font_.glyphs().tile_width;
  const int glyph_height = small_font_.glyphs().tile_height;
  // The box fits the text plus one icon, centred on kTitleX, with 4 pixels of margin on each side.
  // With 6-pixel glyphs and 16-pixel icons, "Slide veggies: " is 15 × 6 + 16 = 106 wide, so its
  // box runs from x 95 to 209.
  const int width = static_cast<int>(text.size()) * glyph_width + inputs_.tile_width;
  const int half = width / 2;
  const gam::Graphics::Point top_left{kTitleX - 4 - half, kHintBoxTop};
  const gam::Graphics::Point bottom_right{kTitleX + 4 + width - half,
                                          kHintBoxTop + 4 + inputs_.tile_height};
  graphics.DrawRect(top_left, bottom_right, 0x00000080, true);
  graphics.DrawRect(top_left, bottom_right, 0xFFFFFFFF, false);
  small_font_.Draw(graphics, text, kTitleX - half,
                   kHintBoxTop + 3 + (inputs_.tile_height - glyph_height) / 2,
                   gam::Text::Alignment::Left);
  inputs_.Draw(graphics, icon, kTitleX - half + width - inputs_.tile_width, kHintBoxTop + 2);
}

void GameScreen::DrawTimer(gam::Graphics& graphics) const {
  font_.Draw(graphics, TimerText(time_), 4, graphics.config().height - 20,
             gam::Text::Alignment::Left);
}

void GameScreen::AddVictoryWords() {
  // A single draw picks both words. Since 8 and 7 differ, the pairs of noun and verb do not repeat
  // in step.
  const std::uint32_t r = misc_rng_();
  const std::string noun(kNouns[r % kNouns.size()]);
  const std::string verb = std::string(kVerbs[r % kVerbs.size()]) + "!";
  // The noun flies in from off the left edge and the verb from off the right, and both stop at the
  // centre.
  texts_.emplace_back(font_, noun, MovingText::Point{-104, 128}, MovingText::Point{kTitleX, 128},
                      kMessageTime);
  texts_.emplace_back(font_, verb, MovingText::Point{408, 144}, MovingText::Point{kTitleX, 144},
                      kMessageTime);
}

}  // namespace brindlow
