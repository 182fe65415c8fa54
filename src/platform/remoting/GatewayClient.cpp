/*
 * Carries a call from request to listeners: send encodes and posts it, handleReply checks the HTTP
 * outcome and has the body decoded, and handlePacket finds the answer by its number, converts it,
 * shows it to the stores and delivers it. Encoding, HTTP and decoding failures arrive as a fault
 * on the pending call, not as an exception. The reply callbacks can outlive the client, so they
 * hold a weak reference to alive_ and test it before they touch a member.
 */
#include "platform/remoting/GatewayClient.h"

#include <stdexcept>

#include "platform/remoting/ManagedStore.h"
#include "platform/remoting/amf/Amf.h"

namespace cvl {
namespace {

// The first of the three members that holds text wins, so a body with both faultString and message
// yields faultString. A body that is itself text is used whole.
std::string statusText(const Value& body) {
    if (const ObjectPtr* o = body.get<ObjectPtr>(); o && *o)
        for (const char* key : {"faultString", "description", "message"})
            if (const Value* v = (*o)->find(key); v && v->text()) return *v->text();
    if (const std::string* s = body.text()) return *s;
    return "the gateway reported a fault";
}

}  // namespace

GatewayClient::GatewayClient(std::shared_ptr<Transport> transport) : transport_(std::move(transport)) {}

GatewayClient::~GatewayClient() = default;

// The pointer goes into operations_ and is good only until setOperations replaces the table.
const Operation* GatewayClient::operation(std::string_view name) const {
    for (const auto& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

PendingCallPtr GatewayClient::send(std::string_view operationName, std::vector<Value> arguments) {
    const Operation* found = operation(operationName);
    if (!found) throw std::invalid_argument("unknown operation " + std::string(operationName));
    const Operation op = *found;  // the table may change before the reply

    PendingCallPtr call;
    // The first store that offers a call wins and the later ones are not asked. When none does, a
    // plain pending call is made below.
    for (ManagedStore* store : stores_)
        if (store && (call = store->makePendingCall(op.name, arguments))) break;
    if (!call) call = std::make_shared<PendingCall>(op.name, arguments);

    // The number ties the reply to this call: the seventh send asks for "/7" and accepts
    // "/7/onResult" or "/7/onStatus".
    const std::uint32_t n = ++lastResponse_;
    std::vector<std::uint8_t> bytes;
    try {
        bytes = amf::encodeRequest(source_ + "." + op.name, "/" + std::to_string(n), arguments);
    } catch (const std::exception& e) {
        call->deliverFault(std::string("cannot encode the request: ") + e.what());
        return call;
    }
    std::shared_ptr<Transport> transport = transport_ ? transport_ : Transport::defaultTransport();
    if (!transport) {
        call->deliverFault("no transport");
        return call;
    }
    // The reply closure owns the call, which therefore lives until it is answered even if the
    // caller drops it. The client and the transport are referred to weakly, so a waiting reply
    // keeps neither alive.
    std::weak_ptr<char> alive = alive_;
    std::weak_ptr<Transport> via = transport;
    transport->post(endpoint_, contentType, std::move(bytes), [this, alive, via, call, op, n](HttpReply reply) {
        if (alive.expired()) {
            call->deliverFault("the gateway client was discarded before the reply");
            return;
        }
        handleReply(call, op, n, std::move(reply), via.lock());
    });
    return call;
}

void GatewayClient::handleReply(const PendingCallPtr& call, const Operation& op, std::uint32_t n, HttpReply reply,
                                const std::shared_ptr<Transport>& transport) {
    if (reply.networkError) return call->deliverFault("network error");
    if (reply.tooLarge || reply.body.size() > maximumReplyBytes)
        return call->deliverFault("the reply is larger than " + std::to_string(maximumReplyBytes) + " bytes");
    if (reply.status < 200 || reply.status > 299)
        return call->deliverFault("HTTP status " + std::to_string(reply.status));

    // The packet is decoded off the event loop where the transport can; the records are made
    // back on it.
    struct Decoded {
        std::vector<std::uint8_t> body;
        amf::Packet packet;
        std::string error;
    };
    // Shared by the two steps below. The first writes it without touching the client, so it may
    // run off the loop; the second reads it and relies on the first having finished.
    auto decoded = std::make_shared<Decoded>();
    decoded->body = std::move(reply.body);
    auto work = [decoded] {
        try {
            decoded->packet = amf::decodePacket(decoded->body);
        } catch (const std::exception& e) {
            decoded->error = e.what();
        }
        decoded->body = {};
    };
    std::weak_ptr<char> alive = alive_;
    auto then = [this, alive, decoded, call, op, n] {
        if (alive.expired()) return call->deliverFault("the gateway client was discarded before the reply");
        if (!decoded->error.empty()) return call->deliverFault("bad reply: " + decoded->error);
        handlePacket(call, op, n, decoded->packet);
    };
    // The weak transport reference may have expired by now; both steps then run right here, in the
    // same order.
    if (!transport) {
        work();
        then();
        return;
    }
    transport->runOffLoop(std::move(work), std::move(then));
}

void GatewayClient::handlePacket(const PendingCallPtr& call, const Operation& op, std::uint32_t n,
                                 amf::Packet& packet) {
    Value result;
    try {
        const std::string prefix = "/" + std::to_string(n);
        amf::Message* answer = nullptr;
        bool isFault = false;
        for (auto& m : packet.messages) {
            if (m.target == prefix + "/onResult") answer = &m;
            else if (m.target == prefix + "/onStatus") answer = &m, isFault = true;
            if (answer) break;
        }
        if (!answer) return call->deliverFault("the reply holds no answer for " + prefix);
        if (isFault) return call->deliverFault(statusText(answer->body));
        result = conversion_ ? conversion_(op.answer, std::move(answer->body)) : answer->body;
        // Stores see the converted value before any listener, so a listener already finds the
        // records held. An exception from the conversion or a store becomes a fault, and no result
        // is delivered.
        for (ManagedStore* store : stores_)
            if (store) store->take(*call, result);
    } catch (const std::exception& e) {
        return call->deliverFault(std::string("bad reply: ") + e.what());
    }

    // Delivery stays outside the try block, so that an exception from a listener is not turned
    // into a fault on a call that already has its result.
    std::weak_ptr<char> alive = alive_;
    call->deliverResult(result);
    if (alive.expired()) return;  // a listener discarded this client
    onResult_.notify(*call, result);
}

}  // namespace cvl
