#pragma once
// The "any value" of the model: what the gateway sends and what records hold.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cvl {

class ValueObject;
class EntityMetadata;
class Value;

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

// A date-time: milliseconds since 1970-01-01T00:00:00Z. Shared by reference.
struct Date {
    double millis = 0;
};

// A list: its dense part, and the named (associative) part an AMF array may carry.
struct List {
    std::vector<Value> items;
    std::vector<std::pair<std::string, Value>> named;
};

// An object that is not a record: its members in the order they came.
struct Object {
    std::string className;  // empty for an anonymous object
    std::vector<std::pair<std::string, Value>> members;
    std::size_t sealedCount = 0;  // leading members that belong to the traits
    bool dynamic = true;

    const Value* find(std::string_view name) const;
    void set(std::string name, Value v);
};

struct Xml {
    std::string text;
};

using Bytes = std::vector<std::uint8_t>;
using DatePtr = std::shared_ptr<Date>;
using ListPtr = std::shared_ptr<List>;
using ObjectPtr = std::shared_ptr<Object>;
using RecordPtr = std::shared_ptr<ValueObject>;
using BytesPtr = std::shared_ptr<Bytes>;
using XmlPtr = std::shared_ptr<Xml>;
using MetadataPtr = std::shared_ptr<EntityMetadata>;  // a record's metadata link (`_model`)

class Value {
public:
    using Storage = std::variant<Undefined, Null, bool, std::int32_t, double, std::string, DatePtr,
                                 ListPtr, ObjectPtr, RecordPtr, BytesPtr, XmlPtr, MetadataPtr>;
    enum class Kind { Undefined, Null, Bool, Int, Number, Text, Date, List, Object, Record, Bytes, Xml, Metadata };

    Value() = default;  // undefined
    Value(Undefined) {}
    Value(Null) : v_(Null{}) {}
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(std::int32_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const std::optional<std::string>& s);  // absent text becomes null
    Value(DatePtr d);
    Value(ListPtr l);
    Value(ObjectPtr o);
    Value(RecordPtr r);
    Value(BytesPtr b);
    Value(XmlPtr x);
    Value(MetadataPtr m);  // never part of the wire form
    template <class T, class = std::enable_if_t<std::is_base_of_v<ValueObject, T>>>
    Value(std::shared_ptr<T> r) : Value(RecordPtr(std::move(r))) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isAbsent() const { return isUndefined() || isNull(); }  // null or undefined

    template <class T> bool is() const { return std::holds_alternative<T>(v_); }
    template <class T> const T* get() const { return std::get_if<T>(&v_); }
    template <class T> T* get() { return std::get_if<T>(&v_); }

    const std::string* text() const { return get<std::string>(); }
    std::optional<std::string> optionalText() const;  // the text, or nullopt for anything else
    const Storage& storage() const { return v_; }

    // Strict comparison without conversion: texts by content, numbers by value (NaN differs
    // from everything), shared values (dates, lists, objects, records, bytes, xml) by identity.
    bool identical(const Value& other) const;

private:
    Storage v_;
};

// Joins a text as the system writes it when concatenating: an absent text is "null".
std::string joinText(const std::optional<std::string>& s);

Value makeList(std::vector<Value> items = {});

}  // namespace cvl
