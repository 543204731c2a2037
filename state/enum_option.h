#ifndef STATE_ENUM_OPTION_H_
#define STATE_ENUM_OPTION_H_

#include <limits>
#include <type_traits>

#include "state/option.h"

namespace brindlow {

// An enumeration that steps round from Max to Min and back. A value outside
// Min..Max (from a hand-edited file) is kept and steps by one without
// wrapping, since only Min and Max themselves wrap.
template <typename Derived, typename Enum, Enum Min, Enum Max>
class EnumOption : public Option {
 public:
  static_assert(std::is_same_v<std::underlying_type_t<Enum>, int>);

  constexpr explicit EnumOption(Enum value = Min) : value_(value) {}

  bool Increment() override {
    const int value = static_cast<int>(value_);
    // The int's own end steps round too rather than overflow.
    if (value_ == Max || value == std::numeric_limits<int>::max()) {
      value_ = Min;
    } else {
      value_ = static_cast<Enum>(value + 1);
    }
    return true;
  }

  bool Decrement() override {
    const int value = static_cast<int>(value_);
    if (value_ == Min || value == std::numeric_limits<int>::min()) {
      value_ = Max;
    } else {
      value_ = static_cast<Enum>(value - 1);
    }
    return true;
  }

  Enum value_;
};

}  // namespace brindlow

#endif  // STATE_ENUM_OPTION_H_
