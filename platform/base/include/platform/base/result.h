#pragma once

#include <string>
#include <utility>
#include <variant>

namespace wz {

// The result of work that can fail for a reason a person should read: a value, or the text that
// says what went wrong. New code returns this; the integer results stay only where a file format
// or a peer defines them.
template <typename T>
class Result {
 public:
  // Implicit, so that work returning a Result returns its value as it is.
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}

  static Result Failure(std::string error) {
    return Result(std::in_place_index<1>, std::move(error));
  }

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }
  const T& Value() const { return std::get<0>(state_); }
  T& Value() { return std::get<0>(state_); }
  const T& operator*() const { return Value(); }
  const T* operator->() const { return &Value(); }
  // Empty when the work succeeded.
  const std::string& Error() const {
    static const std::string kNone;
    return Ok() ? kNone : std::get<1>(state_);
  }

 private:
  template <size_t I, typename A>
  Result(std::in_place_index_t<I> index, A&& arg) : state_(index, std::forward<A>(arg)) {}

  std::variant<T, std::string> state_;
};

}  // namespace wz
