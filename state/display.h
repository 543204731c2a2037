/*
 * The window mode setting: an enumeration option that steps round between Windowed and Fullscreen,
 * with a name for the options screen.
 */
#ifndef STATE_DISPLAY_H_
#define STATE_DISPLAY_H_

#include <string>

#include "state/enum_option.h"

namespace brindlow {

// Fullscreen is desktop fullscreen.
enum class DisplayValue : int { Windowed = 0, Fullscreen = 1 };

class Display
    : public EnumOption<Display, DisplayValue, DisplayValue::Windowed, DisplayValue::Fullscreen> {
 public:
  using EnumOption::EnumOption;

  std::string DisplayName() const override;
};

}  // namespace brindlow

#endif  // STATE_DISPLAY_H_
