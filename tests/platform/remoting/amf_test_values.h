/*
 * Builds the byte strings and value trees that the codec tests feed in, compares trees by content
 * and renders them as text for failure messages. A test calls the equality check, which walks both
 * trees together and, on a mismatch, has both printed. The comparison and the printer recurse
 * through lists and objects, so a value that contains itself would not end either of them. The
 * builders put lists, objects, dates, xml and bytes behind shared pointers, so a test gets a
 * shared value by using one built Value twice, not by building it twice.
 */
#pragma once
// Helpers for the codec tests: byte literals, structural comparison and printing of values,
// and a small record type.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"

namespace amftest {

using cvl::Value;
using ByteVec = std::vector<std::uint8_t>;

// Takes ints so that hex literals and characters such as 'a' can stand side by side; each is cut
// to its low eight bits.
inline ByteVec bytes(std::initializer_list<int> list) {
    ByteVec out;
    for (int b : list) out.push_back(std::uint8_t(b));
    return out;
}

inline ByteVec cat(std::initializer_list<ByteVec> parts) {
    ByteVec out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Copies the characters without a length or a terminator, so the caller writes the header in
// front.
inline ByteVec ascii(std::string_view s) { return ByteVec(s.begin(), s.end()); }

// Two digits per byte with a space between bytes, so {10, 255} gives "0a ff" and an empty vector
// gives "".
inline std::string hex(const ByteVec& b) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (auto c : b) {
        if (!s.empty()) s += ' ';
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// The suffixes keep kinds apart in a message: int 1 prints "1i" and double 1.0 prints "1d".
// Doubles go through the stream's default six digits, so two that differ further down look alike
// here although same() tells them apart.
inline std::string show(const Value& v) {
    using K = Value::Kind;
    std::ostringstream o;
    auto pairs = [&](const auto& list) {
        for (const auto& [k, x] : list) o << k << ": " << show(x) << ", ";
    };
    switch (v.kind()) {
    case K::Undefined: return "undefined";
    case K::Null: return "null";
    case K::Bool: return *v.get<bool>() ? "true" : "false";
    case K::Int: return std::to_string(*v.get<std::int32_t>()) + "i";
    case K::Number: o << *v.get<double>() << "d"; return o.str();
    case K::Text: return '"' + *v.text() + '"';
    case K::Date: o << "Date(" << (*v.get<cvl::DatePtr>())->millis << ")"; return o.str();
    case K::List: {
        // The first star follows the pointer that get returns, the second the shared pointer held
        // in the value. The switch on kind() has already settled which type to ask for.
        const auto& l = **v.get<cvl::ListPtr>();
        o << "[";
        for (const auto& x : l.items) o << show(x) << ", ";
        pairs(l.named);
        o << "]";
        return o.str();
    }
    case K::Object: {
        const auto& ob = **v.get<cvl::ObjectPtr>();
        // Prints the sealed count and the dynamic flag because same() compares both; otherwise two
        // unequal objects could print alike.
        o << ob.className() << "{sealed " << ob.sealedCount() << (ob.dynamic() ? " dynamic" : "") << ": ";
        pairs(ob.members());
        o << "}";
        return o.str();
    }
    case K::Record: return "record";
    case K::Bytes: return "bytes " + hex(**v.get<cvl::BytesPtr>());
    case K::Xml: return "xml " + (*v.get<cvl::XmlPtr>())->text;
    default: return "?";
    }
}

// Structural equality: same kinds, same contents; doubles bit for bit (NaN equals NaN).
inline bool same(const Value& a, const Value& b) {
    using K = Value::Kind;
    // Int 1 and double 1.0 differ here. The check also lets each case below read b with the type
    // it chose for a.
    if (a.kind() != b.kind()) return false;
    // Order counts: {"1", "0"} does not match {"0", "1"}, since the codec has to keep the order of
    // keys.
    auto samePairs = [](const auto& x, const auto& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].first != y[i].first || !same(x[i].second, y[i].second)) return false;
        return true;
    };
    switch (a.kind()) {
    case K::Number:
        // Comparing the bits separates 0.0 from -0.0, which == would call equal.
        return std::bit_cast<std::uint64_t>(*a.get<double>()) == std::bit_cast<std::uint64_t>(*b.get<double>());
    case K::Date:
        return std::bit_cast<std::uint64_t>((*a.get<cvl::DatePtr>())->millis) ==
               std::bit_cast<std::uint64_t>((*b.get<cvl::DatePtr>())->millis);
    case K::List: {
        const auto& x = **a.get<cvl::ListPtr>();
        const auto& y = **b.get<cvl::ListPtr>();
        if (x.items.size() != y.items.size()) return false;
        for (std::size_t i = 0; i < x.items.size(); ++i)
            if (!same(x.items[i], y.items[i])) return false;
        return samePairs(x.named, y.named);
    }
    case K::Object: {
        const auto& x = **a.get<cvl::ObjectPtr>();
        const auto& y = **b.get<cvl::ObjectPtr>();
        // Checking the sizes here keeps the index loop below inside both objects.
        if (x.className() != y.className() || x.sealedCount() != y.sealedCount() || x.dynamic() != y.dynamic() ||
            x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x.nameAt(i) != y.nameAt(i) || !same(x.valueAt(i), y.valueAt(i))) return false;
        return true;
    }
    case K::Bytes: return **a.get<cvl::BytesPtr>() == **b.get<cvl::BytesPtr>();
    case K::Xml: return (*a.get<cvl::XmlPtr>())->text == (*b.get<cvl::XmlPtr>())->text;
    // Undefined, Null, Bool, Int, Text and Record end up here; this function does not look into a
    // record's properties.
    default: return a.identical(b);
    }
}

// Returns an AssertionResult rather than a bool so that EXPECT_TRUE prints both trees when they
// differ.
inline ::testing::AssertionResult sameValue(const Value& expected, const Value& actual) {
    if (same(expected, actual)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << show(expected) << "\n  actual " << show(actual);
}

// Value builders.
inline Value list(std::vector<Value> items, std::vector<std::pair<std::string, Value>> named = {}) {
    auto l = std::make_shared<cvl::List>();
    l->items = std::move(items);
    l->named = std::move(named);
    return l;
}

// By default there are no sealed members and the dynamic flag is set, the shape of a plain
// anonymous object. With sealedCount n the first n members are the sealed ones.
inline Value object(std::string className, std::vector<std::pair<std::string, Value>> members,
                    std::size_t sealedCount = 0, bool dynamic = true) {
    return std::make_shared<cvl::Object>(std::move(className), std::move(members), sealedCount, dynamic);
}

inline Value sealed(std::string className, std::vector<std::pair<std::string, Value>> members) {
    // Taken before the call, because the move in the argument list could empty the vector before
    // its size is read.
    const auto n = members.size();
    return object(std::move(className), std::move(members), n, false);
}

inline Value date(double millis) { return std::make_shared<cvl::Date>(cvl::Date{millis}); }
inline Value xml(std::string text) { return std::make_shared<cvl::Xml>(cvl::Xml{std::move(text)}); }
inline Value blob(ByteVec b) { return std::make_shared<cvl::Bytes>(std::move(b)); }

// A record of three properties: id (int), name (text), price (number).
class Item : public cvl::ValueObject {
public:
    Item(std::int32_t id, std::string name, double price) : id_(id), name_(std::move(name)), price_(price) {}
    // The codec does not write this name: the test on records expects an empty class name.
    std::string_view entityName() const override { return "Item"; }
    std::span<const cvl::PropertyInfo> properties() const override { return props_; }
    // A linear search over the three names; an unknown name gives -1.
    int propertyIndex(std::string_view n) const override {
        for (std::size_t i = 0; i < props_.size(); ++i)
            if (props_[i].name == n) return int(i);
        return -1;
    }
    // The cases must follow the order of props_, since names and values are matched by index. An
    // index above 1 yields the price.
    Value readProperty(std::size_t i) const override {
        switch (i) {
        case 0: return id_;
        case 1: return name_;
        default: return price_;
        }
    }
    void writeProperty(std::size_t, const Value&) override {}

private:
    // This order is also the order of the member names and values in the encoded bytes, so
    // changing it changes the bytes expected for records.
    static constexpr std::array<cvl::PropertyInfo, 3> props_{{{"id", cvl::PropertyKind::Int},
                                                               {"name", cvl::PropertyKind::String},
                                                               {"price", cvl::PropertyKind::Number}}};
    std::int32_t id_;
    std::string name_;
    double price_;
};

}  // namespace amftest
