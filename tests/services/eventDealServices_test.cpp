// The event and deal services: set-up, the calls they send, and the records they answer.
#include <gtest/gtest.h>

#include <functional>

#include "cvl_settings.h"
#include "platform/remoting/Responder.h"
#include "services/eventservice/EventService.h"
#include "services/promotionservice/PromotionService.h"
#include "support/model/ServiceTestSupport.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/Event.h"

using namespace cvl;
using cvl::test::expectOneListOperationService;
using cvl::test::ScriptedServiceTest;
using cvl::test::items;
using cvl::test::object;
using cvl::test::recordAt;

namespace {

// Adds nothing to the base fixture, which supplies the transport the tests read; the subclass only
// gives them their own suite name.
class EventDealServiceTest : public ScriptedServiceTest {};

}  // namespace

TEST_F(EventDealServiceTest, NewServicesTalkToTheirOwnDestinationOnTheProductionGateway) {
    // The rows hold factories instead of services, so each service is constructed inside the loop,
    // where a failure already carries that row's trace.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<RemoteService>()> make;
        const char* operation;
        const char* recordType;
    } cases[] = {
        {"EventService", [] { return std::make_unique<EventService>(); }, "getAllEvent", "Event"},
        {"PromotionService", [] { return std::make_unique<PromotionService>(); }, "getAllPromotion",
         "CustomDatatype"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The unique_ptr is a temporary that lives until this statement ends, so the reference
        // passed on is valid for the whole call but not afterwards.
        expectOneListOperationService(*c.make(), c.name, c.operation, c.recordType);
    }
}

TEST_F(EventDealServiceTest, EachCallSendsItsOperationWithNoArguments) {
    EventService events;
    PromotionService deals;
    // The event call is made twice with the deal call in between, so the recorded order has to
    // follow the calls across both services.
    ASSERT_TRUE(events.getAllEvent());
    ASSERT_TRUE(deals.getAllPromotion());
    ASSERT_TRUE(events.getAllEvent());
    // This has to stop the test on failure, because the loop reads requests 0 to 2 by index.
    ASSERT_EQ(transport->count(), 3u);
    const char* targets[] = {"EventService.getAllEvent", "PromotionService.getAllPromotion",
                             "EventService.getAllEvent"};
    for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(transport->request(n).url, settings::productionEndpoint());
        EXPECT_EQ(transport->message(n).target, targets[n]);
        EXPECT_TRUE(transport->arguments(n).empty());
    }
}

TEST_F(EventDealServiceTest, AnswersBecomeRecordsOfTheDeclaredTypeInTheGatewaysOrder) {
    EventService events;
    PromotionService deals;
    // Each responder is tied to its call before a reply is scripted, and the reply then reaches it
    // through that call.
    Responder eventResult, dealResult;
    eventResult.setToken(events.getAllEvent());
    dealResult.setToken(deals.getAllPromotion());

    auto start = std::make_shared<Date>(Date{1720137600000.0});
    // The index counts requests in the order sent, so 0 answers getAllEvent and 1 answers
    // getAllPromotion. The second event carries a title alone, which must be enough to make a
    // record.
    transport->replyResult(0, makeList({Value(object({{"id", Value(std::int32_t(7))},
                                                      {"title", Value("Fourth of July Fireworks")},
                                                      {"start_date", Value(start)},
                                                      {"random_number", Value(std::int32_t(42))},
                                                      {"latitude", Value(44.6)}})),
                                        Value(object({{"title", Value("Loon Count")}}))}));
    transport->replyResult(1, makeList({Value(object({{"name", Value("Pontoon rental")},
                                                      {"deal_type", Value("percentage")},
                                                      {"dealvalue", Value(std::int32_t(20))},
                                                      {"random_number", Value(0.5)},
                                                      {"amount", Value(std::int32_t(3))}}))}));

    ASSERT_EQ(items(eventResult.lastResult()).size(), 2u);
    auto fireworks = recordAt<Event>(eventResult.lastResult(), 0);
    ASSERT_TRUE(fireworks);
    EXPECT_EQ(fireworks->id(), 7);
    EXPECT_EQ(fireworks->title(), "Fourth of July Fireworks");
    ASSERT_TRUE(fireworks->start_date());
    EXPECT_EQ(fireworks->start_date()->millis, start->millis);
    EXPECT_EQ(fireworks->random_number(), 42);
    EXPECT_DOUBLE_EQ(fireworks->latitude(), 44.6);
    EXPECT_EQ(recordAt<Event>(eventResult.lastResult(), 1)->title(), "Loon Count");

    ASSERT_EQ(items(dealResult.lastResult()).size(), 1u);
    auto pontoon = recordAt<CustomDatatype>(dealResult.lastResult(), 0);
    ASSERT_TRUE(pontoon);
    EXPECT_EQ(pontoon->name(), "Pontoon rental");
    EXPECT_EQ(pontoon->deal_type(), "percentage");
    // dealvalue goes out as the integer 20 and is read back as 20.0. Both 20 and 0.5 are exact in
    // binary, so plain equality works here.
    EXPECT_EQ(pontoon->dealvalue(), 20.0);
    EXPECT_EQ(pontoon->random_number(), 0.5);
    EXPECT_EQ(pontoon->amount(), 3);
}

TEST_F(EventDealServiceTest, EmptyAnswersAndFailures) {
    EventService events;
    PromotionService deals;
    Responder noEvents, failedEvents, failedDeals;
    noEvents.setToken(events.getAllEvent());
    failedEvents.setToken(events.getAllEvent());
    failedDeals.setToken(deals.getAllPromotion());
    // Replies go by request number: 0 belongs to noEvents, 1 to failedEvents and 2 to failedDeals.
    transport->replyResult(0, makeList());
    transport->httpError(1, 500);
    transport->httpError(2, 404);
    // An empty list is still a result, with no items in it, while a failed call leaves the
    // responder undefined.
    EXPECT_TRUE(items(noEvents.lastResult()).empty());
    EXPECT_TRUE(failedEvents.lastResult().isUndefined());
    EXPECT_TRUE(failedDeals.lastResult().isUndefined());
}
