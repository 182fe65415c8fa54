/*
 * Checks how a GatewayClient turns sends into numbered AMF messages, and how replies travel back
 * to the PendingCall, a Responder and the client's own listeners. The fixture joins the client to
 * a ScriptedTransport, which delivers nothing until a test answers a request by its index, counted
 * from 0 in sending order. With that transport an answer runs decoding, conversion and listeners
 * before the reply call returns, so expectations can follow directly. DeferringTransport, near the
 * end, instead keeps the decoding and delivery steps for the test to run by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/GatewayClient.h"
#include "platform/remoting/Responder.h"
#include "platform/remoting/TestRecord.h"
#include "support/model/ScriptedTransport.h"

using namespace cvl;
using cvl::test::asTestRecord;
using cvl::test::ScriptedTransport;
using cvl::test::TestRecord;

namespace {

ObjectPtr object(std::vector<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<Object>(std::string(), std::move(members));
    return o;
}

class GatewayClientTest : public ::testing::Test {
protected:
    // The source and the operation name make up the message target, as in "TestService.getAll".
    // The three operations differ in their declared answer: a list of records, an integer, and
    // raw, which declares nothing and so takes text of any length up to the cap.
    GatewayClientTest() {
        client->setSource("TestService");
        client->setDestination("TestService");
        client->setEndpoint("http://127.0.0.1:1/gateway.php");
        client->setOperations({{"getAll", Answer::listOf(TestRecord::recordType())},
                               {"count", Answer::int32()},
                               {"raw", Answer::undeclared()}});
        client->setAnswerConversion(&convertAnswer);
    }

    // Declared before client, because members are initialized in declaration order and the
    // client's initializer reads this pointer. Tests keep their own share of the transport, so
    // they can still answer after the client is gone.
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    std::unique_ptr<GatewayClient> client = std::make_unique<GatewayClient>(transport);
};

}  // namespace

// Message numbers start at 1 while the transport's indexes start at 0, so request 0 carries "/1"
// and request 1 carries "/2".
TEST_F(GatewayClientTest, EachCallPostsOneNumberedMessageToTheEndpoint) {
    PendingCallPtr first = client->send("getAll", {});
    PendingCallPtr second = client->send("count", {Value(std::int32_t(7)), Value("x")});
    EXPECT_NE(first, second);
    ASSERT_EQ(transport->count(), 2u);
    EXPECT_EQ(transport->request(0).url, "http://127.0.0.1:1/gateway.php");
    EXPECT_EQ(transport->request(0).contentType, "application/x-amf");

    amf::Message m0 = transport->message(0), m1 = transport->message(1);
    EXPECT_EQ(m0.target, "TestService.getAll");
    EXPECT_EQ(m0.response, "/1");
    EXPECT_TRUE(transport->arguments(0).empty());
    EXPECT_EQ(m1.target, "TestService.count");
    EXPECT_EQ(m1.response, "/2");
    auto args = transport->arguments(1);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_TRUE(args[0].identical(Value(std::int32_t(7))));
    EXPECT_TRUE(args[1].identical(Value("x")));

    EXPECT_EQ(first->operationName(), "getAll");
    EXPECT_EQ(second->arguments().size(), 2u);
    EXPECT_FALSE(first->answered());  // nothing arrives inside send
    // An operation missing from setOperations is refused by an exception from send itself, not by
    // a call that fails later.
    EXPECT_THROW(client->send("nope", {}), std::invalid_argument);
}

TEST_F(GatewayClientTest, ResultIsConvertedAndReachesCallResponderAndClientInOrder) {
    PendingCallPtr call = client->send("getAll", {});
    Responder responder;
    // The responder is attached before the reply and hears it through the call. That is why it
    // comes before the client's listener in the order checked below.
    responder.setToken(call);
    std::vector<std::string> order;
    responder.addResultListener([&](const Value&) { order.push_back("responder"); });
    client->addResultListener([&](const PendingCall& c, const Value&) {
        EXPECT_EQ(&c, call.get());
        order.push_back("client");
    });

    transport->replyResult(0, makeList({Value(object({{"id", Value(std::int32_t(4))}, {"name", Value("Bait")}}))}));

    EXPECT_EQ(order, (std::vector<std::string>{"responder", "client"}));
    ASSERT_TRUE(call->result());
    EXPECT_FALSE(call->fault());
    const ListPtr* list = responder.lastResult().get<ListPtr>();
    ASSERT_TRUE(list && *list);
    ASSERT_EQ((*list)->items.size(), 1u);
    auto record = asTestRecord((*list)->items[0]);
    ASSERT_TRUE(record);
    // Properties are read by position: 1 holds the member sent as "name". Finding "Bait" there
    // shows that conversion made a record out of the plain object.
    EXPECT_TRUE(record->readProperty(1).identical(Value("Bait")));
}

// Whatever goes wrong, in the transport, the decoding, the matching of reply to call or the
// conversion, the call must end the same way: one fault with a text, and no result for call,
// responder or client.
TEST_F(GatewayClientTest, FailedCallsGiveNoResultAndRaiseTheFault) {
    struct Case {
        const char* name;
        const char* operation;
        std::function<void(ScriptedTransport&)> answer;
    } cases[] = {
        {"HTTP 500", "getAll", [](ScriptedTransport& t) { t.httpError(0, 500); }},
        {"HTTP 404", "getAll", [](ScriptedTransport& t) { t.httpError(0, 404); }},
        {"network error", "getAll", [](ScriptedTransport& t) { t.networkError(0); }},
        {"garbage", "getAll", [](ScriptedTransport& t) { t.garbage(0); }},
        {"empty body", "getAll", [](ScriptedTransport& t) { t.replyBytes(0, {}); }},
        {"onStatus", "getAll",
         [](ScriptedTransport& t) { t.replyStatus(0, Value(object({{"faultString", Value("boom")}}))); }},
        {"another call's answer", "getAll",
         [](ScriptedTransport& t) { t.replyBytes(0, amf::encodeReply("/9/onResult", makeList())); }},
        {"not a list", "getAll", [](ScriptedTransport& t) { t.replyResult(0, Value("text")); }},
        // A valid answer over the cap, and one the transport stopped for its size.
        {"over the cap", "raw",
         [](ScriptedTransport& t) { t.replyResult(0, Value(std::string(maximumReplyBytes, 'x'))); }},
        {"stopped for its size", "raw",
         [](ScriptedTransport& t) { t.answer(0, HttpReply{.status = 200, .tooLarge = true}); }},
    };
    // The client is shared by all cases, so its calls add up: the case answered with "/9/onResult"
    // is the seventh send, and that reply names a call not yet made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh transport makes this case's request index 0 again, which the answer functions
        // rely on.
        transport = std::make_shared<ScriptedTransport>();
        client->setTransport(transport);
        PendingCallPtr call = client->send(c.operation, {});
        Responder responder;
        responder.setToken(call);
        int faults = 0, results = 0;
        call->addFaultListener([&](const std::string& message) {
            ++faults;
            EXPECT_FALSE(message.empty());
        });
        responder.addResultListener([&](const Value&) { ++results; });
        auto clientListener = client->addResultListener([&](const PendingCall&, const Value&) { ++results; });

        c.answer(*transport);

        EXPECT_EQ(faults, 1);
        EXPECT_EQ(results, 0);
        EXPECT_FALSE(call->result());
        EXPECT_TRUE(call->fault());
        EXPECT_TRUE(responder.lastResult().isUndefined());
        // The listener holds a reference to this round's results counter, so it must go before the
        // counter does; the client lives on into the next case.
        client->removeResultListener(clientListener);
    }
}

TEST_F(GatewayClientTest, OnStatusCarriesTheGatewaysMessage) {
    PendingCallPtr call = client->send("raw", {});
    transport->replyStatus(0, Value(object({{"faultString", Value("no such service")}})));
    EXPECT_EQ(call->fault(), std::optional<std::string>("no such service"));
}

// The reply would be a valid count, but with the client gone the call must still be ended, with a
// fault, so that whoever holds it is not left waiting.
TEST_F(GatewayClientTest, ClientDiscardedBeforeTheReply) {
    PendingCallPtr call = client->send("count", {});
    client.reset();
    transport->replyResult(0, Value(std::int32_t(3)));
    EXPECT_FALSE(call->result());
    EXPECT_TRUE(call->fault());
}

TEST_F(GatewayClientTest, ClientDiscardedByAResultListener) {
    PendingCallPtr call = client->send("count", {});
    bool heardByClient = false;
    client->addResultListener([&](const PendingCall&, const Value&) { heardByClient = true; });
    // The call's listeners run before the client's, so the client is destroyed in the middle of
    // delivering its own reply. The call already has its result and keeps it; the client's
    // listeners are skipped.
    call->addResultListener([&](const Value&) { client.reset(); });  // the screen goes away
    transport->replyResult(0, Value(std::int32_t(3)));
    EXPECT_TRUE(call->result());
    EXPECT_FALSE(heardByClient);
}

TEST_F(GatewayClientTest, ResponderFollowsItsLatestCall) {
    Responder responder;
    PendingCallPtr old = client->send("count", {});
    responder.setToken(old);
    PendingCallPtr latest = client->send("count", {});
    responder.setToken(latest);
    int heard = 0;
    responder.addResultListener([&](const Value&) { ++heard; });

    // The replaced call is answered first. Its value must neither reach the listener nor stay
    // behind as lastResult.
    transport->replyResult(0, Value(std::int32_t(1)));
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(responder.lastResult().isUndefined());

    // Sent as the double 2.0, but count is declared int32, so conversion delivers the integer 2.
    transport->replyResult(1, Value(2.0));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(responder.lastResult().identical(Value(std::int32_t(2))));
    EXPECT_EQ(responder.token(), latest);
}

TEST_F(GatewayClientTest, WithoutConversionTheAnswerPassesAsSent) {
    client->setAnswerConversion(nullptr);
    PendingCallPtr call = client->send("getAll", {});
    transport->replyResult(0, makeList({Value(object({{"id", Value(std::int32_t(1))}}))}));
    ASSERT_TRUE(call->result());
    const ListPtr* list = call->result()->get<ListPtr>();
    ASSERT_TRUE(list && *list);
    EXPECT_TRUE((*list)->items.at(0).is<ObjectPtr>());
}

TEST_F(GatewayClientTest, TheDefaultTransportServesClientsMadeWithoutOne) {
    // The default is shared by the whole process. It has to be set before the client is made, and
    // is cleared again below so that later tests do not inherit this transport.
    Transport::setDefault(transport);
    GatewayClient plain;
    plain.setSource("S");
    plain.setOperations({{"op", Answer::undeclared()}});
    plain.send("op", {});
    Transport::setDefault(nullptr);
    EXPECT_EQ(transport->count(), 1u);
}

TEST(Responder, AListenerMayDropTheAnsweredCallItWasGiven) {
    const std::string text = "a text long enough to live on the heap, not in the string itself";
    auto answered = std::make_shared<PendingCall>("raw", std::vector<Value>{});
    answered->deliverResult(Value(text));
    // Left unanswered on purpose: setToken passes on an existing result at once, so an answered
    // call here would start the listeners again from inside a listener.
    auto next = std::make_shared<PendingCall>("raw", std::vector<Value>{});
    Responder responder;
    responder.addResultListener([&](const Value&) { responder.setToken(next); });  // drops `answered`
    std::vector<std::string> heard;
    responder.addResultListener([&](const Value& v) { heard.push_back(v.text() ? *v.text() : "?"); });

    // Moving the pointer leaves the responder as sole owner, so the first listener's setToken
    // drops the last outside reference while the result is still being handed round. The second
    // listener must nevertheless read the whole text. A copy kept here would hide the case.
    responder.setToken(std::move(answered));  // its result comes at once

    EXPECT_EQ(heard, std::vector<std::string>{text});
    EXPECT_EQ(responder.token(), next);
}

// The counterpart of the "over the cap" case: there the text alone fills maximumReplyBytes and its
// packet goes past it, here 100 bytes are left for the packet.
TEST_F(GatewayClientTest, AReplyJustUnderTheCapIsAnswered) {
    PendingCallPtr call = client->send("raw", {});
    // The packet's own bytes around the text: a few dozen.
    transport->replyResult(0, Value(std::string(maximumReplyBytes - 100, 'x')));
    ASSERT_TRUE(call->result());
    ASSERT_TRUE(call->result()->text());
    EXPECT_EQ(call->result()->text()->size(), maximumReplyBytes - 100);
}

namespace {

// Holds the decoding work until the test runs it, as a worker thread would.
class DeferringTransport : public ScriptedTransport {
public:
    void runOffLoop(std::function<void()> work, std::function<void()> then) override {
        // Neither function runs here; a test must call work before then, since then delivers what
        // work decoded.
        held.emplace_back(std::move(work), std::move(then));
    }
    // Pairs of work and then, in the order the replies came, so held[0] belongs to the first
    // reply.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> held;
};

}  // namespace

TEST_F(GatewayClientTest, ThePacketIsDecodedThroughTheTransportsOffLoopRunner) {
    auto deferring = std::make_shared<DeferringTransport>();
    client->setTransport(deferring);
    PendingCallPtr kept = client->send("count", {});
    PendingCallPtr dropped = client->send("count", {});
    deferring->replyResult(0, Value(std::int32_t(3)));
    deferring->replyResult(1, Value(std::int32_t(4)));
    ASSERT_EQ(deferring->held.size(), 2u);
    EXPECT_FALSE(kept->result());  // nothing yet: the packet is being decoded

    deferring->held[0].first();
    deferring->held[0].second();
    ASSERT_TRUE(kept->result());
    EXPECT_TRUE(kept->result()->identical(Value(std::int32_t(3))));

    // The client goes while the second packet is decoded: the call fails, nothing breaks.
    deferring->held[1].first();
    client.reset();
    // The delivery step runs after the client's end, so it must notice that and fail the call
    // instead of using the client.
    deferring->held[1].second();
    EXPECT_FALSE(dropped->result());
    EXPECT_TRUE(dropped->fault());
}
