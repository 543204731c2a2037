/*
 * Shows a flag as "On" or "Off"; both steps flip it and never refuse.
 */
#include "state/bool_option.h"

namespace brindlow {

std::string BoolOption::DisplayName() const { return value_ ? "On" : "Off"; }

bool BoolOption::Increment() {
  value_ = !value_;
  return true;
}

bool BoolOption::Decrement() {
  value_ = !value_;
  return true;
}

}  // namespace brindlow
