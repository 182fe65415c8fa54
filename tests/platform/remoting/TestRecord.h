#pragma once
// A small record type for the remoting tests: one property of each kind. Its reads and
// writes go through a store when one holds it, like a managed record.
#include <array>
#include <cmath>
#include <memory>

#include "platform/core/ManagedRecordStore.h"
#include "platform/core/ValueObject.h"

namespace cvl::test {

class TestRecord : public ValueObject {
public:
    static constexpr std::array<PropertyInfo, 5> props{{{"id", PropertyKind::Int},
                                                        {"name", PropertyKind::String},
                                                        {"price", PropertyKind::Number},
                                                        {"when", PropertyKind::Date},
                                                        {"extra", PropertyKind::Object}}};

    TestRecord() : values_{Value(std::int32_t(0)), Value(Null{}), Value(std::nan("")), Value(Null{}), Value(Null{})} {}

    static const RecordType& recordType() {
        static const RecordType t{"TestRecord", [] { return RecordPtr(std::make_shared<TestRecord>()); }};
        return t;
    }
    static void attach(ValueObject& r, ManagedRecordStore* s) { static_cast<TestRecord&>(r).store_ = s; }

    std::string_view entityName() const override { return "TestRecord"; }
    std::span<const PropertyInfo> properties() const override { return props; }
    int propertyIndex(std::string_view name) const override {
        for (std::size_t i = 0; i < props.size(); ++i)
            if (props[i].name == name) return static_cast<int>(i);
        return -1;
    }
    Value readProperty(std::size_t i) const override {
        if (!store_) return values_.at(i);
        return store_->propertyRead(const_cast<TestRecord&>(*this), props.at(i).name, values_.at(i));
    }
    void writeProperty(std::size_t i, const Value& v) override {
        Value old = values_.at(i);
        values_[i] = v;
        ++writes;
        if (store_) store_->propertyWrite(*this, props[i].name, old, v);
        else if (!old.identical(v)) dispatch(std::string(props[i].name), old, v);
    }

    ManagedRecordStore* store() const { return store_; }
    int writes = 0;

private:
    std::array<Value, 5> values_;
    ManagedRecordStore* store_ = nullptr;
};

inline std::shared_ptr<TestRecord> asTestRecord(const Value& v) {
    const RecordPtr* r = v.get<RecordPtr>();
    return r ? std::dynamic_pointer_cast<TestRecord>(*r) : nullptr;
}

}  // namespace cvl::test
