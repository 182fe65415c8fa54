// The classified services: set-up, the arguments they send, and the records they answer.
#include <gtest/gtest.h>

#include <functional>

#include "cvl_settings.h"
#include "platform/remoting/Responder.h"
#include "services/classifiedresultservice/ClassifiedResultService.h"
#include "services/classifiedsecoundlevelcategoryservice/ClassifiedSecoundLevelCategoryService.h"
#include "services/classifiedtopcategoryservice/ClassifiedTopCategoryService.h"
#include "support/model/ServiceTestSupport.h"
#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"
#include "valueObjects/ClassifiedCategory.h"
#include "valueObjects/CustomDatatype1.h"

using namespace cvl;
using cvl::test::expectOneListOperationService;
using cvl::test::ScriptedServiceTest;
using cvl::test::items;
using cvl::test::object;
using cvl::test::recordAt;

namespace {

// Runs the classified services against a scripted transport instead of a network. A call leaves a
// numbered request there, counted from 0 in the order of sending; a test inspects it by that
// number, or answers it by that number and then reads the outcome from the responder that holds
// the call's token. The order in which a test makes its calls therefore decides which reply
// belongs to which service.
class ClassifiedServiceTest : public ScriptedServiceTest {};

}  // namespace

TEST_F(ClassifiedServiceTest, NewServicesTalkToTheirOwnDestinationOnTheProductionGateway) {
    struct Case {
        const char* name;
        // A factory rather than an instance, so each service is made inside the loop, under its
        // own trace.
        std::function<std::unique_ptr<RemoteService>()> make;
        const char* operation;
        const char* recordType;
    } cases[] = {
        {"ClassifiedTopCategoryService", [] { return std::make_unique<ClassifiedTopCategoryService>(); },
         "getAllClassifiedCategory", "ClassifiedCategory"},
        {"ClassifiedSecoundLevelCategoryService",
         [] { return std::make_unique<ClassifiedSecoundLevelCategoryService>(); }, "getClassifiedCategoryByID",
         "ClasifiedCatagoriesSecoundLevel"},
        {"ClassifiedResultService", [] { return std::make_unique<ClassifiedResultService>(); }, "getClassifiedByID",
         "CustomDatatype1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary service lives until the end of this statement, so it outlasts the check
        // that uses it.
        expectOneListOperationService(*c.make(), c.name, c.operation, c.recordType);
    }
}

TEST_F(ClassifiedServiceTest, OperationsSendTheirArgumentsByPosition) {
    ClassifiedTopCategoryService top;
    ClassifiedSecoundLevelCategoryService second;
    ClassifiedResultService ads;
    // Fixes the kind as a 32-bit integer, which the comparison by identical() below depends on.
    const auto i = [](std::int32_t v) { return Value(v); };
    struct Case {
        const char* target;
        // Held back as a function so that the request is sent in the loop, not while the table is
        // being built.
        std::function<PendingCallPtr()> call;
        std::vector<Value> arguments;
    } cases[] = {
        {"ClassifiedTopCategoryService.getAllClassifiedCategory", [&] { return top.getAllClassifiedCategory(); }, {}},
        {"ClassifiedSecoundLevelCategoryService.getClassifiedCategoryByID",
         [&] { return second.getClassifiedCategoryByID(0); }, {i(0)}},
        {"ClassifiedSecoundLevelCategoryService.getClassifiedCategoryByID",
         [&] { return second.getClassifiedCategoryByID(-12); }, {i(-12)}},
        {"ClassifiedResultService.getClassifiedByID",
         [&] { return ads.getClassifiedByID(i(31), i(31), i(31), i(31), i(31)); },
         {i(31), i(31), i(31), i(31), i(31)}},
        // Each place passes its own value unconverted.
        {"ClassifiedResultService.getClassifiedByID",
         [&] { return ads.getClassifiedByID(i(1), Value("2"), Value(3.5), Value(Null{}), Value(true)); },
         {i(1), Value("2"), Value(3.5), Value(Null{}), Value(true)}},
    };
    // n is both the case and the number of its request. That holds because each case sends exactly
    // one request, which the count check confirms: after case 2 there must be 3.
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(n);
        ASSERT_TRUE(c.call());
        ASSERT_EQ(transport->count(), n + 1);
        EXPECT_EQ(transport->request(n).url, settings::productionEndpoint());
        EXPECT_EQ(transport->message(n).target, c.target);
        const auto sent = transport->arguments(n);
        // Checked before indexing, as the loop below reads both lists by the same position.
        ASSERT_EQ(sent.size(), c.arguments.size());
        // Position and kind both count: in the last case the text "2" must arrive second and still
        // be text, not the number 2. Two nulls also match through isNull(), so the fourth argument
        // does not hang on how identical() treats them.
        for (std::size_t a = 0; a < sent.size(); ++a)
            EXPECT_TRUE(sent[a].identical(c.arguments[a]) || (sent[a].isNull() && c.arguments[a].isNull()))
                << "argument " << a;
    }
}

