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

// What AMF3 calls an object's traits: its class name (empty for an anonymous object), the
// names of its sealed members in order, and whether dynamic members may follow. A reply sends
// them once per class, and the objects decoded from it share them.
struct Traits {
    std::string className;
    std::vector<std::string> sealedNames;
    bool dynamic = true;
};
using TraitsPtr = std::shared_ptr<const Traits>;

// One member of an object as its members() range gives it.
struct Member {
    std::string_view first;  // the name
    const Value& second;     // the value
};

// An object that is not a record: its members in the order they came, the sealed members of
// its traits first (their names are the traits'), then its dynamic members.
class Object {
public:
    // An anonymous dynamic object without members.
    Object();
    // An object of these traits, each sealed member undefined until set.
    explicit Object(TraitsPtr traits);
    // An object of new traits: the class name, the first sealedCount members as sealed ones.
    Object(std::string className, std::vector<std::pair<std::string, Value>> members,
           std::size_t sealedCount = 0, bool dynamic = true);

    const TraitsPtr& traits() const { return traits_; }
    const std::string& className() const { return traits_->className; }
    bool dynamic() const { return traits_->dynamic; }
    std::size_t sealedCount() const { return traits_->sealedNames.size(); }

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::string_view nameAt(std::size_t i) const {
        const std::size_t sealed = sealedCount();
        return i < sealed ? std::string_view(traits_->sealedNames[i]) : std::string_view(dynamicNames_[i - sealed]);
    }
    const Value& valueAt(std::size_t i) const;
    Value& valueAt(std::size_t i);

    const Value* find(std::string_view name) const;
    // Replaces the value of the member of that name, or appends a dynamic member.
    void set(std::string name, Value v);
    // Appends a dynamic member, whatever members came before.
    void add(std::string name, Value v);

    class Iterator {
    public:
        Iterator(const Object* o, std::size_t i) : o_(o), i_(i) {}
        Member operator*() const { return {o_->nameAt(i_), o_->valueAt(i_)}; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return i_ == other.i_; }

    private:
        const Object* o_;
        std::size_t i_;
    };
    struct Members {
        const Object* o;
        Iterator begin() const { return {o, 0}; }
        Iterator end() const { return {o, o->size()}; }
        std::size_t size() const { return o->size(); }
        bool empty() const { return o->empty(); }
    };
    // Every member, (name, value), in order.
    Members members() const { return {this}; }

private:
    TraitsPtr traits_;
    std::vector<Value> values_;               // sealed members, then dynamic ones
    std::vector<std::string> dynamicNames_;   // the dynamic members' names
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

inline std::size_t Object::size() const { return values_.size(); }
inline const Value& Object::valueAt(std::size_t i) const { return values_[i]; }
inline Value& Object::valueAt(std::size_t i) { return values_[i]; }

// Joins a text as the system writes it when concatenating: an absent text is "null".
std::string joinText(const std::optional<std::string>& s);

Value makeList(std::vector<Value> items = {});

}  // namespace cvl
