#pragma once
// A Number as the user reads it: the shortest decimal that reads back as the same double,
// written plainly from 0.000001 up to below 1e21 (150, 19.9, 0.5) and with an exponent
// otherwise (1e+21, 1.5e-7). No grouping, no fixed decimals; zero of either sign is "0".
// NaN gives "NaN" and the infinities "Infinity" and "-Infinity".
#include <string>

namespace cvl {

std::string numberText(double value);

}  // namespace cvl
