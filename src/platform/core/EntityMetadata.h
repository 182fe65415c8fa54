#pragma once
// The companion of every record: answers questions about the record's type by property name,
// reads and writes its properties by name and serves its validity. Raises property-change
// events (source: the metadata) for its own changing properties.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Value.h"

namespace cvl {

class Validator;

// The error of by-name access: carries only its message text.
class EntityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A property name as the by-name operations take it; an absent name joins as "null".
using PropertyName = std::optional<std::string_view>;

class EntityMetadata : public EventSource {
public:
    ~EntityMetadata() override = default;

    virtual std::string_view getEntityName() const = 0;

    // Class-wide lists of property names (texts), handed out as the very same objects.
    virtual ListPtr getProperties() const = 0;
    virtual ListPtr getAssociationProperties() const = 0;
    virtual ListPtr getRequiredProperties() const = 0;
    virtual ListPtr getDataProperties() const = 0;
    virtual ListPtr getSourceProperties() const = 0;
    virtual ListPtr getNonDerivedProperties() const = 0;
    virtual ListPtr getGuardedProperties() const = 0;
    virtual ListPtr getUnguardedProperties() const = 0;
    virtual ListPtr getDependants(PropertyName name) const = 0;
    virtual ListPtr getDependedOnServices() const = 0;
    virtual ListPtr getCollectionProperties() const = 0;
    virtual std::string getCollectionBase(PropertyName name) const = 0;
    virtual std::string_view getPropertyType(PropertyName name) const = 0;
    // A new list of the available property names on each call.
    virtual std::vector<std::string_view> getAvailableProperties() const = 0;

    // The record's property through its public read and write.
    virtual Value getValue(PropertyName name) const = 0;
    virtual void setValue(PropertyName name, const Value& value) = 0;

    virtual std::optional<std::string> getMappedByProperty(PropertyName name) const = 0;
    virtual std::int32_t getPropertyLength(PropertyName name) const = 0;
    virtual bool isAvailable(PropertyName name) const = 0;
    // A new object on each call: "id" -> the record's id for types with an identity.
    virtual ObjectPtr getIdentityMap() const = 0;

    // The record's validity, computed on first demand.
    virtual ListPtr invalidConstraints() = 0;
    virtual ListPtr validationFailureMessages() = 0;
    virtual ListPtr getDependantInvalidConstraints(PropertyName propertyName) = 0;
    virtual bool isValid() = 0;

    // The per-property members, by property name.
    virtual ObjectPtr style(PropertyName name) const = 0;                  // {p}Style
    virtual ObjectPtr getStyle(PropertyName name) const = 0;               // absent for every name
    virtual const Validator* validator(PropertyName name) const = 0;       // {p}Validator, or none
    virtual bool propertyIsValid(PropertyName name) = 0;                   // {p}IsValid
    virtual ListPtr propertyValidationFailureMessages(PropertyName name) = 0;  // {p}ValidationFailureMessages
    virtual void invalidateDependentOn(PropertyName name) = 0;             // invalidateDependentOn{P}
    virtual ListPtr getPropertyValidationFailureMessages(PropertyName name) = 0;

    // Raises a change from the metadata: the record's validity changes go through here.
    void fireChangeEvent(std::string name, Value oldValue, Value newValue) {
        dispatch(std::move(name), std::move(oldValue), std::move(newValue));
    }

    // For the record only: its watcher on a property fired; its check of a property ran.
    virtual void invalidateDependentOnIndex(std::size_t propertyIndex) = 0;
    virtual void markCheckRan(std::size_t propertyIndex) = 0;
};

}  // namespace cvl
