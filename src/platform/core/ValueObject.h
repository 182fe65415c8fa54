#pragma once
// The interface every record of the gateway shares. The records layer fills in the rest.
#include <span>
#include <string_view>

#include "platform/core/EventSource.h"
#include "platform/core/Value.h"

namespace cvl {

enum class PropertyKind { String, Int, Number, Date, Object };

struct PropertyInfo {
    std::string_view name;
    PropertyKind kind;
};

class ValueObject : public EventSource {
public:
    ~ValueObject() override = default;

    virtual std::string_view entityName() const = 0;
    // The type's properties in declared order.
    virtual std::span<const PropertyInfo> properties() const = 0;
    // Position of a property by exact name, or -1.
    virtual int propertyIndex(std::string_view name) const = 0;
    // Public read and write by position in properties(); the write takes a value of the
    // property's kind (an absent value for an absent text, date or object).
    virtual Value readProperty(std::size_t index) const = 0;
    virtual void writeProperty(std::size_t index, const Value& value) = 0;
    // The same write, free to take the value's own text rather than a copy of it.
    virtual void takeProperty(std::size_t index, Value&& value) { writeProperty(index, value); }

    // The metadata link: the record's entity metadata, which the record makes and owns.
    // Records without metadata answer none.
    virtual MetadataPtr _model() const { return nullptr; }
    virtual void _model(MetadataPtr) {}
};

// A record class as the operation tables name it: its entity name and a factory.
struct RecordType {
    std::string_view entityName;
    RecordPtr (*create)();
};

}  // namespace cvl
