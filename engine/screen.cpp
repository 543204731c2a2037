/*
 * Default hooks do nothing; the frame-time ring overwrites its oldest slot in turn.
 */
#include "engine/screen.h"

namespace gam {

void Screen::Loader(Graphics&) const {}

Screen* Screen::NextScreen() const { return nullptr; }

std::string Screen::GetMusicTrack() const { return std::string(); }

void Screen::CountFrame(double dt) {
  frame_times_[frame_index_] = dt;
  frame_index_ = (frame_index_ + 1) % kFrameRingSize;
}

double Screen::Fps() const {
  double total = 0.0;
  for (double t : frame_times_) total += t;
  // Thirty frames of 0.02 s sum to 0.6 s, giving 50.
  return kFrameRingSize / total;
}

}  // namespace gam
