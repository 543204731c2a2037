#ifndef ENGINE_SCREEN_H_
#define ENGINE_SCREEN_H_

#include <string>

namespace gam {

class Audio;
class Graphics;
class Input;

// One screen of the game. The game owns the current screen, feeds it input and
// frame time, lets it draw, and replaces it by the screen it names when its
// Update returns false.
class Screen {
 public:
  static constexpr int kFrameRingSize = 30;

  virtual ~Screen() = default;
  // Called once when the screen becomes current, after its music has been set.
  virtual void Loader(Graphics& graphics) const;
  // True keeps the screen and draws it this frame; false leaves it.
  virtual bool Update(Input& input, Audio& audio, double dt) = 0;
  // Draws onto a frame just cleared to opaque black.
  virtual void Draw(Graphics& graphics) const = 0;
  // Asked once, after Update returned false: a screen made with new, which the
  // game takes over and deletes, or null to end the program.
  virtual Screen* NextScreen() const;
  // The content name of the music to loop while the screen is current, or
  // empty for silence.
  virtual std::string GetMusicTrack() const;

  // Records one frame time (seconds) in the ring of the last 30.
  void CountFrame(double dt);
  // Frames per second over the ring; slots not yet written count as zero time.
  double Fps() const;

 private:
  double frame_times_[kFrameRingSize] = {};
  int frame_index_ = 0;  // the slot the next frame time goes into
};

}  // namespace gam

#endif  // ENGINE_SCREEN_H_
