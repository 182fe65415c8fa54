#include "platform/remoting/AnswerConversion.h"

#include "platform/core/IntRule.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cvl {
namespace {

// How a wire value becomes a property's value:
//
//  property | wire value                      | stored
//  ---------+---------------------------------+-----------------------------------------------
//  int      | int32                           | as is
//           | double                          | its whole part wrapped at 32 bits (12.9 -> 12,
//           |                                 | -3.5 -> -3, 4294967297 -> 1); NaN, Infinity -> 0
//           | bool                            | 1 or 0
//           | text that is wholly a number    | that number by the double rule ("42", "12.9",
//           |                                 | "1e3"; no blanks, no "+")
//           | any other text                  | 0
//           | anything else, null, undefined  | 0
//  Number   | double                          | as is
//           | int32                           | the same number
//           | bool                            | 1 or 0
//           | text that is wholly a number    | that number ("2.5", "-1e3")
//           | anything else, null, undefined  | NaN
//  String   | text                            | as is
//           | int32                           | decimal text ("42")
//           | double                          | the number text rule (150, 19.9, 1e+21)
//           |                                 | ("3", "0.1", "NaN", "Infinity")
//           | bool                            | "true" or "false"
//           | anything else, null, undefined  | absent
//  Date     | date                            | the same date object
//           | anything else, null, undefined  | absent
//  Object   | any value                       | as is (the same object)

std::int32_t toInt(const Value& v) { return int32Of(v).value_or(0); }

double toNumber(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Number: return *v.get<double>();
    case Value::Kind::Int: return *v.get<std::int32_t>();
    case Value::Kind::Bool: return *v.get<bool>() ? 1.0 : 0.0;
    case Value::Kind::Text: return numberOfText(*v.text()).value_or(std::numeric_limits<double>::quiet_NaN());
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

Value toText(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Text: return v;
    case Value::Kind::Int: return Value(std::to_string(*v.get<std::int32_t>()));
    case Value::Kind::Number: return Value(numberText(*v.get<double>()));
    case Value::Kind::Bool: return Value(*v.get<bool>() ? "true" : "false");
    default: return Value(Null{});
    }
}

// Whether the wire value already has the property's kind and can be written as it is.
bool fits(PropertyKind kind, const Value& v) {
    switch (kind) {
    case PropertyKind::Int: return v.is<std::int32_t>();
    case PropertyKind::Number: return v.is<double>();
    case PropertyKind::String: return v.is<std::string>() || v.isNull();
    case PropertyKind::Date: return v.is<DatePtr>() || v.isNull();
    case PropertyKind::Object: return true;
    }
    return false;
}

// Fills records of one type. The sealed members' property indices are worked out once per
// traits (an AMF3 reply names its traits once, and all its objects of one class share them);
// the dynamic members' once per run of objects that name the same dynamic members in order.
class RecordFiller {
public:
    explicit RecordFiller(const RecordType& type) : type_(type) {}

    // A record from the object's members. With own, the object is the conversion's alone and
    // its texts move into the record rather than being copied; without, it is left as it is.
    RecordPtr make(const Object& object, bool own) {
        RecordPtr record = type_.create();
        if (!record) throw AnswerConversionError("cannot create a record of " + std::string(type_.entityName));
        if (properties_.empty()) properties_ = record->properties();
        Object& members = const_cast<Object&>(object);  // written to only with own
        const std::vector<int>& sealed = sealedIndices(*record, object.traits());
        for (std::size_t i = 0; i < sealed.size(); ++i) write(*record, sealed[i], members.valueAt(i), own);
        if (object.size() > sealed.size()) {
            if (!sameDynamicNames(object)) mapDynamic(*record, object);
            for (std::size_t i = sealed.size(); i < object.size(); ++i)
                write(*record, dynamicIndices_[i - sealed.size()], members.valueAt(i), own);
        }
        return record;
    }

private:
    void write(ValueObject& record, int index, Value& v, bool own) {
        if (index < 0) return;
        const PropertyKind kind = properties_[std::size_t(index)].kind;
        if (!fits(kind, v)) record.writeProperty(std::size_t(index), convertToKind(kind, v));
        else if (own) record.takeProperty(std::size_t(index), std::move(v));
        else record.writeProperty(std::size_t(index), v);
    }

    const std::vector<int>& sealedIndices(const ValueObject& record, const TraitsPtr& traits) {
        if (traits == lastTraits_) return *lastIndices_;
        auto [it, made] = byTraits_.try_emplace(traits.get());
        if (made) {
            it->second.traits = traits;  // keeps the key's object alive while the filler lives
            for (const auto& name : traits->sealedNames) it->second.indices.push_back(record.propertyIndex(name));
        }
        lastTraits_ = traits;
        lastIndices_ = &it->second.indices;
        return it->second.indices;
    }

