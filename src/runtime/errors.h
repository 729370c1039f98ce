#pragma once
// The run-time failures both programs report in their error box. Each carries the exact message
// text the box shows (before the box's own "." rule is applied).

#include <stdexcept>
#include <string>

namespace runtime {

class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number of the expected form.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// Faults of the floating-point arithmetic.
class EMathError : public Exception {
  public:
    using Exception::Exception;
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

}  // namespace runtime
