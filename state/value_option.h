#ifndef STATE_VALUE_OPTION_H_
#define STATE_VALUE_OPTION_H_

#include <algorithm>
#include <string>

#include "state/option.h"

namespace brindlow {

// A number from 0 to N that stops at both ends.
template <int N>
class ValueOption : public Option {
 public:
  constexpr explicit ValueOption(int value = N) : value_(value) {}

  // A bar of N characters: value times "^", then "_" for the rest.
  std::string DisplayName() const override {
    const int filled = std::clamp(value_, 0, N);
    return std::string(filled, '^') + std::string(N - filled, '_');
  }

  bool Increment() override {
    if (value_ >= N) return false;
    ++value_;
    return true;
  }

  bool Decrement() override {
    if (value_ <= 0) return false;
    --value_;
    return true;
  }

  int value_;
};

}  // namespace brindlow

#endif  // STATE_VALUE_OPTION_H_