    bool sameDynamicNames(const Object& object) const {
        const std::size_t sealed = object.sealedCount();
        if (object.size() - sealed != dynamicNames_.size()) return false;
        for (std::size_t i = sealed; i < object.size(); ++i)
            if (object.nameAt(i) != dynamicNames_[i - sealed]) return false;
        return true;
    }

    void mapDynamic(const ValueObject& record, const Object& object) {
        dynamicNames_.clear();
        dynamicIndices_.clear();
        for (std::size_t i = object.sealedCount(); i < object.size(); ++i) {
            dynamicNames_.emplace_back(object.nameAt(i));
            dynamicIndices_.push_back(record.propertyIndex(object.nameAt(i)));
        }
    }

    struct Mapping {
        TraitsPtr traits;
        std::vector<int> indices;
    };

    const RecordType& type_;
    std::span<const PropertyInfo> properties_;
    std::unordered_map<const Traits*, Mapping> byTraits_;
    TraitsPtr lastTraits_;
    const std::vector<int>* lastIndices_ = nullptr;
    std::vector<std::string> dynamicNames_;
    std::vector<int> dynamicIndices_;
};

bool isRecordOf(const Value& v, const RecordType& type) {
    const RecordPtr* r = v.get<RecordPtr>();
    return r && *r && (*r)->entityName() == type.entityName;
}

// Fails before the records are made if those of the list would hold more than
// kMaxRecordFields properties.
void checkRecordFields(const List& list, const RecordType& type) {
    std::size_t objects = 0;
    for (const Value& element : list.items) objects += element.is<ObjectPtr>();
    if (objects == 0) return;
    const RecordPtr probe = type.create();
    const std::size_t fields = probe ? std::max<std::size_t>(probe->properties().size(), 1) : 1;
    if (objects > kMaxRecordFields / fields)
        throw AnswerConversionError("the answer makes more than " + std::to_string(kMaxRecordFields / fields) + " " +
                                    std::string(type.entityName) + " records");
}

}  // namespace

Value convertToKind(PropertyKind kind, const Value& value) {
    switch (kind) {
    case PropertyKind::Int: return Value(toInt(value));
    case PropertyKind::Number: return Value(toNumber(value));
    case PropertyKind::String: return toText(value);
    case PropertyKind::Date: return value.is<DatePtr>() ? value : Value(Null{});
    case PropertyKind::Object: return value;
    }
    return value;
}

RecordPtr makeRecord(const RecordType& type, const Object& object) {
    return RecordFiller(type).make(object, false);
}

namespace {

// With own, the answer is the conversion's to take apart: what only it holds (a list or an
// object no one else refers to) gives up its texts to the records.
Value convert(const Answer& declared, const Value& answer, bool own) {
    switch (declared.kind) {
    case Answer::Kind::Undeclared: return answer;
    case Answer::Kind::Int: return Value(toInt(answer));
    case Answer::Kind::One: {
        if (answer.isAbsent()) return Value(Null{});
        if (isRecordOf(answer, *declared.type)) return answer;
        const ObjectPtr* o = answer.get<ObjectPtr>();
        if (!o || !*o) throw AnswerConversionError("expected one " + std::string(declared.type->entityName));
        return Value(RecordFiller(*declared.type).make(**o, own && o->use_count() == 1));
    }
    case Answer::Kind::ListOf: {
        const ListPtr* l = answer.get<ListPtr>();
        if (!l || !*l) throw AnswerConversionError("expected a list of " + std::string(declared.type->entityName));
        own = own && l->use_count() == 1;
        checkRecordFields(**l, *declared.type);
        auto out = std::make_shared<List>();
        out->items.reserve((*l)->items.size());
        RecordFiller filler(*declared.type);
        for (const Value& element : (*l)->items) {
            if (element.isAbsent()) continue;
            if (isRecordOf(element, *declared.type)) {
                out->items.push_back(element);
                continue;
            }
            const ObjectPtr* o = element.get<ObjectPtr>();
            if (!o || !*o)
                throw AnswerConversionError("a list element is not a " + std::string(declared.type->entityName));
            // An object the reply refers to twice is shared, and keeps its texts.
            out->items.emplace_back(filler.make(**o, own && o->use_count() == 1));
        }
        return Value(std::move(out));
    }
    }
    return answer;
}

}  // namespace

Value convertAnswer(const Answer& declared, const Value& answer) { return convert(declared, answer, false); }

Value convertAnswer(const Answer& declared, Value&& answer) {
    if (declared.kind == Answer::Kind::Undeclared) return std::move(answer);
    const Value taken = std::move(answer);  // the caller's value is given up whatever happens
    return convert(declared, taken, true);
}

}  // namespace cvl
