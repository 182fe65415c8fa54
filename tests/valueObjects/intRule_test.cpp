// The int rule: what a value becomes in an "int" property, from a gateway answer and when
// written by name. One table, both roads.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/EntityMetadata.h"
#include "platform/remoting/Responder.h"
#include "services/classifiedresultservice/ClassifiedResultService.h"
#include "support/model/ServiceTestSupport.h"
#include "valueObjects/CustomDatatype1.h"
#include "valueObjects/RecordTestSupport.h"

using namespace cvl;
using cvl::test::EventLog;
using cvl::test::items;
using cvl::test::object;
using cvl::test::recordAt;

namespace {

// One row of the table. The written value goes in as it stands, stored is the 32-bit integer that
// both tests expect back, and the label names the row in failure messages and also serves as the
// title in the gateway answer.
struct IntCase {
    const char* what;
    Value written;
    std::int32_t stored;
};

const double kInf = std::numeric_limits<double>::infinity();

// Numbers are cut toward zero and then wrapped modulo 2^32 into the signed range: 3e9 is above
// 2147483647, so it becomes 3000000000 - 4294967296 = -1294967296. NaN and the infinities give 0.
// Text must read as a decimal number from end to end and then follows the same path, so "12.9"
// gives 12 while "4x" and " 4" give 0.
const IntCase kIntCases[] = {
    {"an int", std::int32_t(42), 42},
    {"a fraction", 12.9, 12},
    {"a negative fraction", -3.5, -3},
    {"just below one", 0.99, 0},
    {"negative zero", -0.0, 0},
    {"2^32 + 1", 4294967297.0, 1},
    {"2^31", 2147483648.0, -2147483647 - 1},
    {"-2^31 - 1", -2147483649.0, 2147483647},
    {"3e9", 3e9, -1294967296},
    {"1e20", 1e20, 1661992960},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
    {"Infinity", kInf, 0},
    {"-Infinity", -kInf, 0},
    {"true", true, 1},
    {"false", false, 0},
    {"text of an int", "42", 42},
    {"text of a negative int", "-7", -7},
    {"text of a fraction", "12.9", 12},
    {"text of a negative fraction", "-3.5", -3},
    {"text beyond 32 bits", "4294967297", 1},
    {"text with an exponent", "1e3", 1000},
    {"text of a number seven", "7", 7},
    {"a name", "Dana Whitlock", 0},
    {"the empty text", "", 0},
    {"text with a blank", " 4", 0},
    {"text with a trailing letter", "4x", 0},
    {"hex text", "0x1F", 0},
    {"text NaN", "NaN", 0},
};

// The fixture supplies the scripted transport, so the answer below is built by hand and delivered
// without a network.
class IntRule : public cvl::test::ScriptedServiceTest {};

}  // namespace

TEST_F(IntRule, FromAGatewayAnswer) {
    ClassifiedResultService ads;
    Responder result;
    // The responder is attached to the call before the reply is delivered, so its last result is
    // there to read afterwards.
    result.setToken(ads.getClassifiedByID(Value(1), Value(1), Value(1), Value(1), Value(1)));
    std::vector<Value> answer;
    // One record per row, with the same value in two int properties, so the rule is shown not to
    // depend on a single property.
    for (const auto& c : kIntCases)
        answer.emplace_back(object({{"title", Value(c.what)}, {"contactname", c.written}, {"thumb_id", c.written}}));
    transport->replyResult(0, makeList(answer));

    // Stops the test if records are missing, since the loop reads the answer by the table's index.
    ASSERT_EQ(items(result.lastResult()).size(), std::size(kIntCases));
    for (std::size_t i = 0; i < std::size(kIntCases); ++i) {
        auto ad = recordAt<CustomDatatype1>(result.lastResult(), i);
        ASSERT_TRUE(ad);
        EXPECT_EQ(ad->title(), kIntCases[i].what);
        EXPECT_EQ(ad->contactname(), kIntCases[i].stored) << kIntCases[i].what;
        EXPECT_EQ(ad->thumb_id(), kIntCases[i].stored) << kIntCases[i].what;
    }
}

TEST(IntRuleByName, StoresTheRulesValueAndRaisesWhenItChanged) {
    // Chosen to match the "text of a number seven" row: "7" converts to 7, equals the held value
    // and so takes the branch without an event.
    constexpr std::int32_t held = 7;
    for (const auto& c : kIntCases) {
        EventLog log;
        auto ad = std::make_shared<CustomDatatype1>();
        // Written before the log listens, so that this first change is not counted among the
        // events.
        ad->contactname(held);
        log.listen(*ad);
        ad->_model()->setValue(std::string("contactname"), c.written);
        EXPECT_EQ(ad->contactname(), c.stored) << c.what;
        EXPECT_TRUE(ad->_model()->getValue(std::string("contactname")).identical(Value(c.stored))) << c.what;
        if (c.stored == held) {
            EXPECT_TRUE(log.events.empty()) << c.what;
        } else {
            ASSERT_EQ(log.events.size(), 1u) << c.what;
            EXPECT_EQ(log.events[0].property, "contactname");
            EXPECT_TRUE(log.events[0].oldValue.identical(Value(held))) << c.what;
            // The event carries the converted value, not the one written: for 12.9 it reports 12.
            EXPECT_TRUE(log.events[0].newValue.identical(Value(c.stored))) << c.what;
        }
    }
}
