#ifndef SCREENS_MOVING_TEXT_H_
#define SCREENS_MOVING_TEXT_H_

#include <string>

#include "engine/graphics.h"
#include "engine/text.h"

namespace brindlow {

// A line of text that flies from one point to another, overshoots a little
// and settles, drawn centred on where it is.
class MovingText {
 public:
  struct Point {
    int x;
    int y;
  };

  // The font is not copied: it must outlive the label. `duration` is in
  // seconds and above 0.
  MovingText(const gam::Text& font, const std::string& text, Point start, Point end,
             double duration);

  void Update(double dt);
  void Draw(gam::Graphics& graphics) const;
  // A new flight from `start`.
  void Move(Point start, Point end, double duration);

  // Where the text is centred now.
  Point Position() const;

 private:
  const gam::Text* font_;
  std::string text_;
  double elapsed_ = 0.0;  // seconds, never above duration_
  double duration_;       // seconds
  Point start_;
  Point end_;
};

}  // namespace brindlow

#endif  // SCREENS_MOVING_TEXT_H_
