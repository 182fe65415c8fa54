#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace cvl {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    if (value < 0) return "-" + numberText(-value);

    // Shortest round-trip digits d1.d2...dk and exponent e: value = 0.d1...dk * 10^n, n = e + 1.
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    const std::string_view text(buf, std::size_t(end - buf));
    const std::size_t ePos = text.find('e');
    std::string digits(1, text[0]);
    if (ePos > 1) digits.append(text.substr(2, ePos - 2));  // skip "d."
    const int n = std::atoi(std::string(text.substr(ePos + 1)).c_str()) + 1;
    const int k = int(digits.size());

    if (k <= n && n <= 21) return digits + std::string(std::size_t(n - k), '0');
    if (0 < n && n <= 21) return digits.substr(0, std::size_t(n)) + "." + digits.substr(std::size_t(n));
    if (-6 < n && n <= 0) return "0." + std::string(std::size_t(-n), '0') + digits;
    const int exponent = n - 1;
    std::string out = digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    return out + "e" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

}  // namespace cvl
