/*
 * Names the display setting; a stored value other than 0 or 1 shows "Unknown".
 */
#include "state/display.h"

namespace brindlow {

std::string Display::DisplayName() const {
  switch (value_) {
    case DisplayValue::Windowed:
      return "Windowed";
    case DisplayValue::Fullscreen:
      return "Fullscreen";
  }
  return "Unknown";
}

}  // namespace brindlow
