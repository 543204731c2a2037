#ifndef ENGINE_OVERLOADED_H_
#define ENGINE_OVERLOADED_H_

namespace gam::internal {

// One overload set out of several lambdas, to visit a variant with one
// handler per alternative.
template <typename... Handlers>
struct overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace gam::internal

#endif  // ENGINE_OVERLOADED_H_
