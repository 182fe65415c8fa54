#pragma once
// The property table of a record type, declared once as an X-macro list of
//     X(kind, name, Required | Optional, Default | initial value)
// in declared order. From it come the storage fields, the property list, the index enum,
// the typed getter name() and setter name(v) and the by-index read and write.
//
// A type T is its table plus (see LesitingReturn.h, and ListingCategory.h for a managed one):
//     namespace records { struct TTable { entityName; identity ("id" or empty);
//                                         using Metadata = _TEntityMetadata;
//                                         CVL_PROPERTY_TABLE(T_PROPERTIES) }; }
//     class _Super_T : public records::ValueRecord<records::TTable>   // or ManagedValueRecord
//         { public: CVL_RECORD_MEMBERS(T_PROPERTIES) };
//     class T : public _Super_T { public: CVL_RECORD_CLASS_HOOKS(T) };
//     class _TEntityMetadata final
//         : public records::TableEntityMetadata<records::ValueRecord<records::TTable>>
//         { public: using TableEntityMetadata::TableEntityMetadata; };
// A property is validated when it is Required and of kind String.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"

namespace cvl::records {

inline constexpr bool Required = true;
inline constexpr bool Optional = false;
struct DefaultInit {};
inline constexpr DefaultInit Default{};  // the kind's own initial value

// Tolerance of the "Number" change test.
inline constexpr double epsilon = 0.0001;

template <PropertyKind K> struct KindTraits;
template <> struct KindTraits<PropertyKind::String> {
    using Stored = std::optional<std::string>;
    using Get = const Stored&;
    static Stored initial(DefaultInit) { return std::nullopt; }
};
template <> struct KindTraits<PropertyKind::Int> {
    using Stored = std::int32_t;
    using Get = std::int32_t;
    static constexpr Stored initial(DefaultInit) { return 0; }
    static constexpr Stored initial(std::int32_t v) { return v; }
};
template <> struct KindTraits<PropertyKind::Number> {
    using Stored = double;
    using Get = double;
    static constexpr Stored initial(DefaultInit) { return std::numeric_limits<double>::quiet_NaN(); }
    static constexpr Stored initial(double v) { return v; }
};
template <> struct KindTraits<PropertyKind::Date> {
    using Stored = DatePtr;
    using Get = const DatePtr&;
    static Stored initial(DefaultInit) { return nullptr; }
};
template <> struct KindTraits<PropertyKind::Object> {
    using Stored = Value;
    using Get = const Value&;
    static Stored initial(DefaultInit) { return Value(Null{}); }
};

// The kind's name in the metadata's type map.
constexpr std::string_view kindName(PropertyKind kind) {
    switch (kind) {
    case PropertyKind::String: return "String";
    case PropertyKind::Int: return "int";
    case PropertyKind::Number: return "Number";
    case PropertyKind::Date: return "Date";
    case PropertyKind::Object: return "Object";
    }
    return "Object";
}

// The change test of a write, per kind: old is the stored value.
inline bool changed(const std::optional<std::string>& old, const std::optional<std::string>& v) { return old != v; }
inline bool changed(std::int32_t old, std::int32_t v) { return old != v; }
inline bool changed(double old, double v) { return std::isnan(old) || std::fabs(old - v) > epsilon; }
inline bool changed(const DatePtr& old, const DatePtr& v) { return old != v; }
// "Object": strict comparison without conversion, where an int and a Number are both numbers.
inline bool changed(const Value& old, const Value& v) {
    auto number = [](const Value& x) -> std::optional<double> {
        if (const auto* i = x.get<std::int32_t>()) return double(*i);
        if (const auto* d = x.get<double>()) return *d;
        return std::nullopt;
    };
    if (auto a = number(old), b = number(v); a && b) return !(*a == *b);
    return !old.identical(v);
}

// Strict comparison without conversion (texts by content, numbers by value, shared values
// by identity).
template <class T> bool differs(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, double>) return !(a == b);
    else return changed(a, b);
}

inline Value toValue(const std::optional<std::string>& v) { return Value(v); }
inline Value toValue(std::int32_t v) { return Value(v); }
inline Value toValue(double v) { return Value(v); }
inline Value toValue(const DatePtr& v) { return Value(v); }
inline Value toValue(const Value& v) { return v; }

// Takes a value as the property's kind: absent for an absent text or date, numbers across
// int and Number, booleans as 0 or 1, and into an int the int rule (platform/core/IntRule.h:
// a 32-bit wrap of a number's whole part, a text by the number it reads as, else 0).
// Answers false for a value it cannot take; the write is then dropped.
bool take(const Value& v, std::optional<std::string>& out);
bool take(const Value& v, std::int32_t& out);
bool take(const Value& v, double& out);
bool take(const Value& v, DatePtr& out);
inline bool take(const Value& v, Value& out) {
    out = v;
    return true;
}
// The same, moving a text out of the value.
inline bool take(Value&& v, std::optional<std::string>& out) {
    if (auto* s = v.get<std::string>()) {
        out = std::move(*s);
        return true;
    }
    return take(std::as_const(v), out);
}
inline bool take(Value&& v, Value& out) {
    out = std::move(v);
    return true;
}
template <class F> bool take(Value&& v, F& out) { return take(std::as_const(v), out); }

