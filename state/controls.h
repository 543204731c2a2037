#ifndef STATE_CONTROLS_H_
#define STATE_CONTROLS_H_

#include <string>

#include "state/enum_option.h"

namespace brindlow {

// How direction buttons act on the board: Direct moves the veggie beside the
// empty cell that way, Reversed moves the empty cell that way, Cursor moves
// the board cursor (and A slides the line between it and the empty cell).
enum class ControlsValue : int { Direct = 0, Reversed = 1, Cursor = 2 };

class Controls
    : public EnumOption<Controls, ControlsValue, ControlsValue::Direct, ControlsValue::Cursor> {
 public:
  using EnumOption::EnumOption;

  std::string DisplayName() const override;
};

}  // namespace brindlow

#endif  // STATE_CONTROLS_H_
