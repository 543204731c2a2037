/*
 * Keeps a label's flight as elapsed seconds between two points: Update advances and clamps it,
 * Position turns it into an eased point, Draw centres the text there, and Move restarts it.
 */
#include "screens/moving_text.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"

namespace brindlow {

MovingText::MovingText(const gam::Text& font, const std::string& text, Point start, Point end,
                       double duration)
    : font_(&font), text_(text), duration_(duration), start_(start), end_(end) {}

// Clamping holds the curve's input at 1 once the flight ends.
void MovingText::Update(double dt) { elapsed_ = std::min(elapsed_ + dt, duration_); }

void MovingText::Move(Point start, Point end, double duration) {
  start_ = start;
  end_ = end;
  duration_ = duration;
  elapsed_ = 0.0;
}

MovingText::Point MovingText::Position() const {
  // The back curve eased out passes the end by a tenth of the way and returns.
  const double e =
      gam::tween::internal::Curve<gam::tween::Interpolation::Back>::EaseOut()(elapsed_ / duration_);
  // Each axis offset is rounded on its own and added to the integer start.
  return {start_.x + gam::RoundHalfAway((end_.x - start_.x) * e),
          start_.y + gam::RoundHalfAway((end_.y - start_.y) * e)};
}

void MovingText::Draw(gam::Graphics& graphics) const {
  const Point at = Position();
  font_->Draw(graphics, text_, at.x, at.y, gam::Text::Alignment::Center);
}

}  // namespace brindlow
