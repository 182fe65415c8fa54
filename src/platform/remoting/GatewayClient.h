#pragma once
// An AMF remoting client over HTTP for one gateway service.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/remoting/Operation.h"
#include "platform/remoting/PendingCall.h"
#include "platform/remoting/Signal.h"
#include "platform/remoting/Transport.h"

namespace cvl {

namespace amf {
struct Packet;
}
class ManagedStore;

class GatewayClient {
public:
    // Turns the gateway's answer into the operation's declared kind; none passes answers on.
    // Takes the decoded answer, which the client gives up to it.
    using AnswerConversion = Value (*)(const Answer&, Value&&);
    using ResultSignal = Signal<const PendingCall&, const Value&>;

    static constexpr const char* contentType = "application/x-amf";

    // Without a transport the client uses Transport::defaultTransport() at each send.
    explicit GatewayClient(std::shared_ptr<Transport> transport = nullptr);
    ~GatewayClient();
    GatewayClient(const GatewayClient&) = delete;
    GatewayClient& operator=(const GatewayClient&) = delete;

    const std::string& source() const { return source_; }
    void setSource(std::string source) { source_ = std::move(source); }
    const std::string& destination() const { return destination_; }
    void setDestination(std::string destination) { destination_ = std::move(destination); }
    const std::string& endpoint() const { return endpoint_; }
    void setEndpoint(std::string endpoint) { endpoint_ = std::move(endpoint); }

    const std::vector<Operation>& operations() const { return operations_; }
    void setOperations(std::vector<Operation> operations) { operations_ = std::move(operations); }
    const Operation* operation(std::string_view name) const;

    AnswerConversion answerConversion() const { return conversion_; }
    void setAnswerConversion(AnswerConversion conversion) { conversion_ = conversion; }

    // Not owned: the service that owns the stores outlives their use here.
    const std::vector<ManagedStore*>& managedStores() const { return stores_; }
    void setManagedStores(std::vector<ManagedStore*> stores) { stores_ = std::move(stores); }

    void setTransport(std::shared_ptr<Transport> transport) { transport_ = std::move(transport); }

    // Sends the operation with these arguments and answers the pending call at once. The
    // reply comes later: the call then gets the converted result, or a fault. A reply over
    // maximumReplyBytes (Transport.h), or one that decodes to more than the decoder's caps
    // (amf/Amf.h) or the conversion's (AnswerConversion.h), is a fault; the packet is decoded
    // through the transport's runOffLoop. An unknown operation name throws
    // std::invalid_argument.
    PendingCallPtr send(std::string_view operationName, std::vector<Value> arguments);

    // Every result of every call of this client, after the call's own listeners.
    ResultSignal::Id addResultListener(ResultSignal::Fn fn) { return onResult_.add(std::move(fn)); }
    void removeResultListener(ResultSignal::Id id) { onResult_.remove(id); }

private:
    void handleReply(const PendingCallPtr& call, const Operation& op, std::uint32_t n, HttpReply reply,
                     const std::shared_ptr<Transport>& transport);
    void handlePacket(const PendingCallPtr& call, const Operation& op, std::uint32_t n, amf::Packet& packet);

    std::shared_ptr<Transport> transport_;
    std::string source_;
    std::string destination_;
    std::string endpoint_;
    std::vector<Operation> operations_;
    AnswerConversion conversion_ = nullptr;
    std::vector<ManagedStore*> stores_;
    std::uint32_t lastResponse_ = 0;
    ResultSignal onResult_;
    // Replies check this before touching the client: it may be gone by then.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace cvl
