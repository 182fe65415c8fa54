// Replies under the byte cap that decode to too much: the objects, values and text one reply
// may decode to, references charged as what they refer to, and the record properties one list
// answer may make. At a cap the answer arrives; one past it is a failed call.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/GatewayClient.h"
#include "platform/remoting/TestRecord.h"
#include "platform/remoting/amf/Amf.h"
#include "support/model/ScriptedTransport.h"
#include "valueObjects/Event.h"

using namespace cvl;
using cvl::test::ScriptedTransport;
using cvl::test::TestRecord;

namespace {

ObjectPtr object(std::vector<std::pair<std::string, Value>> members = {}) {
    return std::make_shared<Object>(std::string(), std::move(members));
}

Value emptyObjects(std::size_t n) {
    std::vector<Value> items;
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i) items.emplace_back(object());
    return makeList(std::move(items));
}

// The same object n times: the reply sends it once and refers to it n - 1 times.
Value oneObject(std::size_t n, const ObjectPtr& o) { return makeList(std::vector<Value>(n, Value(o))); }

// The reply's own texts: its target "/1/onResult" and its response "null".
constexpr std::size_t kPacketText = 15;

struct Case {
    const char* name;
    const char* operation;
    std::function<Value(std::size_t)> body;
    std::size_t atCap;  // the largest n whose reply is answered
};

const Case cases[] = {
    // The list and its objects.
    {"empty objects", "getAll", emptyObjects, amf::kMaxDecodedObjects - 1},
    // The list and its elements.
    {"list elements", "raw", [](std::size_t n) { return makeList(std::vector<Value>(n, Value(Null{}))); },
     amf::kMaxDecodedValues - 1},
    // The list, the object, then each reference as one object more.
    {"references to one record", "getAll",
     [](std::size_t n) { return oneObject(n, object({{"id", Value(std::int32_t(7))}})); }, amf::kMaxDecodedObjects - 1},
    // Each reference repeats the object's name and text: 4 + 1020 bytes.
    {"references to one record's text", "getAll",
     [](std::size_t n) { return oneObject(n, object({{"name", Value(std::string(1020, 'n'))}})); },
     (amf::kMinimumTextBudget - kPacketText) / 1024},
    // Each reference repeats the object's 9 values, the list element itself being the tenth.
    {"references to one record's values", "getAll",
     [](std::size_t n) {
         std::vector<std::pair<std::string, Value>> members;
         for (int i = 0; i < 9; ++i) members.emplace_back("m" + std::to_string(i), Value(std::int32_t(i)));
         return oneObject(n, object(std::move(members)));
     },
     (amf::kMaxDecodedValues - 1) / 10},
    // Few objects, but records of 114 properties each.
    {"records of many properties", "events", emptyObjects, kMaxRecordFields / Event::recordType().create()->properties().size()},
};

class ReplyCapsTest : public ::testing::Test {
protected:
    ReplyCapsTest() {
        client.setSource("TestService");
        client.setEndpoint("http://127.0.0.1:1/gateway.php");
        client.setOperations({{"getAll", Answer::listOf(TestRecord::recordType())},
                              {"events", Answer::listOf(Event::recordType())},
                              {"raw", Answer::undeclared()}});
        client.setAnswerConversion(&convertAnswer);
    }

    PendingCallPtr call(const Case& c, std::size_t n, int* faults = nullptr) {
        const auto packet = amf::encodeReply("/" + std::to_string(++calls) + "/onResult", c.body(n));
        EXPECT_LT(packet.size(), maximumReplyBytes);  // under the byte cap: only the decoded size fails
        PendingCallPtr pending = client.send(c.operation, {});
        if (faults) pending->addFaultListener([faults](const std::string&) { ++*faults; });
        transport->replyBytes(transport->count() - 1, packet);
        return pending;
    }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    GatewayClient client{transport};
    int calls = 0;
};

TEST_F(ReplyCapsTest, AReplyAtItsDecodedCapsIsAnsweredAndOnePastThemFails) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PendingCallPtr at = call(c, c.atCap);
        ASSERT_TRUE(at->result()) << at->fault().value_or("");
        EXPECT_FALSE(at->fault());
        const ListPtr* list = at->result()->get<ListPtr>();
        ASSERT_TRUE(list && *list);
        EXPECT_EQ((*list)->items.size(), c.atCap);
        if (c.operation == std::string("getAll")) {
            // Every object, referred to or not, is a record of its own.
            const RecordPtr* first = (*list)->items.front().get<RecordPtr>();
            const RecordPtr* last = (*list)->items.back().get<RecordPtr>();
            ASSERT_TRUE(first && last);
            EXPECT_NE(*first, *last);
        }

        int faults = 0;
        PendingCallPtr past = call(c, c.atCap + 1, &faults);
        EXPECT_FALSE(past->result());
        EXPECT_TRUE(past->fault());
        EXPECT_EQ(faults, 1);
    }
}

}  // namespace
