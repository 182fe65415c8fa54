#include "platform/core/IntRule.h"

#include <charconv>
#include <cmath>

namespace cvl {

std::optional<double> numberOfText(std::string_view s) {
    double d = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // A text beyond a double's range reads as none here; as an int it would give 0 anyway.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return d;
}

std::int32_t int32Of(double d) {
    if (!std::isfinite(d)) return 0;
    const double wrapped = std::fmod(std::trunc(d), 4294967296.0);  // exact, |wrapped| < 2^32
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped)));
}

std::optional<std::int32_t> int32Of(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Int: return *v.get<std::int32_t>();
    case Value::Kind::Number: return int32Of(*v.get<double>());
    case Value::Kind::Bool: return *v.get<bool>() ? 1 : 0;
    case Value::Kind::Text: {
        const auto d = numberOfText(*v.text());
        return d ? int32Of(*d) : 0;
    }
    default: return std::nullopt;
    }
}

}  // namespace cvl
