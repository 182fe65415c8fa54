// The events screen and the deals list: their calls, busy indicators, lists and choices.
#include <gtest/gtest.h>

#include "cvl_settings.h"
#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/Event.h"
#include "views/Events.h"
#include "views/ListScreenTest.h"
#include "views/dealsList.h"

namespace cvl::test {
namespace {

// Compared for exact equality with message(i).target by requestsTo, in the form
// "<source>.<operation>". A misspelt name simply finds no request.
constexpr const char* eventsCall = "EventService.getAllEvent";
constexpr const char* sponsoredCall = "ListingAdService.getAllListing";
constexpr const char* dealsCall = "PromotionService.getAllPromotion";

// The order is neither by id (that would be 2, 4, 9) nor by title (Harbor would come before Loon),
// so a list that sorted its rows would fail the order check.
Value events() {
    return gatewayList({gatewayObject({{"id", Value(4)}, {"title", Value("Fourth of July Fireworks")}}),
                        gatewayObject({{"id", Value(2)}, {"title", Value("Loon Count")}}),
                        gatewayObject({{"id", Value(9)}, {"title", Value("Harbor Lights Parade")}})});
}

Value sponsoredListings() {
    return gatewayList({gatewayObject({{"title", Value("Lakeside Marina")}, {"thumb_id", Value(42)}})});
}

// One deal of each type the tests check, with an integer value and a fractional one. The list
// turns them into "20 % Discount " and "$ 12.5 Value".
Value deals() {
    return gatewayList({gatewayObject({{"name", Value("Pontoon rental")}, {"deal_type", Value("percentage")},
                                       {"dealvalue", Value(20)}}),
                        gatewayObject({{"name", Value("Bait & tackle")}, {"deal_type", Value("value")},
                                       {"dealvalue", Value(12.5)}})});
}

// Adds the two screens under test to the list fixture. No stage or layout is loaded here, so the
// tests raise the creation notices themselves and answer the scripted requests in whatever order
// they want.
class EventListsTest : public ListScreenTest {
protected:
    void SetUp() override {
        ListScreenTest::SetUp();
        navigator.registerScreen<Events>(QStringLiteral("Events"));
        navigator.registerScreen<dealsList>(QStringLiteral("dealsList"));
        // Plain screens for the names a choice pushes. The tests read back just the active name
        // and the data passed along. "other" serves to cover a screen with something unrelated.
        for (const char* plain : {"EventDisplay", "dealsDisplay", "other"})
            navigator.registerScreen(QString::fromLatin1(plain),
                                     [](const ui::Screen::Context& c) { return new ui::Screen(c); });
    }
    // EXPECT rather than ASSERT, because the fatal macros return without a value and can't stand
    // in a function that returns a pointer.
    Events* openEvents() {
        auto* screen = push<Events>(QStringLiteral("Events"));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    dealsList* openDeals() {
        auto* screen = push<dealsList>(QStringLiteral("dealsList"));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // What the layouts do when they make the content.
    static void createContent(Events& screen) {
        // With the handlers crossed, this first notice sends the sponsored request and the second
        // one the events request. The tests therefore find requests by target and not by position.
        screen.list_events.notifyCreated();
        screen.sponsored.list2.notifyCreated();
    }
    // Reads the model's default role, the text a row shows as its label.
    static QString labelAt(ui::ListControl& list, int row) { return list.model()->index(row).data().toString(); }
    // Returns a new object, since the covered screen was deleted when the other one was pushed;
    // pointers from before the push are not valid here. The result is null if the screen below is
    // of another type than S.
    template <class S> S* back() {
        navigator.popView();
        processDeferredDeletes();
        return qobject_cast<S*>(navigator.activeView());
    }
};

TEST_F(EventListsTest, EventsCreationStepsAreCrossed) {
    Events* screen = openEvents();
    EXPECT_EQ(screen->title(), "Events");
    EXPECT_EQ(transport->count(), 0u);  // nothing before the content exists
    EXPECT_TRUE(screen->elements.contains(&screen->bi));

    // The events list's creation makes the sponsored call ...
    screen->list_events.notifyCreated();
    // onlyRequestTo also checks that there is exactly one such request, so this line covers both
    // the call and its empty argument list.
    EXPECT_TRUE(transport->arguments(onlyRequestTo(sponsoredCall)).empty());
    EXPECT_TRUE(requestsTo(eventsCall).empty());

    // ... and the sponsored list's creation the events call.
    screen->sponsored.list2.notifyCreated();
    const std::size_t call = onlyRequestTo(eventsCall);
    EXPECT_TRUE(transport->arguments(call).empty());
    EXPECT_EQ(transport->request(call).url, settings::productionEndpoint());

    // Neither a second creation nor a second run of the handlers calls again.
    createContent(*screen);
    screen->events_creationCompleteHandler();
    screen->sponsor_creationCompleteHandler();
    EXPECT_EQ(transport->count(), 2u);
}

TEST_F(EventListsTest, EventsBusyIndicatorWaitsForTheEventsNotForTheSponsors) {
    Events* screen = openEvents();
    createContent(*screen);

    // The sponsors are answered first on purpose: the indicator must still be there although one
    // of the two calls is done.
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    // ASSERT, because the next line reads row 0.
    ASSERT_EQ(screen->sponsored.list2.count(), 1);
    EXPECT_EQ(labelAt(screen->sponsored.list2, 0), "Lakeside Marina");
    EXPECT_EQ(screen->list_events.count(), 0);

    transport->replyResult(onlyRequestTo(eventsCall), events());
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    ASSERT_EQ(screen->list_events.count(), 3);
    const char* order[] = {"Fourth of July Fireworks", "Loon Count", "Harbor Lights Parade"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(labelAt(screen->list_events, i), order[i]);
    // The cast gives null for a record of another type, so this proves the answer was turned into
    // typed events and not left as generic objects.
    EXPECT_NE(std::dynamic_pointer_cast<Event>(screen->list_events.recordAt(0)), nullptr);
    // Rows alternate whatever the records hold.
    EXPECT_EQ(screen->list_events.model()->index(0).data(ui::RecordListModel::RowColorRole).value<QColor>(),
              QColor(0xEE, 0xEE, 0xEE));
    // Even rows take the lighter grey and odd rows the darker one, by row index alone.
    EXPECT_EQ(screen->list_events.model()->index(1).data(ui::RecordListModel::RowColorRole).value<QColor>(),
              QColor(0xDF, 0xDF, 0xDF));
}

TEST_F(EventListsTest, EmptyAnswersRemoveTheBusyIndicatorAllTheSame) {
    Events* screen = openEvents();
    createContent(*screen);
    transport->replyResult(onlyRequestTo(eventsCall), gatewayList({}));
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->list_events.count(), 0);

    // Pushing the deals screen discards the events screen, so `screen` must not be used from here
    // on.
    dealsList* deals = openDeals();
    deals->list.notifyCreated();
    transport->replyResult(onlyRequestTo(dealsCall), gatewayList({}));
    EXPECT_FALSE(deals->elements.contains(&deals->bi));
    // Only the indicator goes; the box stays on the screen even with no deals to show.
    EXPECT_TRUE(deals->elements.contains(&deals->theBox));
}

TEST_F(EventListsTest, ChoicesPushTheVerySelectedRecordsAndComingBackFetchesAgain) {
    Events* screen = openEvents();
    createContent(*screen);
    transport->replyResult(onlyRequestTo(eventsCall), events());
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());
    // Holding the shared pointer keeps the record alive after its screen and list are gone, and
    // lets the comparison below be one of identity: an equal copy would not pass.
    const RecordPtr loons = screen->list_events.recordAt(1);

    // QPointer turns null when the object is deleted, so the check below can look at a screen that
    // no longer exists.
    QPointer<Events> first = screen;
    screen->list_events.select(1);
    processDeferredDeletes();
    EXPECT_TRUE(first.isNull());  // covered: discarded
    ASSERT_EQ(navigator.activeViewName(), "EventDisplay");
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), loons);

