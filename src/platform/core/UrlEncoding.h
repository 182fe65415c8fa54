#pragma once
// Percent-encoding of a text for a URL query value.
#include <string>
#include <string_view>

namespace cvl {

// Keeps the unreserved characters (ASCII letters and digits, '-', '.', '_', '~') and writes
// every other byte of the UTF-8 text as '%' and two upper-case hexadecimal digits.
std::string percentEncode(std::string_view utf8);

}  // namespace cvl