// An "Object" property holds a value marked undefined as absent; other kinds hold what they get.
template <class F> void heldAsAbsent(F&) {}
inline void heldAsAbsent(Value& v) {
    if (v.isUndefined()) v = Value(Null{});
}

}  // namespace cvl::records

#define CVL_PT_KIND_(K) ::cvl::records::KindTraits<::cvl::PropertyKind::K>
#define CVL_PT_FIELD_(K, name, req, init) CVL_PT_KIND_(K)::Stored name = CVL_PT_KIND_(K)::initial(init);
#define CVL_PT_INDEX_(K, name, req, init) name,
#define CVL_PT_INFO_(K, name, req, init) ::cvl::PropertyInfo{#name, ::cvl::PropertyKind::K},
#define CVL_PT_REQUIRED_(K, name, req, init) req,

// Inside a table struct in namespace cvl::records: the storage, the index enum P, the
// property list and the required flags.
#define CVL_PROPERTY_TABLE(TABLE)                                          \
    struct Fields {                                                        \
        TABLE(CVL_PT_FIELD_)                                               \
    };                                                                     \
    struct P {                                                             \
        enum : std::uint16_t { TABLE(CVL_PT_INDEX_) };                     \
    };                                                                     \
    static constexpr ::cvl::PropertyInfo properties[] = {TABLE(CVL_PT_INFO_)}; \
    static constexpr bool required[] = {TABLE(CVL_PT_REQUIRED_)};

#define CVL_PT_ACCESSORS_(K, name, req, init)                                              \
    CVL_PT_KIND_(K)::Get name() const { return this->readField(Table::P::name, this->fields_.name); } \
    void name(CVL_PT_KIND_(K)::Stored cvlValue_) {                                         \
        this->writeField(Table::P::name, this->fields_.name, std::move(cvlValue_));        \
    }
#define CVL_PT_READ_CASE_(K, name, req, init) \
    case Table::P::name: return ::cvl::records::toValue(name());
#define CVL_PT_WRITE_CASE_(K, name, req, init)                                   \
    case Table::P::name: {                                                       \
        CVL_PT_KIND_(K)::Stored cvlTaken_;                                       \
        if (::cvl::records::take(cvlValue_, cvlTaken_)) name(std::move(cvlTaken_)); \
        return;                                                                  \
    }
#define CVL_PT_TAKE_CASE_(K, name, req, init)                                                \
    case Table::P::name: {                                                                   \
        CVL_PT_KIND_(K)::Stored cvlTaken_;                                                   \
        if (::cvl::records::take(std::move(cvlValue_), cvlTaken_)) name(std::move(cvlTaken_)); \
        return;                                                                              \
    }

// Inside the record's class: the typed getter and setter of every property, and the public
// read and write by index, which go through them.
#define CVL_RECORD_MEMBERS(TABLE)                                                   \
    TABLE(CVL_PT_ACCESSORS_)                                                        \
    ::cvl::Value readProperty(std::size_t cvlIndex_) const override {               \
        switch (cvlIndex_) {                                                        \
            TABLE(CVL_PT_READ_CASE_)                                                \
        default: return ::cvl::Value();                                             \
        }                                                                           \
    }                                                                               \
    void writeProperty(std::size_t cvlIndex_, const ::cvl::Value& cvlValue_) override { \
        switch (cvlIndex_) {                                                        \
            TABLE(CVL_PT_WRITE_CASE_)                                               \
        default: return;                                                            \
        }                                                                           \
    }                                                                               \
    void takeProperty(std::size_t cvlIndex_, ::cvl::Value&& cvlValue_) override {   \
        switch (cvlIndex_) {                                                        \
            TABLE(CVL_PT_TAKE_CASE_)                                                \
        default: return;                                                            \
        }                                                                           \
    }

// Inside the public subclass: the class-alias hooks, which register nothing, and the record
// type that operation tables name.
#define CVL_RECORD_CLASS_HOOKS(T)                                                       \
    static void _initRemoteClassAlias() {                                               \
        initRemoteClassAliasSingle(#T);                                                 \
        initRemoteClassAliasAllRelated();                                               \
    }                                                                                   \
    static void initRemoteClassAliasSingleChild() { initRemoteClassAliasSingle(#T); }   \
    static const ::cvl::RecordType& recordType() {                                      \
        static const ::cvl::RecordType type{#T, []() -> ::cvl::RecordPtr { return std::make_shared<T>(); }}; \
        return type;                                                                    \
    }
