#pragma once
// A transport for tests: records every request and answers when and how the test says.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/remoting/Transport.h"
#include "platform/remoting/amf/Amf.h"

namespace cvl::test {

class ScriptedTransport : public Transport {
public:
    struct Request {
        std::string url;
        std::string contentType;
        std::vector<std::uint8_t> body;
        Done done;
        bool answered = false;
    };

    void post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
              Done done) override;

    std::size_t count() const { return requests_.size(); }
    const Request& request(std::size_t i) const { return requests_.at(i); }
    // The request's one message, decoded.
    amf::Message message(std::size_t i) const;
    // The request's arguments, decoded.
    std::vector<Value> arguments(std::size_t i) const;

    // Answers request i. Each request is answered at most once.
    void answer(std::size_t i, HttpReply reply);
    void replyBytes(std::size_t i, std::vector<std::uint8_t> bytes, int status = 200);
    void replyResult(std::size_t i, const Value& body);  // "<response>/onResult"
    void replyStatus(std::size_t i, const Value& body);  // "<response>/onStatus"
    void httpError(std::size_t i, int status);
    void networkError(std::size_t i);
    void garbage(std::size_t i);

private:
    std::vector<Request> requests_;
};

}  // namespace cvl::test
