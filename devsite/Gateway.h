#pragma once
// The remoting gateway of the development site: AMF request packets in, reply packets out.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>

#include "platform/core/Value.h"

namespace cvl::devsite {

class SampleData;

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

private:
    using Handler = std::function<Value(const std::vector<Value>&)>;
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
