/*
 * Drives the listingResults screen through its whole cycle: it is pushed with a sub-category, told
 * that its list exists, and given a result or a failure. Opening alone sends nothing;
 * list.notifyCreated() makes the request go out, so a reply can be given only after it. The
 * screen's elements change along the way, from list, busy indicator and box, to list and indicator
 * during the call, to list and box once the result is in. The tests compare that element order by
 * pointer at these stages, and then look at the rows, the pushed listing and the state after
 * coming back.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "cvl_settings.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "views/ListScreenTest.h"

namespace cvl::test {
namespace {

constexpr const char* listingsCall = "ListingService1.getListingByID";

// With nullopt the id setter is not called at all, so the record keeps its unset state instead of
// holding an explicit 0. The default rootId of 900 is far from the 21 used as id, so sending the
// wrong field would be noticed.
std::shared_ptr<ListingCategory> subCategory(std::optional<std::int32_t> id, std::int32_t rootId = 900,
                                             const char* title = "Cafes") {
    auto c = std::make_shared<ListingCategory>();
    if (id) c->id(*id);
    c->root_id(rootId);
    c->title1(std::string(title));
    return c;
}

// The two records differ in each field the rows use. The first one has no prefix, the second has
// "2_", so both forms of the photo name are covered.
Value listings() {
    return gatewayList({gatewayObject({{"title", Value("Pine Cabins")}, {"phone", Value("555 0199")},
                                       {"thumb_id", Value(9)}, {"type", Value("jpg")}}),
                        gatewayObject({{"title", Value("Birch Cafe")}, {"phone", Value("555 0123")},
                                       {"prefix", Value("2_")}, {"thumb_id", Value(11)}, {"type", Value("png")}})});
}

class ListingResultsTest : public ListScreenTest {
protected:
    // EXPECT and not ASSERT, because the fatal macros return without a value and do not compile in
    // a function that returns a pointer.
    listingResults* open(const Value& data) {
        auto* screen = push<listingResults>(QStringLiteral("listingResults"), data);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static std::vector<QObject*> order(listingResults& s) { return s.elements.elements(); }
    // The elements of a freshly opened screen in their order: list, busy indicator, box. Take it
    // from the same screen as order(), since the comparison is by address.
    static std::vector<QObject*> all(listingResults& s) { return {&s.list, &s.bi, &s.theBox}; }
};

TEST_F(ListingResultsTest, Settings) {
    listingResults* screen = open(Value(subCategory(21, 2, "Outfitters")));
    EXPECT_EQ(screen->title(), "Outfitters");
    EXPECT_EQ(screen->backgroundColor(), QColor(0xDB, 0xD6, 0xD6));
    EXPECT_FALSE(screen->theBox.text().isEmpty());
    EXPECT_FALSE(screen->theBox.isEditable());
}

// One row of the argument test: what the screen is opened with and the id expected in the call.
// googletest finds PrintTo through the argument type and so reports a failing case by its name.
struct IdCase {
    const char* name;
    Value data;
    std::int32_t sent;
    friend void PrintTo(const IdCase& c, std::ostream* os) { *os << c.name; }
};

class ListingResultsArgument : public ListingResultsTest, public testing::WithParamInterface<IdCase> {};

TEST_P(ListingResultsArgument, SendsTheIdOfTheChosenSubCategory) {
    open(GetParam().data)->list.notifyCreated();
    const auto args = transport->arguments(onlyRequestTo(listingsCall));
    ASSERT_EQ(args.size(), 1u);
    // The id has to travel as a 32-bit integer, also when there is none to send. This is an ASSERT
    // because the next line dereferences the result of get().
    ASSERT_TRUE(args[0].is<std::int32_t>());
    EXPECT_EQ(*args[0].get<std::int32_t>(), GetParam().sent);
}

// With id 21 and root id 900 the call carries 21. An unset id and a missing record both end up as
// 0. The case names become part of the test names, so they must stay unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ListingResultsArgument,
                         testing::Values(IdCase{"IdNotRootId", Value(subCategory(21, 900)), 21},
                                         IdCase{"UnsetId", Value(subCategory(std::nullopt, 900)), 0},
                                         IdCase{"NoSubCategory", Value(nullptr), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListingResultsTest, TheBoxLeavesBeforeTheCallAndComesBackLastWithTheResult) {
    listingResults* screen = open(Value(subCategory(21)));
    EXPECT_EQ(order(*screen), all(*screen));
    EXPECT_EQ(transport->count(), 0u);

    // 99 means that the box has not been seen to leave yet. The handler stores the request count
    // at the first change that finds the box gone, and later changes leave it alone. Removing the
    // box before the call gives 0; removing it after the call would give 1.
    std::size_t sentWhenBoxLeft = 99;
    QObject::connect(&screen->elements, &ui::ScreenContent::elementsChanged, [&] {
        if (!screen->elements.contains(&screen->theBox) && sentWhenBoxLeft == 99) sentWhenBoxLeft = transport->count();
    });
    screen->list.notifyCreated();
    EXPECT_EQ(sentWhenBoxLeft, 0u);  // out before the call went
    EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->bi}));

    // The result takes the indicator out and appends the box, so the box ends up behind the list
    // again.
    transport->replyResult(onlyRequestTo(listingsCall), listings());
    EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->theBox}));
    ASSERT_EQ(screen->list.count(), 2);
    EXPECT_EQ(screen->list.model()->index(0).data().toString(), "Pine Cabins");
}

TEST_F(ListingResultsTest, AnEmptyAnswerStillShowsTheBoxLast) {
    listingResults* screen = open(Value(subCategory(21)));
    screen->list.notifyCreated();
    transport->replyResult(onlyRequestTo(listingsCall), gatewayList({}));
    EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->theBox}));
    EXPECT_EQ(screen->list.count(), 0);
    // A second creation event on a list that is still empty must not call again: the count stays
    // at 1, so an empty list does not count as not yet asked.
    screen->list_creationCompleteHandler();
    EXPECT_EQ(transport->count(), 1u);
}

TEST_F(ListingResultsTest, RowsShowPhotoTitleAndPhone) {
    listingResults* screen = open(Value(subCategory(21)));
    screen->list.notifyCreated();
    transport->replyResult(onlyRequestTo(listingsCall), listings());
    const auto* model = screen->list.model();
    const std::string folder = settings::imageFolderUrl();
    // The photo name is prefix, "photo_", thumb id, a dot and the type, as in "2_" + "photo_" +
    // "11" + ".png". An unset prefix appears as the text "null".
    EXPECT_EQ(model->data(model->index(0), ui::RecordListModel::IconRole).toUrl().toString().toStdString(),
              folder + "nullphoto_9.jpg");  // prefix never set
    EXPECT_EQ(model->data(model->index(1), ui::RecordListModel::IconRole).toUrl().toString().toStdString(),
              folder + "2_photo_11.png");
    EXPECT_EQ(model->data(model->index(1), ui::RecordListModel::MessageRole).toString(), "555 0123");
    EXPECT_EQ(model->data(model->index(1), ui::RecordListModel::MessageStyleRole).toString(), "messageStyle");
}

TEST_F(ListingResultsTest, ChoosingPushesTheListingAndComingBackStartsOver) {
    listingResults* screen = open(Value(subCategory(21)));
    screen->list.notifyCreated();
    transport->replyResult(onlyRequestTo(listingsCall), listings());
    // Holds the record itself, so that it can still be compared after the screen that listed it
    // has been left.
    const RecordPtr birch = screen->list.recordAt(1);
    ASSERT_NE(std::dynamic_pointer_cast<LesitingReturn>(birch), nullptr);

    screen->list.select(1);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingDisplay");
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), birch);

    navigator.popView();
    processDeferredDeletes();
    // Asks the navigator for the view again, because the pointer from before the push must not be
    // used any more.
    auto* again = qobject_cast<listingResults*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(order(*again), all(*again));
    again->list.notifyCreated();
    EXPECT_FALSE(again->elements.contains(&again->theBox));
    // One request from each visit. The second carries 21 again, which shows that the sub-category
    // was kept for the rebuilt screen.
    const auto sent = requestsTo(listingsCall);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*transport->arguments(sent[1])[0].get<std::int32_t>(), 21);
}

class ListingResultsFailure : public ListingResultsTest, public testing::WithParamInterface<Failure> {};

// Whichever way the call fails, the screen stays as it was during the call: the indicator remains,
// the box does not return, no rows appear and nothing is sent a second time.
TEST_P(ListingResultsFailure, LeavesTheBusyIndicatorAndNoBox) {
    listingResults* screen = open(Value(subCategory(21)));
    screen->list.notifyCreated();
    fail(*transport, onlyRequestTo(listingsCall), GetParam());
    EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->bi}));
    EXPECT_EQ(screen->list.count(), 0);
    EXPECT_EQ(transport->count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Failures, ListingResultsFailure,
                         testing::Values(Failure::Fault, Failure::HttpError, Failure::NetworkError, Failure::Garbage),
                         failureName);

}  // namespace
}  // namespace cvl::test
