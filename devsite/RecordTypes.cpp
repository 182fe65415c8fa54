/*
 * Converts between JSON objects and the typed objects of the gateway, guided by one property table
 * per type. On the way out, traitsOf turns a table into the list of sealed names and makeRecord
 * fills the slots by position, so both depend on the same table order. On the way in, readRecord
 * goes by name and fromValue checks the kind. The outward path replaces unusable data with a
 * default, while the inward path throws.
 */
#include "RecordTypes.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace cvl::devsite {
namespace {

constexpr Kind I = Kind::Int, N = Kind::Number, S = Kind::Text;

// Expands to seven text properties by joining string literals: CVL_SEVEN("title") gives "title1"
// to "title7".
#define CVL_SEVEN(p) {p "1", S}, {p "2", S}, {p "3", S}, {p "4", S}, {p "5", S}, {p "6", S}, {p "7", S}

// The size must match the entries: one too many does not compile, but one too few leaves a last
// property with an empty name. Here 5 + 7 + 2 + 21 + 21 + 1 + 7 = 64.
constexpr std::array<Property, 64> categoryProperties{{
    {"id", I}, {"root_id", I}, {"left", I}, {"right", I}, {"lang", S},
    CVL_SEVEN("title"),
    {"category_id", I}, {"featured", S},
    CVL_SEVEN("seo_description"), CVL_SEVEN("page_title"), CVL_SEVEN("friendly_url"),
    CVL_SEVEN("keywords"), CVL_SEVEN("seo_keywords"), CVL_SEVEN("content"),
    {"active_listing", I},
    CVL_SEVEN("full_friendly_url"),
}};

#undef CVL_SEVEN

constexpr std::array<Property, 22> listingProperties{{
    {"long_description1", S}, {"phone", S}, {"zip_code", S}, {"status", S}, {"description1", S},
    {"category_id", I}, {"thumb_id", I}, {"type", S}, {"image_id", I}, {"url", S},
    {"promotion_id", I}, {"hours_work", I}, {"id", I}, {"title", S}, {"level", I},
    {"listing_id", I}, {"locations", I}, {"address", S}, {"prefix", S}, {"longitude", N},
    {"latitude", N}, {"location_1", I},
}};

// Not a plain subset of the listing table: hours_work and locations are text here but integers
// there.
constexpr std::array<Property, 19> sponsorProperties{{
    {"long_description1", S}, {"phone", S}, {"zip_code", S}, {"description1", S},
    {"thumb_id", I}, {"type", S}, {"image_id", I}, {"url", S}, {"promotion_id", I},
    {"hours_work", S}, {"id", I}, {"title", S}, {"level", I}, {"locations", S},
    {"address", S}, {"prefix", S}, {"longitude", N}, {"latitude", N}, {"location_1", I},
}};

// A fraction is cut off, so 12.9 gives 12. Text that is not a whole number, null and a missing
// value give 0.
std::int32_t toInt(const QJsonValue& v) {
    if (v.isDouble()) {
        double d = v.toDouble();
        // The range is checked before the cast, because converting a double that does not fit is
        // undefined behaviour in C++.
        if (std::isfinite(d) && d >= std::numeric_limits<std::int32_t>::min() &&
            d <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(d);
        return 0;
    }
    if (v.isString()) return v.toString().toInt();
    if (v.isBool()) return v.toBool() ? 1 : 0;
    return 0;
}

Value toValue(Kind kind, const QJsonValue& v) {
    switch (kind) {
    case Kind::Int:
        return Value(toInt(v));
    case Kind::Number:
        // Numeric text is not parsed here: "46.3" gives NaN, unlike in toInt.
        return Value(v.isDouble() ? v.toDouble() : std::numeric_limits<double>::quiet_NaN());
    case Kind::Text:
        if (v.isString()) return Value(v.toString().toStdString());
        if (v.isDouble()) return Value(QString::number(v.toDouble()).toStdString());
        return Value(nullptr);
    }
    return Value(nullptr);
}

// An absent value comes back as Undefined, which readRecord leaves out, so a member without a
// value does not appear in the result.
QJsonValue fromValue(const Property& p, const Value& v) {
    if (v.isAbsent()) return QJsonValue(QJsonValue::Undefined);
    const auto fail = [&]() -> QJsonValue {
        throw std::invalid_argument(std::string(p.name) + " has a value of the wrong kind");
    };
    switch (p.kind) {
    case Kind::Int:
        if (auto* i = v.get<std::int32_t>()) return *i;
        // A whole number may also arrive as a double: 7.0 is accepted as 7, while 7.5, NaN and
        // values beyond 32 bits throw.
        if (auto* d = v.get<double>(); d && std::trunc(*d) == *d &&
                                       *d >= std::numeric_limits<std::int32_t>::min() &&
                                       *d <= std::numeric_limits<std::int32_t>::max())
            return static_cast<int>(*d);
        return fail();
    case Kind::Number:
        if (auto* i = v.get<std::int32_t>()) return double(*i);
        // JSON has no NaN or infinity, so these become null; toValue turns that null back into
        // NaN.
        if (auto* d = v.get<double>()) return std::isfinite(*d) ? QJsonValue(*d) : QJsonValue();
        return fail();
    case Kind::Text:
        if (auto* s = v.text()) return QString::fromStdString(*s);
        return fail();
    }
    return fail();
}

}  // namespace

const RecordType listingCategoryType{"ListingCategory", categoryProperties};
const RecordType listingType{"LesitingReturn", listingProperties};
const RecordType sponsorType{"AdServiseGetAll", sponsorProperties};

// The result points into the static table, so it stays valid for the whole run.
const Property* RecordType::find(std::string_view name) const {
    for (const auto& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

TraitsPtr traitsOf(const RecordType& type) {
    auto traits = std::make_shared<Traits>();
    traits->className = std::string(type.className);
    traits->dynamic = false;
    for (const auto& p : type.properties) traits->sealedNames.emplace_back(p.name);
    return traits;
}

Value makeRecord(const RecordType& type, const QJsonObject& data) { return makeRecord(type, data, traitsOf(type)); }

// The traits must come from traitsOf for the same type, since slot i is filled from property i. A
// key missing from the data reads as Undefined and gets the default of its kind.
Value makeRecord(const RecordType& type, const QJsonObject& data, const TraitsPtr& traits) {
    auto object = std::make_shared<Object>(traits);
    for (std::size_t i = 0; i < type.properties.size(); ++i) {
        const Property& p = type.properties[i];
        object->valueAt(i) = toValue(p.kind, data.value(QLatin1String(p.name)));
    }
    return Value(std::move(object));
}

QJsonObject readRecord(const RecordType& type, const Object& object) {
    QJsonObject out;
    for (const auto& [name, value] : object.members())
        if (const Property* p = type.find(name)) {
            QJsonValue v = fromValue(*p, value);
            if (!v.isUndefined()) out.insert(QString::fromUtf8(name.data(), qsizetype(name.size())), v);
        }
    return out;
}

}  // namespace cvl::devsite