    Events* again = back<Events>();
    ASSERT_NE(again, nullptr);
    // The rebuilt screen starts over with its own indicator and its own calls, hence two requests
    // for each target below.
    EXPECT_TRUE(again->elements.contains(&again->bi));
    createContent(*again);
    EXPECT_EQ(requestsTo(eventsCall).size(), 2u);
    EXPECT_EQ(requestsTo(sponsoredCall).size(), 2u);
    // Takes the latest request, the one the new screen sent. onlyRequestTo would fail here, as
    // there are two by now. The second events call stays unanswered, and the sponsor can be chosen
    // all the same.
    transport->replyResult(requestsTo(sponsoredCall).back(), sponsoredListings());
    const RecordPtr sponsor = again->sponsored.list2.recordAt(0);
    ASSERT_NE(std::dynamic_pointer_cast<AdServiseGetAll>(sponsor), nullptr);
    again->sponsored.list2.select(0);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingDisplay");
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), sponsor);
}

TEST_F(EventListsTest, DealsListCallsOnceAndShowsTheDealsWithTheirValues) {
    dealsList* screen = openDeals();
    EXPECT_EQ(screen->title(), "New Deals");
    EXPECT_EQ(transport->count(), 0u);
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    EXPECT_TRUE(screen->elements.contains(&screen->theBox));

    // Three triggers, two notices and one direct call, must lead to a single request.
    screen->list.notifyCreated();
    screen->list.notifyCreated();
    screen->list_creationCompleteHandler();
    const std::size_t call = onlyRequestTo(dealsCall);
    EXPECT_TRUE(transport->arguments(call).empty());
    EXPECT_EQ(transport->request(call).url, settings::productionEndpoint());

    transport->replyResult(call, deals());
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    EXPECT_TRUE(screen->elements.contains(&screen->theBox));
    ASSERT_EQ(screen->list.count(), 2);
    // Reads a row's text for a given role: the display role holds the name, the message role the
    // line with the value.
    const auto row = [&](int i, int role) { return screen->list.model()->index(i).data(role).toString(); };
    EXPECT_EQ(row(0, Qt::DisplayRole), "Pontoon rental");
    // A percentage deal puts its number before the sign, and the trailing blank belongs to the
    // text. A value deal, as in row 1, starts with the dollar sign and keeps the fraction.
    EXPECT_EQ(row(0, ui::RecordListModel::MessageRole), "20 % Discount ");
    EXPECT_EQ(row(1, Qt::DisplayRole), "Bait & tackle");
    EXPECT_EQ(row(1, ui::RecordListModel::MessageRole), "$ 12.5 Value");

    // Fetched before the choice, because selecting the row pushes a new screen and this one is
    // deleted with its list.
    const RecordPtr bait = screen->list.recordAt(1);
    ASSERT_NE(std::dynamic_pointer_cast<CustomDatatype>(bait), nullptr);
    screen->list.select(1);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "dealsDisplay");
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), bait);

    dealsList* again = back<dealsList>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->elements.contains(&again->bi));
    again->list.notifyCreated();
    EXPECT_EQ(requestsTo(dealsCall).size(), 2u);
}

