#ifndef STATE_OPTION_H_
#define STATE_OPTION_H_

#include <string>

namespace brindlow {

// A setting as the options screen edits it. Options live by value inside
// `Options` and are never deleted through this interface, hence the protected,
// non-virtual destructor.
class Option {
 public:
  virtual std::string DisplayName() const = 0;
  // Each step returns false, changing nothing, when it is refused.
  virtual bool Increment() = 0;
  virtual bool Decrement() = 0;

 protected:
  Option() = default;
  Option(const Option&) = default;
  Option& operator=(const Option&) = default;
  ~Option() = default;
};

}  // namespace brindlow

#endif  // STATE_OPTION_H_
