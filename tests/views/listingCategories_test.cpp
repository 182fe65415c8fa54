/*
 * Checks the screen of business categories: when its two lists call the service, what their
 * answers change, and which record a selection hands to the next screen. Calls start when a list
 * is told that it has been created, and the tests then reply to or fail them in an order they
 * choose. A screen that gets covered is deleted, and going back builds a new instance that has to
 * load again, so several tests follow one instance into the next and must tell the calls of the
 * two apart.
 */
#include <gtest/gtest.h>

#include "cvl_settings.h"
#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/ListingCategory.h"
#include "views/ListScreenTest.h"

namespace cvl::test {
namespace {

constexpr const char* categoriesCall = "ListingCategoryService.getAllListingCategory";
constexpr const char* sponsoredCall = "ListingAdService.getAllListing";

// Lodging comes first although both its id (3 against 1) and its title would sort after Dining. A
// list that reordered the answer would therefore be noticed.
Value categories() {
    return gatewayList({gatewayObject({{"id", Value(3)}, {"root_id", Value(30)}, {"title1", Value("Lodging")}}),
                        gatewayObject({{"id", Value(1)}, {"root_id", Value(10)}, {"title1", Value("Dining")}})});
}

Value sponsoredListings() {
    return gatewayList({gatewayObject({{"title", Value("Lakeside Marina")}, {"thumb_id", Value(42)},
                                       {"prefix", Value("1_")}, {"type", Value("jpg")}})});
}

class ListingCategoriesTest : public ListScreenTest {
protected:
    // The push creates the screen but not its content; call createContent, or notify one list,
    // before expecting a request.
    listingCategories* open() {
        auto* screen = push<listingCategories>(QStringLiteral("listingCategories"));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // What the layout does when it makes the content.
    static void createContent(listingCategories& screen) {
        screen.list.notifyCreated();
        screen.sponsored.list2.notifyCreated();
    }
};

TEST_F(ListingCategoriesTest, EachListCallsOnceWhenItHasBeenCreated) {
    listingCategories* screen = open();
    EXPECT_EQ(screen->title(), "Business");
    EXPECT_EQ(transport->count(), 0u);  // nothing before the content exists
    EXPECT_TRUE(screen->elements.contains(&screen->bi));

    screen->list.notifyCreated();
    // onlyRequestTo is used while a single call of that name exists; tests with a second instance
    // use requestsTo and take the last one.
    const std::size_t content = onlyRequestTo(categoriesCall);
    EXPECT_TRUE(transport->arguments(content).empty());
    EXPECT_EQ(transport->request(content).url, settings::productionEndpoint());
    // Each list is responsible for its own call: creating the category list must not fetch the
    // sponsors too.
    EXPECT_TRUE(requestsTo(sponsoredCall).empty());

    screen->sponsored.list2.notifyCreated();
    EXPECT_TRUE(transport->arguments(onlyRequestTo(sponsoredCall)).empty());

    // Neither a second creation nor a second run of the handlers calls again.
    createContent(*screen);
    screen->list_creationCompleteHandler();
    screen->events_creationCompleteHandler();
    EXPECT_EQ(transport->count(), 2u);
}

TEST_F(ListingCategoriesTest, BusyIndicatorWaitsForTheCategoriesNotForTheSponsors) {
    listingCategories* screen = open();
    createContent(*screen);

    // Answering the sponsors first is what separates the two cases. If the categories came first,
    // bi would be gone already and the check below would prove nothing.
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    ASSERT_EQ(screen->sponsored.list2.count(), 1);
    EXPECT_EQ(screen->sponsored.list2.model()->index(0).data().toString(), "Lakeside Marina");
    EXPECT_EQ(screen->list.count(), 0);

    transport->replyResult(onlyRequestTo(categoriesCall), categories());
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    ASSERT_EQ(screen->list.count(), 2);
    EXPECT_EQ(screen->list.model()->index(0).data().toString(), "Lodging");  // the answer's order
    EXPECT_EQ(screen->list.model()->index(1).data().toString(), "Dining");
    // The rows must be typed ListingCategory records and not generic objects, since the record
    // itself is what gets pushed on selection.
    EXPECT_NE(std::dynamic_pointer_cast<ListingCategory>(screen->list.recordAt(0)), nullptr);
    EXPECT_EQ(transport->count(), 2u);
}

TEST_F(ListingCategoriesTest, AnEmptyAnswerRemovesTheBusyIndicator) {
    listingCategories* screen = open();
    createContent(*screen);
    transport->replyResult(onlyRequestTo(categoriesCall), gatewayList({}));
    // Having no rows is still a finished answer: bi goes away just as it does with two categories,
    // unlike after a failure.
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->list.count(), 0);