TEST_F(EventListsTest, AnswersAfterTheScreenWasDiscardedAreDropped) {
    Events* screen = openEvents();
    createContent(*screen);
    // Covers the events screen while both of its calls are still open; the next line deletes it,
    // so the answers arrive for a screen that is gone.
    navigator.pushView(QStringLiteral("other"));
    processDeferredDeletes();
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());
    transport->replyResult(onlyRequestTo(eventsCall), events());
    EXPECT_EQ(navigator.activeViewName(), "other");
    Events* again = back<Events>();
    ASSERT_NE(again, nullptr);
    // The late answers must not show up in the rebuilt screen either: its list is empty and its
    // indicator waits for a call of its own.
    EXPECT_EQ(again->list_events.count(), 0);
    EXPECT_TRUE(again->elements.contains(&again->bi));
}

// Joins the fixture with a parameter, so each test below runs once per kind of failure and still
// has the helpers.
class EventListsFailure : public EventListsTest, public testing::WithParamInterface<Failure> {};

TEST_P(EventListsFailure, LeaveTheBusyIndicatorAndAnEmptyList) {
    Events* screen = openEvents();
    createContent(*screen);
    // Fails the events call alone. The sponsors' answer that follows must still fill its own list.
    fail(*transport, onlyRequestTo(eventsCall), GetParam());
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());  // goes on by itself
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->list_events.count(), 0);
    EXPECT_EQ(screen->sponsored.list2.count(), 1);

    dealsList* deals = openDeals();
    deals->list.notifyCreated();
    fail(*transport, onlyRequestTo(dealsCall), GetParam());
    EXPECT_TRUE(deals->elements.contains(&deals->bi));
    EXPECT_EQ(deals->list.count(), 0);
    // One events, one sponsored and one deals request; a retry after a failure would make it four.
    EXPECT_EQ(transport->count(), 3u);  // no retry
}

// The mirror case: the indicator depends on the events answer, so it goes even though the sponsors
// failed.
TEST_P(EventListsFailure, OfTheSponsorsLeavesTheEventsAlone) {
    Events* screen = openEvents();
    createContent(*screen);
    fail(*transport, onlyRequestTo(sponsoredCall), GetParam());
    transport->replyResult(onlyRequestTo(eventsCall), events());
    EXPECT_EQ(screen->sponsored.list2.count(), 0);
    EXPECT_EQ(screen->list_events.count(), 3);
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
}

// Four failures times two tests gives eight runs, each named after its failure by failureName.
INSTANTIATE_TEST_SUITE_P(Failures, EventListsFailure,
                         testing::Values(Failure::Fault, Failure::HttpError, Failure::NetworkError, Failure::Garbage),
                         failureName);

}  // namespace
}  // namespace cvl::test
