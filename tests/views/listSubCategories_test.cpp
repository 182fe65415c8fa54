/*
 * Pushes the sub-category screen with a chosen category as its data and checks what it sends,
 * shows and pushes next. Nothing goes out when the screen is pushed; a request follows only when a
 * list is told that it has been created, so a test opens the screen, notifies the lists by hand,
 * and then answers or fails the recorded calls by their names. The category list and the sponsored
 * list each have their own call, and only the answer to the first one takes the busy indicator
 * away.
 */
#include <gtest/gtest.h>

#include "valueObjects/ListingCategory.h"
#include "views/ListScreenTest.h"

namespace cvl::test {
namespace {

constexpr const char* subCategoriesCall = "ListingCategoryService1.getListingCategoryByID";
constexpr const char* sponsoredCall = "ListingAdService.getAllListing";

// Without a rootId the record's root_id is left unset, which is not the same as setting 0. The
// default id 77 matches no root id used here, so a screen that sent the id instead would fail the
// argument checks.
std::shared_ptr<ListingCategory> category(std::optional<std::int32_t> rootId, std::int32_t id = 77,
                                          const char* title = "Dining") {
    auto c = std::make_shared<ListingCategory>();
    c->id(id);
    if (rootId) c->root_id(*rootId);
    c->title1(std::string(title));
    return c;
}

Value subCategories() {
    return gatewayList({gatewayObject({{"id", Value(21)}, {"title1", Value("Cafes")}}),
                        gatewayObject({{"id", Value(22)}, {"title1", Value("Pizza")}})});
}

class ListSubCategoriesTest : public ListScreenTest {
protected:
    listSubCategories* open(const Value& data) {
        auto* screen = push<listSubCategories>(QStringLiteral("listSubCategories"), data);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Makes both calls go out, so a test that uses this expects exactly two requests in total.
    static void createContent(listSubCategories& screen) {
        screen.sponsored.list2.notifyCreated();
        screen.list.notifyCreated();
    }
};

// Holds the screen's whole data instead of a root id, so that a case can also open the screen with
// no category at all.
struct RootIdCase {
    const char* name;
    Value data;
    std::int32_t sent;
    // Found by GoogleTest through argument lookup, so a failing case is reported by its name and
    // not as raw bytes.
    friend void PrintTo(const RootIdCase& c, std::ostream* os) { *os << c.name; }
};

class ListSubCategoriesArgument : public ListSubCategoriesTest, public testing::WithParamInterface<RootIdCase> {};

TEST_P(ListSubCategoriesArgument, SendsTheRootIdOfTheChosenCategory) {
    listSubCategories* screen = open(GetParam().data);
    EXPECT_EQ(transport->count(), 0u);
    // Only this list is notified, so the sponsored call stays out of the picture.
    screen->list.notifyCreated();
    const auto args = transport->arguments(onlyRequestTo(subCategoriesCall));
    // Must stop the test on a mismatch, because args[0] is read next; the type check after it
    // guards the dereference of get in the same way.
    ASSERT_EQ(args.size(), 1u);
    ASSERT_TRUE(args[0].is<std::int32_t>());
    EXPECT_EQ(*args[0].get<std::int32_t>(), GetParam().sent);
}

// RootIdNotId has root_id 12 and id 5 and must send 12. An unset root id and missing data both end
// up as 0, while -4 passes through without being clamped.
INSTANTIATE_TEST_SUITE_P(Cases, ListSubCategoriesArgument,
                         testing::Values(RootIdCase{"RootIdNotId", Value(category(12, 5)), 12},
                                         RootIdCase{"UnsetRootId", Value(category(std::nullopt, 5)), 0},
                                         RootIdCase{"Negative", Value(category(-4)), -4},
                                         RootIdCase{"NoCategory", Value(nullptr), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListSubCategoriesTest, TwoCategoriesWithOneRootIdSendTheSameArgument) {
    for (const auto& chosen : {category(12, 1, "Dining"), category(12, 2, "Shopping")}) {
        // The second screen is pushed on top of the first without going back, so the two requests
        // are recorded in the order of the loop. The ids 1 and 2 and the titles differ, yet both
        // must send 12.
        open(Value(chosen))->list.notifyCreated();
    }
    const auto sent = requestsTo(subCategoriesCall);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*transport->arguments(sent[0])[0].get<std::int32_t>(), 12);
    EXPECT_EQ(*transport->arguments(sent[1])[0].get<std::int32_t>(), 12);
}

TEST_F(ListSubCategoriesTest, TitledAfterTheChosenCategory) {
    EXPECT_EQ(open(Value(category(1, 2, "Outfitters")))->title(), "Outfitters");
}

TEST_F(ListSubCategoriesTest, SponsorsAloneLeaveTheBusyIndicatorAnEmptyAnswerRemovesIt) {
    listSubCategories* screen = open(Value(category(12)));
    createContent(*screen);
    // The sponsors are answered first on purpose: at this point their list is filled while the
    // categories are still awaited.
    transport->replyResult(onlyRequestTo(sponsoredCall), gatewayList({gatewayObject({{"title", Value("Marina")}})}));
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->sponsored.list2.count(), 1);

    transport->replyResult(onlyRequestTo(subCategoriesCall), gatewayList({}));
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->list.count(), 0);
    // Running the handlers again after the answers must not start new calls, so the count stays at
    // the two from createContent.
    screen->list2_creationCompleteHandler();
    screen->list_creationCompleteHandler();
    EXPECT_EQ(transport->count(), 2u);
}

TEST_F(ListSubCategoriesTest, ChoosingPushesListingsAndComingBackCallsAgainWithTheSameRootId) {
    const auto chosen = category(12);
    listSubCategories* screen = open(Value(chosen));
    createContent(*screen);
    transport->replyResult(onlyRequestTo(subCategoriesCall), subCategories());
    ASSERT_EQ(screen->list.count(), 2);
    EXPECT_EQ(screen->list.model()->index(1).data().toString(), "Pizza");
    // Taken before the selection, because the screen must not be used any more once it has been
    // covered and the deferred deletes have run.
    const RecordPtr pizza = screen->list.recordAt(1);

    screen->list.select(1);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingResults");
    // Compares the pointers and not the contents: the pushed data must be the very record held by
    // the list.
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), pizza);