TEST_F(ClassifiedServiceTest, AnswersBecomeRecordsOfTheDeclaredTypeInTheGatewaysOrder) {
    ClassifiedTopCategoryService top;
    ClassifiedSecoundLevelCategoryService second;
    ClassifiedResultService ads;
    Responder topResult, secondResult, adResult;
    // All three calls are made before any is answered; replies 0, 1 and 2 below follow this order,
    // so moving a call means renumbering its reply.
    topResult.setToken(top.getAllClassifiedCategory());
    secondResult.setToken(second.getClassifiedCategoryByID(4));
    adResult.setToken(ads.getClassifiedByID(Value(9), Value(9), Value(9), Value(9), Value(9)));

    // The first id is sent as the double 4.0 and is expected back as the integer 4, while the
    // second record sends a plain integer.
    transport->replyResult(0, makeList({Value(object({{"id", Value(4.0)}, {"title1", Value("Boats & Marine")},
                                                      {"category_id", Value(std::int32_t(2))}})),
                                        Value(object({{"id", Value(std::int32_t(5))}, {"title1", Value("Rentals")}}))}));
    transport->replyResult(1, makeList({Value(object({{"id", Value(std::int32_t(9))},
                                                      {"title1", Value("Kayaks")},
                                                      {"cat_1_id", Value(std::int32_t(4))},
                                                      {"parcat_1_level1_id", Value("4")}}))}));
    // Mixes kinds on purpose of the checks below: an integer price must read as 850.0 and the
    // double 3.0 as the integer 3. The record gets a property its type is not expected to need,
    // and no email.
    transport->replyResult(2, makeList({Value(object({{"title", Value("Cedar strip canoe")},
                                                      {"classified_price", Value(std::int32_t(850))},
                                                      {"contactname", Value(3.0)},
                                                      {"zip_code", Value("04967")},
                                                      {"unknown", Value("x")}}))}));

    // Guards the reads of records 0 and 1 below.
    ASSERT_EQ(items(topResult.lastResult()).size(), 2u);
    auto first = recordAt<ClassifiedCategory>(topResult.lastResult(), 0);
    // Null here would mean that the answer did not become a record of the declared type; the lines
    // below dereference it.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), 4);
    EXPECT_EQ(first->title1(), "Boats & Marine");
    EXPECT_EQ(first->category_id(), 2);
    EXPECT_EQ(recordAt<ClassifiedCategory>(topResult.lastResult(), 1)->title1(), "Rentals");

    auto kayaks = recordAt<ClasifiedCatagoriesSecoundLevel>(secondResult.lastResult(), 0);
    ASSERT_TRUE(kayaks);
    EXPECT_EQ(kayaks->id(), 9);
    // This property keeps whatever kind was sent, so the integer 4 stays a number while the text
    // "4" in the next one stays text. Typed properties such as id() are converted instead.
    EXPECT_TRUE(kayaks->cat_1_id().identical(Value(std::int32_t(4))));
    EXPECT_TRUE(kayaks->parcat_1_level1_id().identical(Value("4")));  // held as sent

    auto canoe = recordAt<CustomDatatype1>(adResult.lastResult(), 0);
    ASSERT_TRUE(canoe);
    EXPECT_EQ(canoe->title(), "Cedar strip canoe");
    EXPECT_EQ(canoe->classified_price(), 850.0);
    EXPECT_EQ(canoe->contactname(), 3);
    EXPECT_EQ(canoe->zip_code(), "04967");
    // A property left out of the reply reads as no value, not as an empty text.
    EXPECT_EQ(canoe->email(), std::nullopt);
}

// Two calls of one service end differently: request 0 gets an empty list, request 1 an HTTP 500.
// Each responder must show only the outcome of its own call.
TEST_F(ClassifiedServiceTest, EmptyAnswersAndFailures) {
    ClassifiedTopCategoryService top;
    Responder answered, failed;
    answered.setToken(top.getAllClassifiedCategory());
    failed.setToken(top.getAllClassifiedCategory());
    transport->replyResult(0, makeList());
    transport->httpError(1, 500);
    EXPECT_TRUE(items(answered.lastResult()).empty());
    // The failed call brought no result, so the responder's last result is still undefined.
    EXPECT_TRUE(failed.lastResult().isUndefined());
}
