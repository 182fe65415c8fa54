/*
 * Builds a type's lookup data in one pass over its property table, then the class-wide lists from
 * the same table. Property indexes follow declared order, and slots number the validated
 * properties in that order. The per-slot vectors grow together, so one slot number fits them all.
 */
#include "valueObjects/TypeInfo.h"

#include "valueObjects/PropertyTable.h"

namespace cvl::records {

namespace {

// The names of the properties in declared order; with `only`, those it flags.
ListPtr namesList(std::span<const PropertyInfo> properties, const bool* only = nullptr) {
    auto list = std::make_shared<List>();
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (!only || only[i]) list->items.emplace_back(properties[i].name);
    return list;
}

}  // namespace

TypeInfo::TypeInfo(std::string_view entity, std::span<const PropertyInfo> props,
                   std::span<const bool> required, std::string_view identity)
    : entityName(entity), properties(props) {
    index_.reserve(props.size());
    slotOf.assign(props.size(), -1);
    for (std::size_t i = 0; i < props.size(); ++i) {
        const auto name = props[i].name;
        // The key is a view of the table's own name, so the table must outlive this object. A
        // repeated name would keep its first index.
        index_.emplace(name, std::uint16_t(i));
        if (name == identity) identityIndex = int(i);
        propertyTypes.push_back(kindName(props[i].kind));
        dependentsOnMap.push_back(std::make_shared<List>());
        // Only required strings get a slot. With a required Int, a required String, an optional
        // String and a required String, slotOf becomes [-1, 0, -1, 1] and validated [1, 3].
        if (required[i] && props[i].kind == PropertyKind::String) {
            // Read before the push below, so the size is the new slot's number.
            slotOf[i] = std::int16_t(validated.size());
            validated.push_back(std::uint16_t(i));
            isValidEvents.push_back(std::string(name) + "IsValid");
            messagesEvents.push_back(std::string(name) + "ValidationFailureMessages");
            requiredMessages.push_back(std::make_shared<const std::string>(std::string(name) + " is required"));
        }
    }
    allProperties = namesList(props);
    dataProperties = namesList(props);
    nonDerivedProperties = namesList(props);
    allAlwaysAvailableProperties = namesList(props);
    allRequiredProperties = namesList(props, required.data());
    allAssociationProperties = std::make_shared<List>();
    guardedProperties = std::make_shared<List>();
    collectionProperties = std::make_shared<List>();
    dependedOnServices = std::make_shared<List>();
    emptyArray = std::make_shared<List>();
    sourceProperties = emptyArray;
    nullStyle = std::make_shared<Object>();
}

void TypeInfo::fail(PropertyName name, std::string_view text) const {
    std::string message(name ? *name : std::string_view("null"));
    message += text;
    message += entityName;
    throw EntityError(message);
}

}  // namespace cvl::records
