#ifndef ENGINE_OVERLOADED_H_
#define ENGINE_OVERLOADED_H_

namespace gam::internal {

// One overload set out of several lambdas, to visit a variant with one
// handler per alternative.
template <typename... Handlers>
struct overloaded : Handlers... {
  using Handlers::operator()...;
};

// Spelled out because not every C++20 compiler deduces an aggregate's
// template arguments from its initialisers yet (clang 14 does not).
template <typename... Handlers>
overloaded(Handlers...) -> overloaded<Handlers...>;

}  // namespace gam::internal

#endif  // ENGINE_OVERLOADED_H_
