/*
 * Gives the remoting tests a record whose values live in an array that runs parallel to its
 * property table. Reads and writes by index pass through the record's store, which can see or
 * replace what is read and is told of each write. Names are turned into indexes by propertyIndex.
 */
#pragma once
// A small managed record type for the remoting tests: one property of each kind, read and
// written through the store that holds it.
#include <array>
#include <cmath>
#include <memory>

#include "platform/core/ManagedRecord.h"

namespace cvl::test {

class TestRecord : public ManagedRecord {
public:
    static constexpr std::array<PropertyInfo, 5> props{{{"id", PropertyKind::Int},
                                                        {"name", PropertyKind::String},
                                                        {"price", PropertyKind::Number},
                                                        {"when", PropertyKind::Date},
                                                        {"extra", PropertyKind::Object}}};

    // The values must stand in the order of props. A price that was never set is NaN, not 0.
    TestRecord() : values_{Value(std::int32_t(0)), Value(Null{}), Value(std::nan("")), Value(Null{}), Value(Null{})} {}

    static const RecordType& recordType() {
        static const RecordType t{"TestRecord", [] { return RecordPtr(std::make_shared<TestRecord>()); }};
        return t;
    }

    std::string_view entityName() const override { return "TestRecord"; }
    std::span<const PropertyInfo> properties() const override { return props; }
    int propertyIndex(std::string_view name) const override {
        for (std::size_t i = 0; i < props.size(); ++i)
            if (props[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // The store takes a mutable record, hence the const_cast. An index past the end throws from
    // at().
    Value readProperty(std::size_t i) const override {
        return store().propertyRead(const_cast<TestRecord&>(*this), props.at(i).name, values_.at(i));
    }
    void writeProperty(std::size_t i, const Value& v) override {
        Value old = values_.at(i);
        // The new value is in place before the store is told, and the old one is copied out first
        // so that both can be passed on.
        values_[i] = v;
        store().propertyWrite(*this, props[i].name, old, v);
    }

private:
    std::array<Value, 5> values_;
};

// Gives null both for a value that holds no record and for a record of another type.
inline std::shared_ptr<TestRecord> asTestRecord(const Value& v) {
    const RecordPtr* r = v.get<RecordPtr>();
    return r ? std::dynamic_pointer_cast<TestRecord>(*r) : nullptr;
}

}  // namespace cvl::test
