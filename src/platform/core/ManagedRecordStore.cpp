#include "platform/core/ManagedRecordStore.h"

#include "platform/core/ValueObject.h"

namespace cvl {

namespace {

class UnmanagedRecordStore final : public ManagedRecordStore {
public:
    Value propertyRead(ValueObject&, std::string_view, const Value& stored) override { return stored; }
    // A write that changed nothing raises nothing.
    void propertyWrite(ValueObject& record, std::string_view name, const Value& oldValue,
                       const Value& newValue) override {
        if (!oldValue.identical(newValue)) record.dispatch(std::string(name), oldValue, newValue);
    }
};

}  // namespace

ManagedRecordStore& unmanagedRecordStore() {
    static UnmanagedRecordStore store;
    return store;
}

}  // namespace cvl
