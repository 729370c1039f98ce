#pragma once
// The text of the error box: the failure's message with "." appended when the message is not
// empty and its last character's code is above that of "." ("!", ")", "'", ",", "-", " " and "."
// itself get nothing).

#include <string>
#include <string_view>

namespace runtime {

std::string errorBoxText(std::string_view message);

}  // namespace runtime
