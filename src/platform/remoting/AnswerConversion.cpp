#include "platform/remoting/AnswerConversion.h"

#include "platform/core/IntRule.h"
#include "platform/core/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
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

// Fills records of one type. The member-name -> property mapping is worked out once and
// reused while the objects keep the same member names in the same order (an AMF3 reply
// names its traits once, so all its objects of one class have the same members).
class RecordFiller {
public:
    explicit RecordFiller(const RecordType& type) : type_(type) {}

    RecordPtr make(const Object& object) {
        RecordPtr record = type_.create();
        if (!record) throw AnswerConversionError("cannot create a record of " + std::string(type_.entityName));
        if (properties_.empty()) properties_ = record->properties();
        const auto& members = object.members;
        if (!sameNames(members)) map(*record, members);
        for (std::size_t i = 0; i < members.size(); ++i) {
            int index = indices_[i];
            if (index < 0) continue;
            const Value& v = members[i].second;
            PropertyKind kind = properties_[index].kind;
            if (fits(kind, v)) record->writeProperty(index, v);
            else record->writeProperty(index, convertToKind(kind, v));
        }
        return record;
    }

private:
    bool sameNames(const std::vector<std::pair<std::string, Value>>& members) const {
        if (members.size() != names_.size()) return false;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].first != names_[i]) return false;
        return true;
    }

    void map(const ValueObject& record, const std::vector<std::pair<std::string, Value>>& members) {
        names_.clear();
        indices_.clear();
        for (const auto& [name, value] : members) {
            names_.push_back(name);
            indices_.push_back(record.propertyIndex(name));
        }
    }

    const RecordType& type_;
    std::span<const PropertyInfo> properties_;
    std::vector<std::string> names_;
    std::vector<int> indices_;
};

bool isRecordOf(const Value& v, const RecordType& type) {
    const RecordPtr* r = v.get<RecordPtr>();
    return r && *r && (*r)->entityName() == type.entityName;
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
    return RecordFiller(type).make(object);
}

Value convertAnswer(const Answer& declared, const Value& answer) {
    switch (declared.kind) {
    case Answer::Kind::Undeclared: return answer;
    case Answer::Kind::Int: return Value(toInt(answer));
    case Answer::Kind::One: {
        if (answer.isAbsent()) return Value(Null{});
        if (isRecordOf(answer, *declared.type)) return answer;
        const ObjectPtr* o = answer.get<ObjectPtr>();
        if (!o || !*o) throw AnswerConversionError("expected one " + std::string(declared.type->entityName));
        return Value(makeRecord(*declared.type, **o));
    }
    case Answer::Kind::ListOf: {
        const ListPtr* l = answer.get<ListPtr>();
        if (!l || !*l) throw AnswerConversionError("expected a list of " + std::string(declared.type->entityName));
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
            out->items.emplace_back(filler.make(**o));
        }
        return Value(std::move(out));
    }
    }
    return answer;
}

}  // namespace cvl
