/*
 * Animates the talking worm and its speech bubble. Say stores a line and measures it for the
 * bubble. Advance, run by Update each frame, times blinks, reveals the line one character per
 * kCharTime with a random talk sample, and sets four wave flags. Draw builds the body, head, eyes
 * and mouth from that state, and the bubble with the revealed part while text_ is set. One rng_
 * feeds both blinks and samples.
 */
#include "screens/worm.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brindlow {

namespace {

// Worm cells, by role.
constexpr int kHeadTop = 0;
constexpr int kHeadBottom = 4;
constexpr int kEyesOpen = 1;
constexpr int kEyesHalf = 2;
constexpr int kEyesShut = 3;
constexpr int kMouthTalkOne = 5;
constexpr int kMouthTalkTwo = 6;
constexpr int kMouthSilent = 7;
constexpr int kBodyTop = 8;
constexpr int kBodyBottom = 12;
constexpr int kCell = 16;

// The bubble's ink: the font's white turned near-black.
constexpr double kInkRed = 0.0781;
constexpr double kInkGreen = 0.0625;
constexpr double kInkBlue = 0.0742;

constexpr double kWaveSpeed = 2.4;  // radians per second
constexpr double kWavePhase = 6.0;  // radians between neighbouring parts

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

// Delegates with the default sheets and the small font; the second constructor lets other art be
// passed in.
Worm::Worm(std::uint32_t seed)
    : Worm(seed, {"woym.png", 4, kCell, kCell}, {"speech.png", 8, 8}, {{24, 0, 8, 8}, "speech.png"},
           gam::Text("smallfont.png", kGlyphWidth, kGlyphHeight)) {}

Worm::Worm(std::uint32_t seed, gam::SpriteMap sprites, gam::Box bubble, gam::Sprite tail,
           gam::Text font)
    : sprites_(std::move(sprites)),
      bubble_(std::move(bubble)),
      tail_(std::move(tail)),
      font_(std::move(font)),
      rng_(seed) {}

void Worm::Say(std::string text) {
  text_ = std::move(text);
  talking_ = true;
  talk_time_ = 0.0;
  // A final line break counts a further, empty line.
  longest_line_ = 0;
  line_count_ = 1;
  int line_length = 0;
  for (char c : text_) {
    if (c == '\n') {
      ++line_count_;
      line_length = 0;
    } else {
      longest_line_ = std::max(longest_line_, ++line_length);
    }
  }
}

void Worm::Quiet() {
  text_.clear();
  talking_ = false;
}

void Worm::Update(gam::Audio& audio, double dt) {
  const std::string sample = Advance(dt);
  if (!sample.empty()) audio.PlaySample(sample);
}

std::string Worm::Advance(double dt) {
  // The engine is drawn from in this order (blink pause, then talk sample),
  // so a seed and the frame times decide everything the worm does.
  blink_time_ += dt;
  if (blink_time_ > kBlinkTime) {
    // A negative clock is the open-eyed pause before the next blink, 1 to 6 seconds. GetBlinkFrame
    // reads the clock from 0 upward as half, shut, then half again.
    blink_time_ = -std::uniform_real_distribution<double>(1.0, 6.0)(rng_);
  }

  std::string sample;
  if (talking_) {
    const double old = talk_time_;
    talk_time_ += dt;
    // A frame taking talk_time_ from 2.5 to 4.2 character times gives shown_before 2 and shown 4,
    // so only text_[3] is tested.
    const auto shown_before = static_cast<long long>(std::floor(old / kCharTime));
    const auto shown = static_cast<long long>(std::floor(talk_time_ / kCharTime));
    const auto length = static_cast<long long>(text_.size());
    // Only the last character a frame reveals speaks, so a long frame never
    // stacks samples.
    if (shown > shown_before && shown <= length && !IsBlank(text_[shown - 1])) {
      sample = "talk.wav";
      // Inserting after "talk" names one of talk0.wav to talk6.wav.
      sample.insert(4, std::to_string(std::uniform_int_distribution<int>(0, 6)(rng_)));
    }
    // Talking stops one character time after the last character appears.
    if (shown > length) talking_ = false;
  }

  wave_time_ += dt;
  const double a = kWaveSpeed * wave_time_;
  // Each flag is 1 while its sine is positive. The cycle lasts 2π / 2.4 ≈ 2.6 seconds, with the
  // parts 6 radians apart.
  for (int k = 0; k < 4; ++k) wave_[k] = std::sin(a + kWavePhase * k) > 0.0 ? 1 : 0;
  return sample;
}

int Worm::GetBlinkFrame() const {
  if (blink_time_ < 0.0) return kEyesOpen;
  if (blink_time_ < 1.0 / 15.0) return kEyesHalf;
  if (blink_time_ < 2.0 / 15.0) return kEyesShut;
  return kEyesHalf;
}

int Worm::GetMouthFrame() const {
  if (!talking_) return kMouthSilent;
  return std::fmod(talk_time_, 2.0 * kCharTime) <= kCharTime ? kMouthTalkTwo : kMouthTalkOne;
}

void Worm::Draw(gam::Graphics& graphics, int x, int y) const {
  // Column 0 sways sideways; columns 2 and 3 rise, the tail end the most.
  const int dx[4] = {wave_[1], 0, 0, 0};
  const int dy[4] = {0, 0, -wave_[2], -(wave_[2] + wave_[3])};
  for (int i = 0; i < 4; ++i) {
    const int cx = x + kCell * i + dx[i];
    const int cy = y + dy[i];
    // Body cells come before the head, so the head is drawn on top where they overlap.
    sprites_.Draw(graphics, kBodyTop + i, cx, cy + kCell);
    sprites_.Draw(graphics, kBodyBottom + i, cx, cy + 2 * kCell);
  }
  const int hx = x + wave_[0];
  sprites_.Draw(graphics, kHeadTop, hx, y);
  sprites_.Draw(graphics, kHeadBottom, hx, y + kCell);
  sprites_.Draw(graphics, GetBlinkFrame(), hx, y);
  sprites_.Draw(graphics, GetMouthFrame(), hx, y);
  if (!text_.empty()) DrawSpeechBubble(graphics, x, y);
}

void Worm::DrawSpeechBubble(gam::Graphics& graphics, int x, int y) const {
  const int w = longest_line_ * font_.glyphs().tile_width + 8;
  const int h = line_count_ * font_.glyphs().tile_height + 16;
  // The bubble is centred on x + 4 with its bottom 2 pixels above y; w adds 4 pixels on either
  // side of the longest line.
  const int bx = x + 4 - w / 2;
  const int by = y - 2 - h;
  bubble_.Draw(graphics, bx, by, w, h);
  tail_.Draw(graphics, x - 4, y - 6);

  // Clamped because talk_time_ runs past the line's end before talking stops.
  const auto shown = std::clamp(static_cast<long long>(std::floor(talk_time_ / kCharTime)), 0LL,
                                static_cast<long long>(text_.size()));
  gam::Graphics::DrawCommand ink =
      font_.Draw(graphics, std::string_view(text_).substr(0, static_cast<size_t>(shown)), bx + 5,
                 by + 8, gam::Text::Alignment::Left);
  ink.params.red *= kInkRed;
  ink.params.green *= kInkGreen;
  ink.params.blue *= kInkBlue;
}

}  // namespace brindlow
