#pragma once
// Turns a gateway answer into the kind its operation declares.
#include <cstddef>
#include <stdexcept>

#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"
#include "platform/remoting/Operation.h"

namespace cvl {

// The answer does not have the declared shape. Carries only its message.
class AnswerConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most record properties one list answer may make: its records times their type's
// property count (a record holds every property of its type, however few members its object
// sent). A list over it is an AnswerConversionError before any record is made.
inline constexpr std::size_t kMaxRecordFields = 1'500'000;

// The conversion by declared kind:
//   list of records  <- a list; each object element becomes one record of the element type,
//                       null and undefined elements are skipped, any other element (and a
//                       non-list answer) is an AnswerConversionError, as is a list whose
//                       records would hold more than kMaxRecordFields properties;
//   one record       <- an object (a record of the type passes as it is); null or undefined
//                       gives null; anything else is an AnswerConversionError;
//   one integer      <- any value, by the rules of an "int" property;
//   undeclared       <- passed on unchanged.
Value convertAnswer(const Answer& declared, const Value& answer);
// The same for an answer that the caller gives up (the decoded body of a reply that nothing
// else reads): the records take the texts of the objects that only the answer holds rather
// than copies of them. What the caller held is left undefined.
Value convertAnswer(const Answer& declared, Value&& answer);

// A record of `type` filled from the object's members by exact property name; unknown
// members are ignored.
RecordPtr makeRecord(const RecordType& type, const Object& object);

// A value of another kind converted to a property's kind (the table in AnswerConversion.cpp).
Value convertToKind(PropertyKind kind, const Value& value);

}  // namespace cvl
