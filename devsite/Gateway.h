#pragma once
// The remoting gateway of the development site: AMF request packets in, reply packets out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "platform/core/Value.h"

namespace cvl::devsite {

class SampleData;
struct RecordType;

// A call the gateway answers with a fault object instead of a result: handlers throw it.
struct Fault {
    std::string code;
    std::string text;
};

Fault badArgument(std::size_t index, const char* what);
// Argument i as a 32-bit integer (a whole double in range counts); throws a Fault otherwise.
std::int32_t intArg(const std::vector<Value>& args, std::size_t i);
// The records as a list of sealed typed objects of the type.
Value recordList(const RecordType& type, const std::vector<QJsonObject>& records);

class Gateway {
public:
    struct Call {
        QString target;     // "ListingService1.getListingByID"
        QString arguments;  // "(112)"
        qsizetype answerBytes = 0;
        bool fault = false;
    };

    explicit Gateway(SampleData& data);

    // Answers every message of a request packet in one reply packet, or nullopt when the
    // packet cannot be decoded. Each message answered is appended to calls.
    std::optional<QByteArray> answer(const QByteArray& request, std::vector<Call>& calls);

    // The arguments arrive checked for their number; the names live as long as the gateway.
    using Handler = std::function<Value(const std::vector<Value>&)>;
    void addOperation(std::string_view service, std::string_view name, std::size_t arity, Handler run);

private:
    struct Operation {
        std::string_view service;
        std::string_view name;
        std::size_t arity;
        Handler run;
    };

    Value run(const std::string& target, const Value& body);
    void addCategoryOperations(std::string_view service, bool managed);

    SampleData& data_;
    std::vector<Operation> operations_;
};

// A short readable form of a value for the call log: 12, "text", null, [3 items], {ListingCategory}.
QString describe(const Value& v);

}  // namespace cvl::devsite
