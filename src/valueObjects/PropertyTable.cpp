/*
 * Converts a Value to the stored form of a property's kind; on false the output is left untouched,
 * so callers must test the answer before using it.
 */
#include "valueObjects/PropertyTable.h"

#include "platform/core/IntRule.h"

namespace cvl::records {

bool take(const Value& v, std::optional<std::string>& out) {
    if (const auto* s = v.text()) out = *s;
    else if (v.isAbsent()) out = std::nullopt;
    else return false;
    return true;
}

bool take(const Value& v, std::int32_t& out) {
    const auto i = int32Of(v);
    if (i) out = *i;
    return i.has_value();
}

bool take(const Value& v, double& out) {
    // A text or an absent value is refused: "12" written by index leaves a Number unchanged,
    // though an Int would take it as 12.
    if (const auto* d = v.get<double>()) out = *d;
    else if (const auto* i = v.get<std::int32_t>()) out = *i;
    else if (const auto* b = v.get<bool>()) out = *b ? 1 : 0;
    else return false;
    return true;
}

bool take(const Value& v, DatePtr& out) {
    if (const auto* d = v.get<DatePtr>()) out = *d;
    else if (v.isAbsent()) out = nullptr;
    else return false;
    return true;
}

}  // namespace cvl::records
