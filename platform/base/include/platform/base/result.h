#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace wz {

// The result of work that can fail for a reason a person should read: a value, or the text that
// says what went wrong. New code returns this; the integer results stay only where a file format
// or a peer defines them.
template <typename T>
class [[nodiscard]] Result {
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

// The end of work that can fail for a reason a person should read and yields nothing else.
class [[nodiscard]] Status {
 public:
  static Status Success() { return Status(); }
  static Status Failure(std::string error) { return Status(std::move(error)); }
  // The failure of work whose value was wanted, passed on by work that yields nothing.
  template <typename T>
  static Status FailureOf(const Result<T>& result) {
    return result.Ok() ? Success() : Failure(result.Error());
  }

  bool Ok() const { return !error_.has_value(); }
  explicit operator bool() const { return Ok(); }
  // Empty when the work succeeded.
  const std::string& Error() const {
    static const std::string kNone;
    return error_ ? *error_ : kNone;
  }

 private:
  Status() = default;
  explicit Status(std::string error) : error_(std::move(error)) {}

  std::optional<std::string> error_;
};

}  // namespace wz
