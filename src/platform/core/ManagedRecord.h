#pragma once
// A record whose public reads and writes go through the managed store that holds it, or
// through unmanagedRecordStore() while none does.
#include <map>
#include <optional>
#include <string>

#include "platform/core/ManagedRecordStore.h"
#include "platform/core/ValueObject.h"

namespace cvl {

class ManagedRecord : public ValueObject {
public:
    // The store that holds the record, or none. Not owned: a store sets itself when it takes
    // the record and clears itself when it lets the record go or is destroyed.
    void setManagingStore(ManagedRecordStore* store) { store_ = store; }
    ManagedRecordStore* managingStore() const { return store_; }
    ManagedRecordStore& store() const { return store_ ? *store_ : unmanagedRecordStore(); }

    // The record's unique id. A write that changes it raises the record's change of "uid".
    const std::optional<std::string>& uid() const { return uid_; }
    void uid(std::optional<std::string> value);

    // Bookkeeping of the store that holds the record.
    std::optional<std::string> destination;
    std::map<std::string, Value> referencedIds;

private:
    ManagedRecordStore* store_ = nullptr;
    std::optional<std::string> uid_;
};

}  // namespace cvl