    navigator.popView();
    processDeferredDeletes();
    auto* again = qobject_cast<listSubCategories*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again->data().get<RecordPtr>(), RecordPtr(chosen));  // the same record handed again
    // The earlier answer had removed bi, so finding it here shows that the screen starts afresh
    // after going back.
    EXPECT_TRUE(again->elements.contains(&again->bi));
    again->list.notifyCreated();
    const auto sent = requestsTo(subCategoriesCall);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*transport->arguments(sent[1])[0].get<std::int32_t>(), 12);
}

TEST_F(ListSubCategoriesTest, ASponsoredChoiceOpensItsDetails) {
    listSubCategories* screen = open(Value(category(12)));
    createContent(*screen);
    transport->replyResult(onlyRequestTo(sponsoredCall),
                           gatewayList({gatewayObject({{"title", Value("A")}}), gatewayObject({{"title", Value("B")}})}));
    const RecordPtr b = screen->sponsored.list2.recordAt(1);
    // Row 1 and not row 0, so a handler that took the first row regardless would push A and fail.
    screen->sponsored.list2.select(1);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingDisplay");
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), b);
}

class ListSubCategoriesFailure : public ListSubCategoriesTest, public testing::WithParamInterface<Failure> {};

TEST_P(ListSubCategoriesFailure, LeavesTheBusyIndicatorAndAnEmptyList) {
    listSubCategories* screen = open(Value(category(12)));
    createContent(*screen);
    fail(*transport, onlyRequestTo(subCategoriesCall), GetParam());
    EXPECT_TRUE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->list.count(), 0);
    // Still the two calls from createContent: a failed call is not repeated. The sponsored one is
    // simply left unanswered.
    EXPECT_EQ(transport->count(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Failures, ListSubCategoriesFailure,
                         testing::Values(Failure::Fault, Failure::HttpError, Failure::NetworkError, Failure::Garbage),
                         failureName);

}  // namespace
}  // namespace cvl::test
