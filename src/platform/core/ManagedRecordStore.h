#pragma once
// What a managed record hands its public reads and writes to.
#include <string_view>

#include "platform/core/Value.h"

namespace cvl {

class ValueObject;

class ManagedRecordStore {
public:
    virtual ~ManagedRecordStore() = default;
    // The value the property reads as, given the value in the record's storage.
    virtual Value propertyRead(ValueObject& record, std::string_view name, const Value& stored) = 0;
    // Called after the record stored the new value; raises the record's change event.
    virtual void propertyWrite(ValueObject& record, std::string_view name, const Value& oldValue,
                               const Value& newValue) = 0;
};

// The store behaviour for records that no store holds: reads answer the stored value, writes
// raise the change event on the record.
ManagedRecordStore& unmanagedRecordStore();

}  // namespace cvl
