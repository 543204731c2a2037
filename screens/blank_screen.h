#ifndef SCREENS_BLANK_SCREEN_H_
#define SCREENS_BLANK_SCREEN_H_

#include "engine/screen.h"

namespace brindlow {

// A screen that shows the cleared frame and stays until the window closes.
class BlankScreen : public gam::Screen {
 public:
  bool Update(gam::Input& input, gam::Audio& audio, double dt) override;
  void Draw(gam::Graphics& graphics) const override;
};

}  // namespace brindlow

#endif  // SCREENS_BLANK_SCREEN_H_
