#pragma once
// How a value becomes an "int" (32-bit signed) property's value, the same from a gateway
// answer and from a write by name: a number loses its fraction and wraps at 32 bits
// (12.9 -> 12, -3.5 -> -3, 4294967297 -> 1), NaN and the infinities give 0; a boolean
// gives 1 or 0; a text that reads as a number gives that number by the same rule, any
// other text gives 0.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Value.h"

namespace cvl {

// The whole text as one decimal number ("12", "-3.5", "1e3"); no blanks, no "+", no hex.
std::optional<double> numberOfText(std::string_view text);

// A number as a 32-bit integer: truncated towards zero, then wrapped modulo 2^32.
std::int32_t int32Of(double value);

// The rule for numbers, booleans and texts; none for any other value.
std::optional<std::int32_t> int32Of(const Value& value);

}  // namespace cvl
