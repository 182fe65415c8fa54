#pragma once
// One operation of a gateway service: its name and the kind of answer it declares.
#include <string>

#include "platform/core/ValueObject.h"

namespace cvl {

struct Answer {
    enum class Kind {
        Undeclared,  // passed on as the gateway sent it
        ListOf,      // a list of records of `type`
        One,         // one record of `type`
        Int,         // one 32-bit signed integer
    };
    Kind kind = Kind::Undeclared;
    const RecordType* type = nullptr;

    static Answer undeclared() { return {}; }
    static Answer listOf(const RecordType& t) { return {Kind::ListOf, &t}; }
    static Answer one(const RecordType& t) { return {Kind::One, &t}; }
    static Answer int32() { return {Kind::Int, nullptr}; }
};

struct Operation {
    std::string name;
    Answer answer;
};

}  // namespace cvl
