/*
 * Implements ValueObject over parallel vectors filled at construction, so a test can choose its
 * properties without defining a record class. An index from propertyIndex fits readProperty,
 * writeProperty and properties() alike.
 */
#pragma once
// A record of any properties for row and list tests: names and values given at creation.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ValueObject.h"

namespace cvl::test {

class FakeRecord : public ValueObject {
public:
    FakeRecord(std::initializer_list<std::pair<std::string, Value>> values) {
        for (const auto& [name, value] : values) {
            names_.push_back(name);
            values_.push_back(value);
        }
        // The kind follows the type held: an int32 gives Int, a double gives Number, anything else
        // String.
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const Value& v = values_[i];
            info_.push_back({names_[i], v.is<std::int32_t>() ? PropertyKind::Int
                                        : v.is<double>()     ? PropertyKind::Number
                                                             : PropertyKind::String});
        }
    }
    static std::shared_ptr<FakeRecord> make(std::initializer_list<std::pair<std::string, Value>> values) {
        return std::make_shared<FakeRecord>(values);
    }

    std::string_view entityName() const override { return "FakeRecord"; }
    std::span<const PropertyInfo> properties() const override { return info_; }
    // Exact, case-sensitive match; the first of two equal names wins, and an unknown name gives
    // -1.
    int propertyIndex(std::string_view name) const override {
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return static_cast<int>(i);
        return -1;
    }
    Value readProperty(std::size_t i) const override { return values_.at(i); }
    // Replaces the value but leaves the kind in info_ as it was at creation. A bad index throws
    // std::out_of_range.
    void writeProperty(std::size_t i, const Value& v) override { values_.at(i) = v; }

private:
    std::vector<std::string> names_;
    std::vector<Value> values_;
    std::vector<PropertyInfo> info_;
};

}  // namespace cvl::test
