#pragma once
// What a record type's table gives at run time, built once per type and shared by all its
// records and metadata objects: the name index, the metadata's class-wide lists and maps,
// and the names and messages of the validated properties.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/EntityMetadata.h"
#include "platform/core/ValueObject.h"

namespace cvl::records {

class TypeInfo {
public:
    TypeInfo(std::string_view entityName, std::span<const PropertyInfo> properties,
             std::span<const bool> required, std::string_view identity);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    // Position of a property by exact name, or -1.
    int find(std::string_view name) const {
        auto it = index_.find(name);
        return it == index_.end() ? -1 : int(it->second);
    }
    int find(PropertyName name) const { return name ? find(*name) : -1; }
    // The metadata's error: the name (absent joins as "null"), the text, the entity name.
    [[noreturn]] void fail(PropertyName name, std::string_view text) const;

    std::string_view entityName;
    std::span<const PropertyInfo> properties;
    int identityIndex = -1;  // the property of the identity map, or none

    // Validated properties: required texts, in declared order.
    std::vector<std::uint16_t> validated;            // slot -> property index
    std::vector<std::int16_t> slotOf;                // property index -> slot, or -1
    std::vector<std::string> isValidEvents;          // slot -> "{p}IsValid"
    std::vector<std::string> messagesEvents;         // slot -> "{p}ValidationFailureMessages"
    std::vector<std::shared_ptr<const std::string>> requiredMessages;  // slot -> "{p} is required"

    // The metadata's class-wide values.
    ListPtr allProperties, dataProperties, nonDerivedProperties, allAlwaysAvailableProperties;
    ListPtr allRequiredProperties;
    ListPtr allAssociationProperties, guardedProperties, collectionProperties, dependedOnServices;
    ListPtr emptyArray;
    ListPtr sourceProperties;  // emptyArray itself
    ObjectPtr nullStyle;
    std::vector<ListPtr> dependentsOnMap;        // property index -> its dependants (none)
    std::vector<std::string_view> propertyTypes;  // property index -> kind name

private:
    std::unordered_map<std::string_view, std::uint16_t> index_;
};

}  // namespace cvl::records
