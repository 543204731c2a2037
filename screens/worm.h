#ifndef SCREENS_WORM_H_
#define SCREENS_WORM_H_

#include <cstdint>
#include <random>
#include <string>

#include "engine/audio.h"
#include "engine/box.h"
#include "engine/graphics.h"
#include "engine/sprite.h"
#include "engine/spritemap.h"
#include "engine/text.h"

namespace brindlow {

// The tutorial's guide: a worm four cells long that blinks after random
// pauses, ripples, and types its lines into a speech bubble above its head
// at ten characters a second, chirping a talk sample as they appear.
class Worm {
 public:
  // Bubble glyphs, in pixels.
  static constexpr int kGlyphWidth = 6;
  static constexpr int kGlyphHeight = 8;
  static constexpr double kCharTime = 0.1;   // seconds per revealed character
  static constexpr double kBlinkTime = 0.2;  // seconds the eyes take to close and open

  // Blink pauses and talk samples come from an engine seeded with `seed`.
  explicit Worm(std::uint32_t seed);
  // The same worm drawn from other images laid out alike.
  Worm(std::uint32_t seed, gam::SpriteMap sprites, gam::Box bubble, gam::Sprite tail,
       gam::Text font);

  // Starts typing a new line; "\n" breaks it. The blink and ripple run on.
  void Say(std::string text);
  // Takes the line away, and with it the bubble.
  void Quiet();

  void Update(gam::Audio& audio, double dt);
  // Update without the audio: advances the clocks and returns the talk sample
  // this frame plays, or an empty name.
  std::string Advance(double dt);

  // With the head's top-left corner at (x, y); the bubble floats above it.
  void Draw(gam::Graphics& graphics, int x, int y) const;
  void DrawSpeechBubble(gam::Graphics& graphics, int x, int y) const;

  int GetBlinkFrame() const;
  int GetMouthFrame() const;

 private:
  gam::SpriteMap sprites_;
  gam::Box bubble_;
  gam::Sprite tail_;
  gam::Text font_;
  double blink_time_ = 0.0;  // negative while waiting for the next blink

 public:
  // The tutorial finishes a line at once by setting this to kCharTime times
  // the text's length.
  double talk_time_ = 0.0;  // seconds since the line was set

 private:
  double wave_time_ = 0.0;
  int wave_[4] = {};  // pixel shifts of the head and the body, 0 or 1 each
  std::mt19937 rng_;

 public:
  bool talking_ = false;  // the line is still being revealed

 private:
  std::string text_;  // empty: no bubble
  int longest_line_ = 0;
  int line_count_ = 0;
};

}  // namespace brindlow

#endif  // SCREENS_WORM_H_