    // An empty sponsored answer changes nothing else.
    transport->replyResult(onlyRequestTo(sponsoredCall), gatewayList({}));
    EXPECT_EQ(screen->sponsored.list2.count(), 0);
    EXPECT_EQ(transport->count(), 2u);
}

TEST_F(ListingCategoriesTest, SelectionsPushTheVerySelectedRecords) {
    listingCategories* screen = open();
    createContent(*screen);
    transport->replyResult(onlyRequestTo(categoriesCall), categories());
    // Holding the shared pointer keeps the record alive after its screen and list have been
    // deleted.
    const RecordPtr dining = screen->list.recordAt(1);

    // QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching the dangling screen pointer.
    QPointer<listingCategories> first = screen;
    screen->list.select(1);
    // Deletion of a covered screen is deferred, so it has to be run here before the check;
    // otherwise the old instance could still exist.
    processDeferredDeletes();
    EXPECT_TRUE(first.isNull());  // covered: discarded
    ASSERT_EQ(navigator.activeViewName(), "listSubCategories");
    const auto* pushed = navigator.activeView()->data().get<RecordPtr>();
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(*pushed, dining);

    // Back: a new instance shows bi again and calls again; its sponsored choice opens details.
    navigator.popView();
    processDeferredDeletes();
    auto* again = qobject_cast<listingCategories*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->elements.contains(&again->bi));
    // Counted just before the new content is made, so the check measures the two calls of this
    // instance alone, whatever was sent before.
    const std::size_t before = transport->count();
    createContent(*again);
    EXPECT_EQ(transport->count(), before + 2);
    // The first instance's sponsored call was never answered and is still on record. Taking the
    // last one makes sure that the reply reaches the new instance.
    transport->replyResult(requestsTo(sponsoredCall).back(), sponsoredListings());
    const RecordPtr sponsor = again->sponsored.list2.recordAt(0);
    ASSERT_NE(std::dynamic_pointer_cast<AdServiseGetAll>(sponsor), nullptr);

    again->sponsored.list2.select(0);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingDisplay");
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), sponsor);
}

TEST_F(ListingCategoriesTest, TheSameCategoryOnTwoVisitsPushesTwoScreensEachWithItsRecord) {
    std::vector<RecordPtr> chosen;
    std::vector<QPointer<ui::Screen>> pushed;
    for (int visit = 0; visit < 2; ++visit) {
        // The first visit pushes the screen; the second uses the instance that popView brought
        // back at the end of the first round.
        listingCategories* screen = visit == 0 ? open() : qobject_cast<listingCategories*>(navigator.activeView());
        ASSERT_NE(screen, nullptr);
        createContent(*screen);
        // In the second round two category calls are on record, and the last one belongs to the
        // current instance.
        transport->replyResult(requestsTo(categoriesCall).back(), categories());
        chosen.push_back(screen->list.recordAt(0));
        screen->list.select(0);
        processDeferredDeletes();
        pushed.push_back(navigator.activeView());
        EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), chosen.back());
        navigator.popView();
        processDeferredDeletes();
    }
    // Both records describe Lodging, but they are separate objects. The vector keeps the first one
    // alive, so its address cannot be reused and make the two look equal by chance.
    EXPECT_NE(chosen[0], chosen[1]);  // each visit has its own answer
    EXPECT_EQ(requestsTo(categoriesCall).size(), 2u);
}

TEST_F(ListingCategoriesTest, AnswersThatComeAfterTheScreenWasDiscardedAreDropped) {
    listingCategories* screen = open();
    createContent(*screen);
    QPointer<listingCategories> first = screen;
    navigator.registerScreen(QStringLiteral("other"), [](const ui::Screen::Context& c) { return new ui::Screen(c); });
    navigator.pushView(QStringLiteral("other"));
    processDeferredDeletes();
    // Has to hold before the replies below, or they would reach a living screen and the test would
    // not cover late answers.
    ASSERT_TRUE(first.isNull());

    // Both calls of the gone instance answer now; the screen on top is untouched.
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());
    transport->replyResult(onlyRequestTo(categoriesCall), categories());
    EXPECT_EQ(navigator.activeViewName(), "other");

    // Coming back: a new instance calls again and shows only its own answers.
    navigator.popView();
    processDeferredDeletes();
    auto* again = qobject_cast<listingCategories*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    // The late answer held two categories, so a count of 0 shows that it did not leak into the new
    // instance.
    EXPECT_EQ(again->list.count(), 0);
    EXPECT_TRUE(again->elements.contains(&again->bi));
    createContent(*again);
    // One call for each instance: the dropped answer is not reused in place of a new request.
    EXPECT_EQ(requestsTo(categoriesCall).size(), 2u);
}

class ListingCategoriesFailure : public ListingCategoriesTest, public testing::WithParamInterface<Failure> {};

TEST_P(ListingCategoriesFailure, LeavesTheBusyIndicatorAndAnEmptyList) {
    listingCategories* screen = open();
    createContent(*screen);
    // The failure arrives before the sponsors' answer, which shows that a failed category call
    // does not block the other list.
    fail(*transport, onlyRequestTo(categoriesCall), GetParam());
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());  // goes on by itself

    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    EXPECT_TRUE(screen->bi.isVisible());
    EXPECT_EQ(screen->list.count(), 0);
    EXPECT_EQ(screen->sponsored.list2.count(), 1);
    EXPECT_EQ(transport->count(), 2u);  // no retry
}

TEST_P(ListingCategoriesFailure, OfTheSponsorsLeavesTheRestAlone) {
    listingCategories* screen = open();
    createContent(*screen);
    // The opposite case: when the sponsors fail, the categories still fill their list and remove
    // bi, so neither call depends on the other.
    fail(*transport, onlyRequestTo(sponsoredCall), GetParam());
    transport->replyResult(onlyRequestTo(categoriesCall), categories());
    EXPECT_EQ(screen->sponsored.list2.count(), 0);
    EXPECT_EQ(screen->list.count(), 2);
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
}

// Both tests of this suite run with each of the four failures, which gives eight runs.
INSTANTIATE_TEST_SUITE_P(Failures, ListingCategoriesFailure,
                         testing::Values(Failure::Fault, Failure::HttpError, Failure::NetworkError, Failure::Garbage),
                         failureName);

}  // namespace
}  // namespace cvl::test
