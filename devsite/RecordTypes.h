#pragma once
// The record types the gateway answers with: one property table per type, in declared order.
#include <span>
#include <string>
#include <string_view>

#include <QJsonObject>

#include "platform/core/Value.h"

namespace cvl::devsite {

enum class Kind { Int, Number, Text };

struct Property {
    std::string_view name;
    Kind kind;
};

struct RecordType {
    std::string_view className;
    std::span<const Property> properties;

    const Property* find(std::string_view name) const;
};

extern const RecordType listingCategoryType;  // "ListingCategory", 64 properties
extern const RecordType listingType;          // "LesitingReturn", 22 properties
extern const RecordType sponsorType;          // "AdServiseGetAll", 19 properties

// A sealed typed object with every property of the type in declared order. A property the data
// lacks goes out as null (text), 0 (int) or NaN (Number); a value of another kind is converted.
Value makeRecord(const RecordType& type, const QJsonObject& data);
// The same with the type's traits made once by traitsOf, for many records.
Value makeRecord(const RecordType& type, const QJsonObject& data, const TraitsPtr& traits);
TraitsPtr traitsOf(const RecordType& type);

// The reverse: the type's properties found in an object sent by a client, by exact name.
// Unknown members are ignored. Throws std::invalid_argument for a value that fits no kind.
QJsonObject readRecord(const RecordType& type, const Object& object);

}  // namespace cvl::devsite
