/*
 * Shows the end of a finished run in three states. While sliding in, only slide_ advances. While
 * showing, a statistic appears every kStatInterval seconds with a menu bump and the snail crawls,
 * and A, B or Start either reveal every statistic at once or begin the fade to opaque, after which
 * Update returns false.
 */
#include "screens/win_screen.h"

#include <cmath>
#include <utility>

#include "screens/clock_text.h"
#include "screens/feedback.h"
#include "screens/title_screen.h"

namespace brindlow {
namespace {

using Button = gam::Input::Button;

constexpr gam::Graphics::Point kTitlePos = {16, 8};
constexpr gam::Graphics::Point kFencePos = {0, 96};
constexpr int kSnailCell = 2;
// From (255, 120) the snail takes (224 - 120) / 0.42 ≈ 248 seconds to pass the bottom, is then
// near x = -57, and starts over.
constexpr double kSnailSpeedX = -1.26;  // pixels per second
constexpr double kSnailSpeedY = 0.42;
constexpr float kSnailBottom = 224.0f;  // past this the snail starts over
constexpr int kStatsTop = 72;
constexpr int kStatsMargin = 40;
constexpr int kPromptAboveBottom = 32;

}  // namespace

std::string WinScreen::FormatTime(double seconds) { return ClockText(seconds); }

// stats_ is declared after game_state_, so it reads the moved-in state, not the moved-from
// argument.
WinScreen::WinScreen(GameState state)
    : game_state_(std::move(state)),
      stats_{{"Time Spent:", FormatTime(game_state_.time)},
             {"Veggies Moved:", std::to_string(game_state_.moves)},
             {"Bonks:", std::to_string(game_state_.bonks)},
             {"Waffles:", std::to_string(game_state_.waffles)},
             {"Breakups:", std::to_string(game_state_.breaks)}} {
  slide_.Start({0, 256}, {0, 0});
}

WinScreen::~WinScreen() = default;

bool WinScreen::Update(gam::Input& input, gam::Audio& audio, double dt) {
  clock_ += dt;
  switch (state_) {
    case State::SlidingIn:
      slide_.time += dt;
      if (slide_.Done()) state_ = State::Showing;
      return true;
    case State::Showing:
      if (input.pressed_.contains(Button::A)) HandleSelect(input, audio);
      if (input.pressed_.contains(Button::B)) HandleCancel(input, audio);
      if (input.pressed_.contains(Button::Start)) HandleSelect(input, audio);
      UpdateSnail(dt);
      UpdateStats(input, audio, dt);
      return true;
    case State::FadingOut:
      fade_.time += dt;
      // Alpha is fully opaque once the fade is done; returning false then ends the screen.
      return !fade_.Done();
  }
  return true;
}

void WinScreen::HandleSelect(gam::Input& /*input*/, gam::Audio& /*audio*/) {
  // A second button in the same frame finds the fade running already.
  if (state_ != State::Showing) return;
  if (!AllShown()) {
    // Everything appears at once, and only the next press starts the fade.
    stats_shown_ = stats_.size();
    return;
  }
  state_ = State::FadingOut;
  fade_.Start(true);
}

void WinScreen::HandleCancel(gam::Input& input, gam::Audio& audio) { HandleSelect(input, audio); }

void WinScreen::UpdateSnail(double dt) {
  snail_x_ = static_cast<float>(static_cast<double>(snail_x_) + kSnailSpeedX * dt);
  snail_y_ = static_cast<float>(static_cast<double>(snail_y_) + kSnailSpeedY * dt);
  if (snail_y_ > kSnailBottom) {
    snail_x_ = kSnailStartX;
    snail_y_ = kSnailStartY;
  }
}

void WinScreen::UpdateStats(gam::Input& input, gam::Audio& audio, double dt) {
  if (AllShown()) return;
  stat_time_ += dt;
  // One per frame at most; the remainder carries over, keeping the cadence.
  if (stat_time_ > kStatInterval) {
    // With frames of 0.3 seconds the clock reaches 0.6, reveals one statistic and keeps 0.1.
    // Exactly 0.5 waits a frame, because the test is strict.
    stat_time_ -= kStatInterval;
    ++stats_shown_;
    MenuBump(input, audio);
  }
}

void WinScreen::Draw(gam::Graphics& graphics) const {
  // The finished run's landscape, standing still.
  hills_.Draw(graphics, game_state_.time);
  layer_.Draw(graphics, slide_.Offset(), [this](gam::Graphics& g) { DrawEnding(g); });
  // fade_ starts at rest while clearing (time equal to duration), so this rectangle is transparent
  // until Start(true) resets the clock.
  fade_.Draw(graphics);
}

void WinScreen::DrawEnding(gam::Graphics& graphics) const {
  const int bob = HeadingBob(clock_);
  titles_.Draw(graphics, kTitlePos.x, kTitlePos.y + bob);
  fence_.Draw(graphics, kFencePos.x, kFencePos.y);
  snail_.Draw(graphics, kSnailCell, static_cast<int>(snail_x_), static_cast<int>(snail_y_));
  DrawStats(graphics);
  // The prompt shows during the first half of each second of clock_.
  if (AllShown() && std::fmod(clock_, 1.0) < 0.5) {
    const gam::Graphics::Config& config = graphics.config();
    font_.Draw(graphics, "Press any key", config.width / 2, config.height - kPromptAboveBottom,
               gam::Text::Alignment::Center);
  }
}

void WinScreen::DrawStats(gam::Graphics& graphics) const {
  const int line_height = font_.glyphs().tile_height;
  // Names start 40 pixels from the left and values end 40 pixels from the right, one font line
  // apart from y = 72.
  const int right = graphics.config().width - kStatsMargin;
  for (size_t i = 0; i < stats_shown_; ++i) {
    const int y = kStatsTop + static_cast<int>(i) * line_height;
    font_.Draw(graphics, stats_[i].name, kStatsMargin, y, gam::Text::Alignment::Left);
    font_.Draw(graphics, stats_[i].value, right, y, gam::Text::Alignment::Right);
  }
}

gam::Screen* WinScreen::NextScreen() const {
  return new TitleScreen(game_state_, TitleScreen::Transition::FadeIn);
}

std::string WinScreen::GetMusicTrack() const { return "springtime.ogg"; }

}  // namespace brindlow
