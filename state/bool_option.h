/*
 * A true/false setting for the options screen; it lives by value inside Options, which reads and
 * writes value_ directly.
 */
#ifndef STATE_BOOL_OPTION_H_
#define STATE_BOOL_OPTION_H_

#include <string>

#include "state/option.h"

namespace brindlow {

class BoolOption : public Option {
 public:
  constexpr explicit BoolOption(bool value = false) : value_(value) {}

  std::string DisplayName() const override;
  // Both steps toggle the value.
  bool Increment() override;
  bool Decrement() override;

  bool value_;
};

}  // namespace brindlow

#endif  // STATE_BOOL_OPTION_H_
